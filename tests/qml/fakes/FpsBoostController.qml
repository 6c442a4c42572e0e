pragma Singleton
import QtQuick

// Stands in for the native FpsBoostController in QML tests.
FakeRecorder {
    property bool disableWinPerfCounters: false
    property bool newFeatureAvailable: false
    function restartComputer() { record("restartComputer", arguments) }
}
