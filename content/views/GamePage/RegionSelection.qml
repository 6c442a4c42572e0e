import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import morvane

// How a game's final server is chosen: automatically, manually or through a community
// server. A pick is written into the game page's controller and leads back to the game.
Morvane_Page {
    id: regionSelection
    // The window, as the shell gives every part of it: the only read of the document that loads
    // it, which the linter cannot see from here.
    readonly property var shell: main // qmllint disable unqualified
    objectName: "regionSelection"

    enum TypeSelectionEnum { Auto, Manual, Community }

    property int appId: -1
    property string gameName: ""
    property string gameIcon: ""
    property string category: ""
    property var availableFsRegions: GamePageController.availableFsRegions
    property var communityServers: GamePageController.communityServers
    property var regions: [
        { source: "world", regionName: qsTr("World"), regionCode: "" },
        { source: "africa", regionName: qsTr("Africa"), regionCode: "AF" },
        { source: "asia", regionName: qsTr("Asia"), regionCode: "AS" },
        { source: "northA", regionName: qsTr("North America"), regionCode: "NA" },
        { source: "southA", regionName: qsTr("South America"), regionCode: "SA" },
        { source: "europa", regionName: qsTr("Europe"), regionCode: "EU" },
        { source: "oceania", regionName: qsTr("Oceania"), regionCode: "OC" }
    ]
    property var filteredFsRegions: []
    property var continentFiltered: []
    readonly property string whenToUse: "<font color='" + Theme.textPrimary + "'><b>" + qsTr("When to use it?") + "</b></font> "
    property var faqTexts: ({
        auto: { title: qsTr("Automatic server selection"),
                primaryText: qsTr("Morvane dynamically selects the most efficient routes for your connection, optimizing it based on the game region, either globally or continentally."),
                secondaryText: whenToUse + qsTr("For reduced latency and improved stability without needing to know the game server location.") },
        manual: { title: qsTr("Manual server selection"),
                  primaryText: qsTr("You select the Morvane server closest to the game server to optimize your connection and potentially reduce latency."),
                  secondaryText: whenToUse + qsTr("For reduced latency and improved stability, or to force a specific region by selecting a nearby server.") },
        community: { title: qsTr("Community server selection"),
                     primaryText: qsTr("Morvane dynamically selects the most efficient routes for your connection, optimizing it based on the Community server region."),
                     secondaryText: whenToUse + qsTr("For reduced latency and improved stability when connecting to a Community server.") }
    })
    property var tabItems

    signal ftueEvent(var event)

    title: qsTr("Select a route for %1").arg(gameName)
    headerImage: "Connections.png"
    isSubpage: true
    scrollEnabled: Theme.scale < 1
    onBackButtonClicked: pagesLoader.goBack()

    function getTabByType(type) {
        const items = tabItems || []
        for (let i = 0; i < items.length; ++i)
            if (items[i].type === type)
                return items[i]
        return null
    }
    function isTabSelected(type) {
        const tab = getTabByType(type)
        return tab ? tab.selected : false
    }
    function isTabVisible(type) {
        const tab = getTabByType(type)
        return tab ? tab.visible : false
    }
    function getFirstAvailableTab(items) {
        for (let i = 0; i < items.length; ++i)
            if (items[i].enabled && items[i].visible)
                return items[i].type
        return null
    }
    function resetCards() {
        tabsRepeater.model = []
        tabsRepeater.model = tabItems
    }
    function sortTabItems() {
        tabItems.sort(function (a, b) {
            if (a.enabled !== b.enabled)
                return a.enabled ? -1 : 1
            return a.index - b.index
        })
        regionSelection.tabItems = tabItems
        resetCards()
    }
    function setTabSelected(type, selected) {
        for (const item of tabItems)
            item.selected = item.type === type ? selected : false
        resetCards()
        tabSelectionView.showSelectedList()
        if (selected)
            ftueEvent({ type: "routeTypeSelected", routeType: type })
    }
    function setFilteredFsRegions() {
        filteredFsRegions = (availableFsRegions || []).map(function (r) {
            return { regionCode: r.continent, id: r.id, name: r.name, isUpdatePingButton: r.isUpdatePingButton, ping: r.ping }
        })
    }
    function formatAvailableRegions() {
        if (GamePageController.regionSelectionAvailable && availableFsRegions && availableFsRegions.length > 0) {
            setFilteredFsRegions()
            continentFiltered = filteredFsRegions.filter(function (entry, index, all) {
                return all.findIndex(function (e) { return e.regionCode === entry.regionCode }) === index
            })
            return
        }
        filteredFsRegions = regions.filter(function (r) {
            return r.source !== "world" || GamePageController.worldwideSelectionAvailable
        }).map(function (r) {
            const world = r.source === "world"
            return { regionCode: world ? "WD" : r.regionCode, id: world ? 0 : r.regionCode, name: "",
                     isUpdatePingButton: false, ping: 0 }
        })
        continentFiltered = filteredFsRegions.filter(function (entry) {
            if (!GamePageController.continentSelectionAvailable)
                return entry.regionCode === "WD"
            return entry.regionCode === "WD" || GamePageController.isContinentAvailable(entry.regionCode)
        })
    }
    function initState() {
        const automaticOffered = GamePageController.continentSelectionAvailable
                                 || GamePageController.worldwideSelectionAvailable
        const noCommunity = Number(GamePageController.communityServerId) === 0
        const automaticSelected = GamePageController.automaticFs && noCommunity && automaticOffered
        const continents = GamePageController.fsSelectionController ? GamePageController.fsSelectionController.continents : []
        const serversExist = !!continents && continents.length > 0
        const manualSelected = serversExist && !GamePageController.automaticFs && noCommunity
        const communityExist = !!GamePageController.communityServers && GamePageController.communityServers.length > 0
        const communitySelected = !noCommunity || (!automaticSelected && !manualSelected)
        formatAvailableRegions()
        const items = [
            { type: "automatic", title: qsTr("Automatic server selection"),
              auxText: qsTr("Choose the region you're going to play, and we will find our closest server."),
              selected: automaticSelected, enabled: automaticOffered, visible: true, index: 0 },
            { type: "manual", title: qsTr("Manual server selection"),
              auxText: qsTr("Select one of our servers close to the server you're going to play."),
              selected: manualSelected, enabled: serversExist, visible: true, index: 1 },
            { type: "community", title: qsTr("Community server selection"),
              auxText: qsTr("Select one of those listed community servers that you want to connect."),
              selected: communitySelected, enabled: communityExist, visible: communityExist, index: 2 }
        ]
        tabItems = items
        if (regionSelection.shell.isTutorialRunning && !items.some(function (t) { return t.selected && t.enabled && t.visible })) {
            const first = getFirstAvailableTab(items)
            for (const item of items)
                item.selected = first !== null && item.type === first
        }
        sortTabItems()
    }
    function toggleDropdown(dropdownType) {
        const items = [[faqPanel.automaticDropdown, RegionSelection.TypeSelectionEnum.Auto],
                       [faqPanel.manualDropdown, RegionSelection.TypeSelectionEnum.Manual],
                       [faqPanel.communityDropdown, RegionSelection.TypeSelectionEnum.Community]]
        for (const [item, value] of items)
            item.rectTextDropdown.visible = dropdownType === value ? !item.rectTextDropdown.visible : false
    }

    onAvailableFsRegionsChanged: setFilteredFsRegions()

    headerButtons: Rectangle {
        objectName: "whatsDifferenceButton"
        visible: Theme.scale < 1
        width: whatsDifferenceLabel.width + 70
        height: whatsDifferenceLabel.height + 20
        anchors.top: parent ? parent.top : undefined
        anchors.right: parent ? parent.right : undefined
        anchors.rightMargin: 4
        radius: Theme.radiusSmall
        color: mouseArea.containsMouse ? Theme.surfaceRaised : "transparent"
        RowLayout {
            anchors.centerIn: parent
            spacing: 8
            MorvaneText {
                id: whatsDifferenceLabel
                textStyle: Theme.textTitle
                text: qsTr("What's the difference?")
                color: Theme.textPrimary
            }
            MorvaneText {
                textStyle: Theme.textIconSmall
                text: "\uf059"
                color: Theme.textPrimary
            }
        }
        MouseArea {
            id: mouseArea
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: whatsTheDifferenceDialog.open()
        }
        ModalWhatsTheDifference {
            id: whatsTheDifferenceDialog
            faqTexts: regionSelection.faqTexts
            onOpenedChanged: {
                regionSelection.shell.setOverlay(opened)
                if (!regionSelection.shell.overlay)
                    regionSelection.shell.isToastAutoHideVisible = false
            }
        }
    }

    content: RowLayout {
        id: containerRoot
        width: parent ? parent.width : 0
        spacing: 24

        ColumnLayout {
            id: tabSelection
            objectName: "step3"
            Layout.alignment: Qt.AlignTop | Qt.AlignHCenter
            Layout.preferredWidth: Theme.px(320)
            spacing: 24
            Repeater {
                id: tabsRepeater
                model: regionSelection.tabItems
                delegate: CardServerSelection {
                    id: cardDelegate
                    required property var modelData
                    objectName: "card_" + modelData.type
                    width: tabSelection.width
                    Layout.fillWidth: true
                    selected: modelData.selected
                    enabled: modelData.enabled
                    visible: modelData.visible
                    type: modelData.type
                    cardTitle: modelData.title
                    cardAuxText: modelData.auxText
                    onMouseAreaClicked: regionSelection.setTabSelected(modelData.type, true)
                }
            }
        }

        RegionSelectionLists { id: tabSelectionView; page: regionSelection }

        RegionSelectionFaq { id: faqPanel; page: regionSelection }
    }

    Connections {
        target: GamePageController
        function onFsInfoLoaded() { regionSelection.initState() }
    }

    Component.onCompleted: initState()
}
