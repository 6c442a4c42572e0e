pragma Singleton
import QtQuick

// Stands in for the native FpsBoostController in QML tests.
FakeRecorder {
    property bool disableWinPerfCounters: false
    function restartComputer() { record("restartComputer", arguments) }
}
