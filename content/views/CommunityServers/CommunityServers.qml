import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import CommunityServersModel
import morvane

// The community servers: a search and a sort over the servers of every supported game, one
// genre at a time, as a grid of cards that lead to the game's page with the server chosen.
// Search, genre and sort live with this visit's model; favourites are the list model's.
Morvane_Page {
    id: communityServers
    objectName: "communityServersPage"

    property bool isEmptyState: false
    property var serverRegions: []
    readonly property var gameGenres: [
        { key: "All", text: qsTr("All") }, { key: "Adventure", text: qsTr("Adventure") },
        { key: "Arcade", text: qsTr("Arcade") }, { key: "ARPG", text: qsTr("ARPG") },
        { key: "BattleRoyale", text: qsTr("Battle Royale") }, { key: "Card", text: qsTr("Card") },
        { key: "CoOp", text: qsTr("Co-Op") }, { key: "FPS", text: qsTr("FPS") },
        { key: "Fight", text: qsTr("Fight") }, { key: "HackAndSlash", text: qsTr("Hack and Slash") },
        { key: "Horror", text: qsTr("Horror") }, { key: "MMORPG", text: qsTr("MMORPG") },
        { key: "Moba", text: qsTr("Moba") }, { key: "Racing", text: qsTr("Racing") },
        { key: "RPG", text: qsTr("RPG") }, { key: "RTS", text: qsTr("RTS") },
        { key: "Sandbox", text: qsTr("Sandbox") }, { key: "Shooter", text: qsTr("Shooter") },
        { key: "Simulation", text: qsTr("Simulation") }, { key: "Soulslike", text: qsTr("Soulslike") },
        { key: "Sport", text: qsTr("Sport") }, { key: "Strategy", text: qsTr("Strategy") },
        { key: "Survivor", text: qsTr("Survivor") }, { key: "TowerDefense", text: qsTr("Tower Defense") },
        { key: "TCG", text: qsTr("TCG") }, { key: "TPS", text: qsTr("TPS") },
        { key: "Turn", text: qsTr("Turn") }, { key: "VR", text: qsTr("VR") }
    ]

    // The window's page stack, as the shell gives every page.
    readonly property var pageStack: pagesLoader

    // Scrolls the genre strip by delta pixels (negative: to the left), animated, within its ends.
    function smoothScroll(delta) { genderFilter.smoothScroll(delta) }

    // The distinct regions of the servers in the order they first occur.
    function collectRegions() {
        var found = []
        for (var i = 0; i < communityServersModel.rowCount(); ++i) {
            var region = communityServersModel.data(communityServersModel.index(i, 0), CommunityServersModel.Region)
            var known = false
            for (var j = 0; j < found.length; ++j)
                known = known || found[j] === region
            if (!known)
                found[found.length] = region
        }
        serverRegions = found
    }

    title: qsTr("Community Servers")
    headerImage: "CommunityServers.png"
    // The frame's header sits above the column, so the column alone may fit while the page
    // does not: compare what the page scrolls over with what it shows.
    scrollEnabled: flickable.contentHeight > flickable.height
    isSubpage: false
    clip: true
    color: Theme.surfaceDeepest

    // After the page's creation has finished, the model's own completion included.
    Component.onCompleted: regionsTimer.start()
    Timer {
        id: regionsTimer
        interval: 0
        onTriggered: communityServers.collectRegions()
    }

    CommunityServersModel {
        id: communityServersModel

        function updateEmptyState() { communityServers.isEmptyState = rowCount() === 0 }

        Component.onCompleted: {
            updateEmptyState()
            sortRole = CommunityServersModel.CreatedAt
            sortAscending = false
        }
        onRowsInserted: updateEmptyState()
        onRowsRemoved: updateEmptyState()
        // A reload of the whole list while the page is open brings other servers and regions.
        onModelReset: {
            updateEmptyState()
            communityServers.collectRegions()
        }
    }

    headerButtons: Button {
        id: wantYourServerHereButton
        objectName: "wantYourServerHereButton"
        width: contentItem.implicitWidth + 28
        height: 44
        anchors.right: parent ? parent.right : undefined

        HoverHandler {
            id: wantYourServerHereButtonHoverHandler
            cursorShape: Qt.PointingHandCursor
        }
        background: Rectangle {
            id: wantYourServerHereButtonBackground
            radius: Theme.radiusSmall
            border.width: 1
            border.color: Theme.line
            color: wantYourServerHereButtonHoverHandler.hovered ? Theme.surfaceRaised : "transparent"
        }
        contentItem: RowLayout {
            spacing: 0
            MorvaneText {
                textStyle: Theme.textCardTitle
                text: qsTr("Want your server here?")
                color: Theme.textPrimary
                Layout.leftMargin: 8
                Layout.alignment: Qt.AlignLeft | Qt.AlignVCenter
            }
            MorvaneText {
                textStyle: Theme.textIcon
                text: "\uf08e"
                color: Theme.textPrimary
                Layout.leftMargin: 8
                Layout.rightMargin: 8
                Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
            }
        }
        onClicked: {
            AppController.track("click_cs_cta")
            Scripts.openWebUrl(Scripts.serviceSiteUrl() + "/community-network")
        }
    }

    content: ColumnLayout {
        id: containerRoot
        width: parent ? parent.width : 0
        spacing: 24

        FilterBar {
            id: filterBar
            serversModel: communityServersModel
            serverRegions: communityServers.serverRegions
            Layout.fillWidth: true
            Layout.preferredHeight: 92
        }

        GenreCarousel {
            id: genderFilter
            serversModel: communityServersModel
            genres: communityServers.gameGenres
            Layout.fillWidth: true
        }

        Rectangle {
            id: emptyState
            objectName: "emptyState"
            readonly property real resizeAspectRatioEmptyState: Theme.scale < 1 ? 0.535 : 1
            visible: communityServers.isEmptyState
            color: Theme.surface
            radius: Theme.radiusLarge
            clip: true
            Layout.fillWidth: true
            Layout.preferredHeight: 402 * resizeAspectRatioEmptyState
            Layout.minimumHeight: 402 * resizeAspectRatioEmptyState
            Layout.minimumWidth: 1200 * resizeAspectRatioEmptyState

            EmptyStateComponent {
                objectName: "emptyStateBlock"
                anchors.centerIn: parent
                width: parent.width
                height: Theme.px(165)
                visible: emptyState.visible
                iconSource: "\uf002"
                noResultText: qsTr("No results")
                textNotFound: qsTr("Nothing matched your search or filters.")
                auxTextNotFound: qsTr("Explore other options. <a href=\"#\">View all games</a>")
                onLinkActivatedAction: communityServers.pageStack.open(Pages.gamesLibrary, undefined, true)
            }
        }

        ServerGrid {
            id: cardContainer
            serversModel: communityServersModel
            visible: !communityServers.isEmptyState
            Layout.fillWidth: true
            onGamePageRequested: data => communityServers.pageStack.open(Pages.gamePage, data)
        }
    }
}
