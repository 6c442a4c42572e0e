pragma Singleton
import QtQuick

// Stands in for the native GameRequestController in QML tests.
FakeRecorder {
    signal requestCompleted(int status, string errorString)
    function startMonitor() { record("startMonitor", arguments) }
    function stopMonitor() { record("stopMonitor", arguments) }
}
