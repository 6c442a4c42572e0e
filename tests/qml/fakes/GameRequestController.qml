pragma Singleton
import QtQuick

// Stands in for the native GameRequestController in QML tests.
FakeRecorder {
    signal requestCompleted(int status, string errorString)
}
