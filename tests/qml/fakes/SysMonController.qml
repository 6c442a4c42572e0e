pragma Singleton
import QtQuick

// Stands in for the native SysMonController in QML tests.
FakeRecorder {
    property bool enabled: false
    property bool available: true
    property string cpuName: ""
    property int cpuUsage: 0
    property int cpuFreq: 0
    property string gpuName: ""
    property int gpuUsage: 0
    property int gpuFreq: 0
    property string ramName: ""
    property int ramUsage: 0
    property int ramTotal: 0
    property int ramUsed: 0
    property int fps: 0
    property int overlayPing: 0
    property int overlayScreenX: 0
    property int overlayScreenY: 0
    signal showOverlay()
    signal hideOverlay()
    function start() { record("start", arguments) }
    function stop() { record("stop", arguments) }
}
