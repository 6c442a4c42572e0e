pragma Singleton
import QtQuick

// Stands in for the native AppController in QML tests.
FakeRecorder {
    property int applicationWindowSize: 1
    property string applicationLanguage: "en_US"
    property bool hasEnabledApps: false
    property string portalApiUrl: "https://portal.invalid"
    property bool debugBannersResult: false
    signal newLogLine(string line)
    signal hasInternetConnectionChanged(bool connected)
    signal passwordExpired()

    function debugBanners() { record("debugBanners", arguments); return debugBannersResult }
    function openUrl(url) { record("openUrl", arguments) }
    function track(event, params) { record("track", arguments) }
    function startProxy() { record("startProxy", arguments); return true }
    function getPortalApiUrl() { return portalApiUrl }
    function showNotification(title, message) { record("showNotification", arguments) }
}
