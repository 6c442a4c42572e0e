import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import morvane

// The region selection's three server lists, one shown per server type; a pick is
// written into the game page's controller and leads back to the game.
ColumnLayout {
    id: tabSelectionView
    // The window, as the shell gives every part of it: the only read of the document that loads
    // it, which the linter cannot see from here.
    readonly property var shell: main // qmllint disable unqualified
    // The region selection page the lists belong to: its tabs, filters and tour events.
    required property var page

    readonly property real resizeAspectRatioServersDropdown: Theme.scale < 1 ? 0.685 : 1
    property alias serversDropdownAuto: serversDropdownAuto
    property alias serversDropdown: serversDropdown
    property alias serversDropdownCommunity: serversDropdownCommunity

    Layout.preferredWidth: Theme.px(640)
    Layout.preferredHeight: 591 * resizeAspectRatioServersDropdown
    Layout.alignment: Qt.AlignTop
    spacing: 10

    function showSelectedList() {
        serversDropdownAuto.visible = tabSelectionView.page.isTabSelected("automatic")
        serversDropdown.visible = tabSelectionView.page.isTabSelected("manual")
        serversDropdownCommunity.visible = tabSelectionView.page.isTabSelected("community")
    }

    function markUnapplied() {
        if (!tabSelectionView.shell.resetRouteSettings)
            tabSelectionView.shell.resetRouteSettings = true
    }

    function leave(serverName, serverId, stayOnCurrentView) {
        if (stayOnCurrentView)
            return
        tabSelectionView.page.ftueEvent({ type: "routeSelected", serverName: serverName, serverId: serverId })
        goToGamePage()
    }

    function goToGamePage() {
        const stack = pagesLoader.pageStack || []
        const below = stack.length >= 2 ? stack[stack.length - 2] : null
        if (below && below.pageName === Pages.gamePage) {
            pagesLoader.goBack()
            return
        }
        pagesLoader.open(Pages.gamePage,
                         { appId: tabSelectionView.page.appId, gameName: tabSelectionView.page.gameName,
                           gameIcon: "image://appicon/" + tabSelectionView.page.appId, category: tabSelectionView.page.category })
    }

    function sortedCommunityServers() {
        const servers = tabSelectionView.page.communityServers || []
        servers.sort(function (a, b) { return a.ping - b.ping })
        return servers
    }

    ServersDropdown {
        id: serversDropdownAuto
        objectName: "serversDropdownAuto"
        serverType: "auto"
        visible: tabSelectionView.page.isTabSelected("automatic")
        Layout.fillWidth: true
        Layout.preferredHeight: tabSelectionView.height
        Layout.alignment: Qt.AlignTop
        availableFsRegionsContinents: tabSelectionView.page.filteredFsRegions
        continentFiltered: GamePageController.regionSelectionAvailable && !!GamePageController.availableFsRegions
                           && GamePageController.availableFsRegions.length > 0 && !GamePageController.groupRegionsByContinent
                           ? tabSelectionView.page.filteredFsRegions : tabSelectionView.page.continentFiltered
        onServerSelectionChanged: (serverName, serverId, stayOnCurrentView) => {
            GamePageController.automaticFs = true
            if (!GamePageController.regionSelectionAvailable)
                GamePageController.autoFsContinent = serverId
            tabSelectionView.markUnapplied()
            GamePageController.setSelectedStaticFs(-1)
            GamePageController.continentSet = true
            if (GamePageController.regionSelectionAvailable)
                GamePageController.autoFsRegion = serverId
            tabSelectionView.leave(serverName, serverId, stayOnCurrentView)
        }
    }

    ServersDropdown {
        id: serversDropdown
        objectName: "serversDropdownManual"
        serverType: "manual"
        visible: tabSelectionView.page.isTabSelected("manual")
        Layout.fillWidth: true
        Layout.preferredHeight: tabSelectionView.height - rectAttention.height
        Layout.alignment: Qt.AlignTop
        onServerSelectionChanged: (serverName, serverId, stayOnCurrentView) => {
            tabSelectionView.shell.finalServerId = serverId
            GamePageController.automaticFs = !tabSelectionView.page.isTabSelected("manual")
            tabSelectionView.markUnapplied()
            GamePageController.setSelectedStaticFs(serverId)
            GamePageController.autoFsContinent = ""
            tabSelectionView.leave(serverName, serverId, stayOnCurrentView)
        }

        Item {
            width: serversDropdown.width
            anchors.top: serversDropdown.bottom
            anchors.topMargin: 8
            height: warningLabel.height + 27
            Rectangle {
                id: rectAttention
                anchors.fill: parent
                color: Theme.blue
                opacity: 0.1
                radius: Theme.radiusSmall
            }
            RowLayout {
                anchors.fill: parent
                spacing: 0
                MorvaneText {
                    text: "\uf06a"
                    textStyle: Theme.textIcon
                    color: warningLabel.color
                    Layout.alignment: Qt.AlignLeft | Qt.AlignTop
                    Layout.leftMargin: 16
                    Layout.topMargin: 16
                }
                MorvaneText {
                    id: warningLabel
                    textStyle: Theme.textBody
                    text: qsTr("<b>Attention.</b> To guarantee stability and reduce latency when manually selecting, you must choose the Morvane server closest to the game server, otherwise the service may lose efficiency.")
                    textFormat: Text.RichText
                    Layout.fillWidth: true
                    Layout.leftMargin: 16
                    rightPadding: 16
                    lineHeight: 1.25
                    lineHeightMode: Text.ProportionalHeight
                    wrapMode: Text.WordWrap
                    color: Theme.blue
                }
            }
        }
    }

    ServersDropdown {
        id: serversDropdownCommunity
        objectName: "serversDropdownCommunity"
        serverType: "community"
        visible: tabSelectionView.page.isTabSelected("community")
        Layout.fillWidth: true
        Layout.preferredHeight: 534
        Layout.alignment: Qt.AlignTop
        continents: tabSelectionView.sortedCommunityServers()
        onServerSelectionChanged: (serverName, serverId, stayOnCurrentView) => {
            tabSelectionView.shell.finalServerId = serverId
            GamePageController.autoFsContinent = serverId
            GamePageController.automaticFs = !tabSelectionView.page.isTabSelected("manual")
            tabSelectionView.markUnapplied()
            tabSelectionView.leave(serverName, serverId, stayOnCurrentView)
        }
        Component.onCompleted: GamePageController.updateCommunityServersPing()
    }
}
