pragma Singleton
import QtQuick

// Stands in for the native BlurInterface singleton (its own module) in QML tests.
QtObject {
    signal displayBlur(string initialStatusText, string initialStatusProgress)
    signal hideBlur()
    signal updateProgress(string newStatusProgress, bool isFinished)
}
