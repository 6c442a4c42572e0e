pragma Singleton
import QtQuick

// Stands in for the native ProfileController in QML tests.
FakeRecorder {
    property string authToken: "test-token"
    property string ispContractName: ""
}
