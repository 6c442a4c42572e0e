pragma Singleton
import QtQuick

// Stands in for the native FpsBoostController in QML tests.
FakeRecorder {
    function restartComputer() { record("restartComputer", arguments) }
}
