import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import morvane
import "../RealTimeTab"

// The "Ping for games" tab of the network analyser: the latest games-ping run, its servers
// grouped by region or continent, with search and sort; an empty state before any run, and
// the offline card without internet. The games library it opens is the diagnostics page's.
ColumnLayout {
    id: pingMonitoring

    // The history, latest run first. Read once: nothing it reads tells of a later run, which a
    // new diagnostics page shows.
    property var historyData: GamesPingController.getHistory().slice().reverse()
    property var servers: []
    property var originalServers: []
    property var groupedServers: servers ? groupServersByContinentRegion(servers) : ({})
    property bool isEmptyState: true
    property int appId: 0
    property string gameName: ""
    property int timestamp: 0
    property string localeName: AppController.applicationLanguage
    // Whether the window has internet; set by the page that loads the tab.
    property bool hasInternet: true

    // The page opens its ping history on this; the "View history" button emits it.
    signal viewHistoryClicked()
    // The page opens its games library over the window's cover on this.
    signal libraryRequested()

    // Server results by group key: the custom region's name, else the server's continent;
    // groups and their servers in the order they first come in servers.
    function groupServersByContinentRegion(list) {
        var groups = {}
        for (var i = 0; i < list.length; ++i) {
            var server = list[i]
            var key = server.region !== "" && server.region !== undefined ? server.region
                                                                           : LocationHelper.getContinent(server.country)
            if (!groups.hasOwnProperty(key))
                groups[key] = []
            groups[key].push(server)
        }
        return groups
    }

    function loadLatest(sort) {
        if (!historyData || historyData.length === 0) {
            servers = []
            isEmptyState = true
            return
        }
        var latest = historyData[0]
        var list = latest.servers || []
        if (sort) {
            list.sort(function (a, b) { return a.avgPing - b.avgPing })
            originalServers = list.slice()
        }
        servers = list
        appId = latest.appId
        gameName = latest.appName
        timestamp = latest.timestamp
        isEmptyState = list.length === 0
    }

    function openLibrary() { libraryRequested() }

    spacing: pingMonitoring.hasInternet ? 24 : 0

    onHistoryDataChanged: loadLatest(true)
    Component.onCompleted: loadLatest(false)

    TapHandler {
        onTapped: resultHeader.releaseSearch()
    }

    Rectangle {
        Layout.fillWidth: true
        Layout.preferredHeight: 92
        color: Theme.surface
        radius: Theme.radiusLarge
        visible: pingMonitoring.hasInternet

        RowLayout {
            anchors.fill: parent
            spacing: 0

            MorvaneText {
                id: pingMonitoringText
                Layout.leftMargin: 24
                textStyle: Theme.textTitle
                color: Theme.textPrimary
                text: qsTr("Check the game's ping")

                Text {
                    id: helpToolTipButton
                    objectName: "pingHelpButton"
                    anchors.left: parent.right
                    anchors.leftMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    text: "\uf059"
                    font: Theme.textIconLarge
                    color: Theme.line

                    MouseArea {
                        id: helpToolTipButtonArea
                        objectName: "pingHelpArea"
                        anchors.fill: parent
                        hoverEnabled: true
                        cursorShape: Qt.PointingHandCursor
                    }
                    MorvaneToolTip {
                        objectName: "pingHelpToolTip"
                        title: qsTr("See the ping for multiple game servers based on the region you select.")
                        visible: helpToolTipButtonArea.containsMouse
                    }
                }
            }

            Item { Layout.fillWidth: true }

            // The past runs of every game, each to be checked again: shown once there is one.
            MonitorOutlineButton {
                objectName: "pingHistoryButton"
                Layout.rightMargin: 16
                Layout.preferredHeight: 44
                Layout.preferredWidth: labelWidth + 28
                visible: pingMonitoring.historyData.length > 0
                label: qsTr("View history")
                labelWeight: Font.Bold
                onClicked: pingMonitoring.viewHistoryClicked()
            }
            MorvaneButton {
                id: openLibraryButton
                objectName: "openLibraryButton"
                Layout.rightMargin: 24
                Layout.preferredHeight: 44
                Layout.preferredWidth: label.contentWidth + 28
                text: qsTr("Choose a game to ping")
                textColor: enabled ? Theme.textPrimary : Theme.line
                font.weight: Font.Bold
                pressedOpacity: 0.6
                onClicked: {
                    AppController.track("pfg_choosegame_click")
                    pingMonitoring.openLibrary()
                }
            }
        }
    }

    RowLayout {
        Layout.fillWidth: true
        Layout.fillHeight: true
        spacing: 24
        visible: !pingMonitoring.isEmptyState && pingMonitoring.hasInternet

        Rectangle {
            id: lastResultTreeView
            objectName: "lastResultTreeView"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredHeight: resultColumn.implicitHeight + 24
            color: Theme.surface
            radius: Theme.radiusLarge
            clip: true

            ColumnLayout {
                id: resultColumn
                width: lastResultTreeView.width
                spacing: 0

                PingResultHeader {
                    id: resultHeader
                    appId: pingMonitoring.appId
                    gameName: pingMonitoring.gameName
                    timestamp: pingMonitoring.timestamp
                    localeName: pingMonitoring.localeName
                    originalServers: pingMonitoring.originalServers
                    currentServers: pingMonitoring.servers
                    compact: Theme.scale !== 1
                    onServersChosen: (list) => pingMonitoring.servers = list
                }

                PingResultList {
                    groupedServers: pingMonitoring.groupedServers
                    compact: resultHeader.compact
                }
            }
        }
    }

    Rectangle {
        id: emptyState
        objectName: "pingEmptyState"
        Layout.fillWidth: true
        Layout.preferredHeight: Theme.scale < 1 ? 431 * 0.66 : 431
        color: Theme.surface
        radius: Theme.radiusLarge
        visible: pingMonitoring.isEmptyState && pingMonitoring.hasInternet

        EmptyStateComponent {
            id: emptyStatePingMonitoring
            objectName: "emptyStatePingMonitoring"
            anchors.centerIn: parent
            width: parent.width
            iconSource: "\uf8da"
            noResultText: qsTr("No ping checked yet")
            textNotFound: qsTr("Verify the game's latency without Morvane. Data will appear here.")
            auxTextNotFound: qsTr("Want to test performance? <a href=\"#\">Choose a game to ping</a>")
            onLinkActivatedAction: {
                pingMonitoring.openLibrary()
                AppController.track("pfg_choosegame_table_click")
            }
        }
    }

    Loader {
        id: offlineLoader
        objectName: "pingOfflineLoader"
        Layout.fillWidth: true
        Layout.preferredHeight: Theme.px(450)
        Layout.alignment: Qt.AlignCenter
        active: !pingMonitoring.hasInternet
        visible: active
        sourceComponent: Item {
            OfflineCardSurface {
                anchors.centerIn: parent
                width: Theme.px(380)
                height: Theme.px(480)

                OfflineAnimation {
                    imageWidth: 251
                    imageHeight: 214
                    textWidth: parent.width
                }
            }
        }
    }
}
