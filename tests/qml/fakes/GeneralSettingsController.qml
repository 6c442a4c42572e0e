pragma Singleton
import QtQuick

// Stands in for the native GeneralSettingsController in QML tests.
FakeRecorder {
    property bool activateWhenStart: false
    property bool smartOptimization: false
    property bool serverUnavailableAlerts: true
    property bool ndisInstalled: false
    property string packetRedirectionMethod: ""
    property bool minimizeMorvane: false
    property bool startAutomatically: false
    property bool newFeatureAvailable: false
    property bool displayNotification: false
    property bool realTimeOptimization: false
    property bool allowDualRoutes: true
    property string accuracyInRoute: "high"
    property string upperProtocolForRoutes: "auto"
    property string lowerProtocolForRoutes: "auto"
    property bool hotkeyToStop: false
    property int hotkeyToStopAllConnections: 0x06000051
    property bool ndisInstallInProgress: false
    property bool ndisRequiresReboot: false
    property bool installNdisAnswer: false
    signal ndisInstallFinished(bool success)
    signal networkResetProgress(int step)
    signal networkResetSuccess()
    signal networkResetError(string error)

    function enableAutostartByDefault() { record("enableAutostartByDefault", arguments) }
    function installNdisDriver() { record("installNdisDriver", arguments); return installNdisAnswer }
    function resetNetwork() { record("resetNetwork", arguments) }
}
