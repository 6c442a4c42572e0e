pragma Singleton
import QtQuick

// Stands in for the native SysMonController in QML tests.
FakeRecorder {
    property bool enabled: false
    property bool available: true
}
