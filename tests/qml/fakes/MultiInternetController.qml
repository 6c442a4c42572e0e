pragma Singleton
import QtQuick

// Stands in for the native MultiInternetController in QML tests. The calls run synchronously
// and announce their results before they return, as the native one does.
FakeRecorder {
    property bool enableMultiInternet: false
    property bool ipAddressRenewNeeded: false
    property var networkInterfacesModel: []
    property bool interfacesDiscoveryRunning: false
    property int numEnabledInterfaces: 0
    property int numActiveInterfaces: 0
    // A list model with the one role connectionName, "All" first, or null.
    property var gamePageNetworkInterfacesModel: null
    // What the next setNetworkInterfacesPriorities answers.
    property bool prioritiesAnswer: true
    signal finished()
    signal interfaceDisconnected(string name)

    function enableNetworkInterface(hardwareAddress, enable) { record("enableNetworkInterface", arguments) }
    function setNetworkInterfacesPriorities(priorities) {
        record("setNetworkInterfacesPriorities", arguments)
        // The native one announces the renewal every time, also when it was due already.
        if (prioritiesAnswer && ipAddressRenewNeeded)
            ipAddressRenewNeededChanged()
        else if (prioritiesAnswer)
            ipAddressRenewNeeded = true
        return prioritiesAnswer
    }
    function renewIpAddresses() { record("renewIpAddresses", arguments) }
    function restartInterfacesDiscovery() { record("restartInterfacesDiscovery", arguments) }
    function getEnabledInterfaces() { return [] }
    // Ends a discovery as the native one does: the list, then finished().
    function endDiscovery(list) {
        interfacesDiscoveryRunning = false
        networkInterfacesModel = list
        finished()
    }
}
