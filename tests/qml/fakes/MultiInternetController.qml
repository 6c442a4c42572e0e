pragma Singleton
import QtQuick

// Stands in for the native MultiInternetController in QML tests.
FakeRecorder {
    property bool enableMultiInternet: false
    property var networkInterfacesModel: []
    property int numActiveInterfaces: 0
    // A list model with the one role connectionName, "All" first, or null.
    property var gamePageNetworkInterfacesModel: null
    signal interfaceDisconnected(string name)
}
