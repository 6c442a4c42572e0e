import QtQuick
import QtQuick.Layouts
import morvane

// The home page's recent applications: the connections page's bar in its home form, with
// the home page's events for a card's click and the optimise button.
ConnectionBar {
    id: recentApps

    property var listViewModel: []
    property bool isErrorMode: false

    isHomePage: true
    spacing: 0
    Layout.fillWidth: true

    onConfigureRoutesClicked: function (appId) { AppController.trackApp("home_recentapp_routeconfig", appId) }
    onOptimizeClicked: AppController.track("home_recentapp_optimize")

    Error {
        objectName: "recentAppsError"
        Layout.preferredHeight: recentApps.height
        Layout.preferredWidth: recentApps.width
        Layout.alignment: Qt.AlignCenter
        visible: recentApps.isErrorMode
    }
}
