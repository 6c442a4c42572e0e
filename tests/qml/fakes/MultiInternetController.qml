pragma Singleton
import QtQuick

// Stands in for the native MultiInternetController in QML tests.
FakeRecorder {
    property bool enableMultiInternet: false
    property var networkInterfacesModel: []
    property int numActiveInterfaces: 0
    signal interfaceDisconnected(string name)
}
