pragma Singleton
import QtQuick

// Stands in for the native TrafficShaperController in QML tests.
FakeRecorder {
    property bool enabled: false
}
