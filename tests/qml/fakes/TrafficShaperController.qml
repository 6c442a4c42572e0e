pragma Singleton
import QtQuick

// Stands in for the native TrafficShaperController in QML tests.
FakeRecorder {
    property bool enabled: false
    property bool newFeatureAvailable: false
    property var exceptions: []
    function removeException(exception) { record("removeException", arguments) }
}
