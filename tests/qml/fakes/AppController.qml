pragma Singleton
import QtQuick

// Stands in for the native AppController in QML tests.
FakeRecorder {
    property int applicationWindowSize: 1
    property string applicationLanguage: "en_US"
    property bool scannerModalShownFlag: false
    property bool hasEnabledApps: false
    property string portalApiUrl: "https://portal.invalid"
    property bool debugBannersResult: false
    property bool shortcutsEnabled: false
    property int generalOnboardingState: 1
    property bool generalOnboardingCreateAccountClicked: false
    property string generalOnboardingSurvey: ""
    // Locales whose catalogue "fails to load": a write of one leaves the language as it was.
    property var unloadableLanguages: []
    property string languageInUse: "en_US"
    onApplicationLanguageChanged: {
        if (unloadableLanguages.indexOf(applicationLanguage) >= 0)
            applicationLanguage = languageInUse
        else
            languageInUse = applicationLanguage
    }
    property bool dontShowCsat: false
    property bool overlayEnabled: false
    property bool proxyRunning: false
    property int numCommunityServers: 0
    function stopProxy() { record("stopProxy", arguments) }
    property bool winDivertRunning: false
    property string divertDriver: ""
    property bool nfsdkAvailable: true
    // The home page's remote content and last session.
    property string remoteBannersJson: "[]"
    property string homepageNewsblogJson: ""
    property string morvaneStatsJson: ""
    property QtObject lastSessionData: QtObject {
        property bool available: false
        property string appName: ""
        property string appIcon: ""
        property string duration: ""
        property string connectionId: ""
        property bool isGame: false
        property int minPing: 0
        property int avgPing: 0
        property int avgJitter: 0
        property int pktLossPerc: 0
    }
    property point cursor: Qt.point(0, 0)
    signal newLogLine(string line)
    signal hasInternetConnectionChanged(bool connected)
    signal passwordExpired()
    signal installedGamesDiscovered()

    function debugBanners() { record("debugBanners", arguments); return debugBannersResult }
    function openUrl(url) { record("openUrl", arguments) }
    function track(event, params) { record("track", arguments) }
    function discoverInstalledApps() { record("discoverInstalledApps", arguments) }
    property bool startProxyAnswer: true
    function startProxy() { record("startProxy", arguments); return startProxyAnswer }
    function trackApp(event, appId, params) { record("trackApp", arguments) }
    function getPortalApiUrl() { return portalApiUrl }
    property string eventServiceHost: "127.0.0.1:9"
    function getEventService() { return eventServiceHost }
    function showNotification(title, message) { record("showNotification", arguments) }
    function isShortcutsEnabled() { return shortcutsEnabled }
    function profileSet(properties) { record("profileSet", arguments) }
    function setOverrideCursor(shape) { record("setOverrideCursor", arguments) }
    function restoreOverrideCursor() { record("restoreOverrideCursor", arguments) }
    function getAbsCursorPos() { return Qt.rect(cursor.x, cursor.y, 0, 0) }
    function resizeWindow(dx, dy, xMove, yMove) { record("resizeWindow", arguments) }
    function migrateAppsFromAsiaToOceania() { record("migrateAppsFromAsiaToOceania", arguments) }
    function isWinDivertRunning() { return winDivertRunning }
    function getDivertDriver() { return divertDriver }
    function isNfsdkAvailable() { return nfsdkAvailable }
}
