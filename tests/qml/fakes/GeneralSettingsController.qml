pragma Singleton
import QtQuick

// Stands in for the native GeneralSettingsController in QML tests.
FakeRecorder {
    property bool activateWhenStart: false
    property bool smartOptimization: false
    property bool serverUnavailableAlerts: true
    property bool ndisInstalled: false
    property string packetRedirectionMethod: ""
    property bool minimizeMorvane: false
    property bool startAutomatically: false
    property bool newFeatureAvailable: false

    function enableAutostartByDefault() { record("enableAutostartByDefault", arguments) }
}
