pragma Singleton
import QtQuick

// Stands in for the native GamePageController in QML tests.
FakeRecorder {
    // The game page's state; applyRoutes answers applyAnswer, resetSettings and toggleApp act as
    // the controller does on what the page reads back.
    property bool appEnabled: false
    property bool enableApplyRoutes: false
    property var diagramVisible: false
    property bool serverUnavailable: false
    property bool showEmptyState: false
    property int communityServerId: 0
    property string autoFsContinent: ""
    property string appSessionTime: ""
    property bool supportsOverlay: false
    property bool overlayEnabled: false
    property bool proxifyLauncherAvailable: false
    property bool proxifyLauncher: false
    property bool preferLocalRoutes: false
    property bool preferIPv6Routes: false
    property bool ipv6RoutesAvailable: false
    property bool downloadFromMorvaneCDNisAvailable: false
    property bool downloadFromMorvaneCDN: false
    property bool useSpecificGameServer: false
    property var gameServers: []
    property int selectedGameServerIndex: 0
    property bool routesConfigurable: true
    property bool supportsTcp: true
    property bool supportsUdp: true
    property int numTcpRoutesForUdp: 1
    property int numUdpRoutesForUdp: 2
    property int numTcpRoutesForTcp: 2
    property int numUdpRoutesForTcp: 0
    readonly property int minTcpRoutesForUdp: 0
    readonly property int maxTcpRoutesForUdp: 3
    readonly property int minUdpRoutesForUdp: 1
    readonly property int maxUdpRoutesForUdp: 4
    readonly property int minTcpRoutesForTcp: 1
    readonly property int maxTcpRoutesForTcp: 4
    readonly property int minUdpRoutesForTcp: 0
    readonly property int maxUdpRoutesForTcp: 3
    property bool applyAnswer: true
    property var availableFsRegions: []
    property var communityServers: []
    property bool regionSelectionAvailable: false
    property bool worldwideSelectionAvailable: true
    property bool continentSelectionAvailable: true
    property bool groupRegionsByContinent: false
    property var availableContinents: ["EU", "NA"]
    function isContinentAvailable(code) { return availableContinents.indexOf(code) >= 0 }
    // As the controller answers for an application it does not know.
    function getAppInfoById(appId) { record("getAppInfoById", arguments); return ({}) }
    function setSelectedStaticFs(id) { record("setSelectedStaticFs", arguments) }
    function updateCommunityServersPing() { record("updateCommunityServersPing", arguments) }
    signal fsInfoLoaded()
    function applyRoutes() { record("applyRoutes", arguments); return applyAnswer }
    function resetSettings() { record("resetSettings", arguments); fsInfoLoaded() }
    function toggleApp(enable) { record("toggleApp", arguments); appEnabled = enable }
    function optimizeRoutes() { record("optimizeRoutes", arguments) }
    function recheckIPv6Availability() { record("recheckIPv6Availability", arguments) }
    property int appId: -1
    property bool continentSet: false
    property int autoFsRegion: 0
    property QtObject fsSelectionController: QtObject {
        property string serversFilter: ""
        property string selectedContinent: ""
        property var continents: []
        // Rows with the roles display, id, countryCode, ping and isUpdatePingButton.
        property ListModel servers: ListModel {}
    }
    // The route diagram's inputs; updateRoutesPing answers pingAnswer.
    property var routes: []
    property int lastEstimatedPing: 0
    property bool automaticFs: true
    property string routeText: ""
    property string routeRegion: ""
    property string userLocation: ""
    property string fsName: ""
    property string fsContinent: ""
    property int networkInterfaceListIndex: 0
    property bool pingAnswer: true
    function updateRoutesPing() { record("updateRoutesPing", arguments); return pingAnswer }
}
