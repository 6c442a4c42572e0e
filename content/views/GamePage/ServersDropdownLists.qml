import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import morvane

// The servers dropdown's three list pages: continents, automatic choices, custom regions or
// community servers (0), relay servers of a continent (1) and regions of a continent (2).
StackLayout {
    id: stack

    required property Item dropdown
    property real rowWidth: width
    readonly property alias serversListView: serversListView
    // The pointer is over the lists: new pings keep the rows where they are.
    readonly property alias holdingRows: listsHover.hovered

    currentIndex: 0

    HoverHandler { id: listsHover }
    HeldRowOrder { id: continentRows; source: stack.dropdown.continents; holding: stack.holdingRows }
    HeldRowOrder { id: customRegionRows; source: stack.dropdown.customRegionsFiltered; holding: stack.holdingRows }
    HeldRowOrder { id: regionRows; source: stack.dropdown.modelFilterRegions; holding: stack.holdingRows }

    function pingText(ping, isUpdatePingButton) {
        if (isUpdatePingButton)
            return qsTr("Update ping")
        return ping && ping !== "-" ? qsTr("%1 ms").arg(ping) : "-"
    }

    function continentClicked(entry) {
        const root = dropdown
        if (root.serverType === "community") {
            GamePageController.communityServerId = entry.id
            root.serverSelectionChanged(entry.name, entry.id, false)
            return
        }
        GamePageController.communityServerId = 0
        const selectionId = entry.id === "WD" ? "" : entry.id
        const continentCode = entry.regionCode === "WD" ? "" : entry.regionCode
        const hasRegions = root.availableFsRegionsContinents !== undefined && root.availableFsRegionsContinents !== null
        // One pick is one selection: an unnamed continent of a flat automatic list is reported once.
        if (!GamePageController.groupRegionsByContinent && hasRegions && root.serverType === "auto")
            root.serverSelectionChanged(entry.name, selectionId, entry.isUpdatePingButton)
        else if (!entry.name && root.serverType === "auto")
            root.serverSelectionChanged("", selectionId, false)
        if (!root.controller) {
            console.warn("ServersDropdown: controller is null, cannot navigate")
            return
        }
        root.controller.selectedContinent = continentCode
        if (hasRegions && root.serverType === "auto") {
            root.modelFilterRegions = root.availableFsRegionsContinents.filter(function (r) {
                return String(r.regionCode).indexOf(entry.regionCode) >= 0
            })
            currentIndex = 2
        } else {
            currentIndex = 1
        }
    }

    function countChanged(count) {
        dropdown.isEmptyState = dropdown.isSearchingMode && count === 0
    }

    Item {
        id: regionsRootContainer
        clip: true
        width: stack.width / 2
        height: stack.height

        ListView {
            id: continentsListView
            objectName: "continentsListView"
            anchors.fill: parent
            clip: true
            visible: !stack.dropdown.showCustomRegions
            model: continentRows.rows
            ScrollBar.vertical: CustomScrollBar {
                policy: continentsListView.contentHeight > continentsListView.height ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded
            }
            delegate: Rectangle {
                id: rectContinent
                required property var modelData
                readonly property bool community: stack.dropdown.serverType === "community"
                height: 45
                width: stack.rowWidth
                color: mouseareaContinent.containsMouse ? Theme.surfaceRaisedHover : "transparent"

                RowLayout {
                    id: continentRow
                    anchors.fill: parent
                    anchors.leftMargin: rectContinent.community ? 16 : 0
                    MorvaneText {
                        id: labelContinent
                        objectName: "labelContinent"
                        textStyle: Theme.textBody
                        text: rectContinent.community ? (rectContinent.modelData.name || "")
                              : stack.dropdown.getRegionName(rectContinent.modelData.name, rectContinent.modelData.regionCode)
                        textFormat: Text.PlainText
                        Layout.preferredWidth: rectContinent.modelData.regionCode === "WD" ? paintedWidth + 10
                                               : continentRow.width * (Theme.scale < 1 ? 0.22 : 0.17)
                        Layout.leftMargin: rectContinent.community ? 8 + 38 : 16
                        Layout.bottomMargin: 2
                        color: Theme.textLight
                        Loader {
                            id: providerImageLoader
                            width: 30
                            height: 30
                            anchors.right: parent.left
                            anchors.rightMargin: 8
                            anchors.verticalCenter: parent.verticalCenter
                            active: rectContinent.community && !!rectContinent.modelData.providerImage
                            visible: active
                            sourceComponent: Image { source: rectContinent.modelData.providerImage }
                        }
                        Loader {
                            objectName: "labelRecommended"
                            anchors.left: parent.right
                            active: rectContinent.modelData.regionCode === "WD"
                            visible: active
                            sourceComponent: MorvaneText {
                                textStyle: Theme.textBody
                                text: qsTr("(Recommended)")
                                color: Theme.textSecondary
                            }
                        }
                    }
                    Item { Layout.fillWidth: true }
                    Loader {
                        objectName: "continentPing"
                        Layout.alignment: Qt.AlignRight
                        Layout.rightMargin: 16
                        active: rectContinent.community && !!rectContinent.modelData.ping
                        visible: active
                        sourceComponent: MorvaneText {
                            textStyle: Theme.textCaption
                            text: rectContinent.modelData.ping + " ms"
                            color: Theme.textSecondary
                        }
                    }
                    Loader {
                        objectName: "chevronContinent"
                        Layout.rightMargin: 16
                        active: (!!rectContinent.modelData.name && GamePageController.groupRegionsByContinent
                                 && !rectContinent.community) || stack.dropdown.serverType === "manual"
                        visible: active
                        sourceComponent: Text {
                            text: "\uf054"
                            color: Theme.textPrimary
                            font.family: Theme.iconFont
                            font.pixelSize: Math.max(Theme.px(18), 14)
                        }
                    }
                }
                MouseArea {
                    id: mouseareaContinent
                    anchors.fill: parent
                    anchors.bottomMargin: 2
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onContainsMouseChanged: stack.dropdown.hoverStateChanged(containsMouse, rectContinent.modelData.regionCode)
                    onClicked: stack.continentClicked(rectContinent.modelData)
                }
            }
        }

        ListView {
            id: customRegionsRootListView
            objectName: "customRegionsRootListView"
            anchors.fill: parent
            clip: true
            visible: stack.dropdown.showCustomRegions
            model: customRegionRows.rows
            ScrollBar.vertical: CustomScrollBar {
                policy: customRegionsRootListView.contentHeight > customRegionsRootListView.height
                        ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded
            }
            delegate: Rectangle {
                id: rectCustomRegion
                required property var modelData
                // The region the game goes through: a click on one whose ping is still unknown chooses
                // it and keeps the list open for its ping, so the list shows that it was chosen.
                readonly property bool chosen: GamePageController.automaticFs
                                               && Number(GamePageController.autoFsRegion) === Number(modelData.id)
                objectName: "customRegion_" + modelData.id
                height: 48
                width: stack.rowWidth
                color: mouseareaCustom.containsMouse ? Theme.surfaceRaisedHover
                                                     : chosen ? Theme.surfaceHighlight : "transparent"
                RowLayout {
                    anchors.fill: parent
                    spacing: 8
                    MorvaneText {
                        id: labelCustomRegion
                        textStyle: Theme.textBody
                        text: rectCustomRegion.modelData.name || ""
                        textFormat: Text.PlainText
                        Layout.fillWidth: true
                        Layout.leftMargin: 20
                        color: rectCustomRegion.chosen ? Theme.green : Theme.textLight
                    }
                    MorvaneText {
                        objectName: "chosenMark"
                        visible: rectCustomRegion.chosen
                        text: "\uf00c"
                        textStyle: Theme.textIcon
                        color: Theme.green
                    }
                    PingLabel {
                        id: labelCustomPing
                        updateLink: !!rectCustomRegion.modelData.isUpdatePingButton
                        Layout.preferredWidth: updateLink ? 85 : 60
                        text: stack.pingText(rectCustomRegion.modelData.ping, updateLink)
                    }
                }
                MouseArea {
                    id: mouseareaCustom
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onContainsMouseChanged: stack.dropdown.hoverStateChanged(containsMouse, rectCustomRegion.modelData.regionCode || "")
                    onClicked: {
                        GamePageController.communityServerId = 0
                        stack.dropdown.serverSelectionChanged(rectCustomRegion.modelData.name, rectCustomRegion.modelData.id,
                                                              rectCustomRegion.modelData.isUpdatePingButton)
                    }
                }
            }
        }
    }

    ListView {
        id: serversListView
        objectName: "serversListView"
        clip: true
        width: stack.width / 2
        height: stack.height
        model: stack.dropdown.controller && stack.dropdown.controller.servers ? stack.dropdown.controller.servers : []
        onCountChanged: stack.countChanged(count)
        ScrollBar.vertical: CustomScrollBar {
            id: verticalScrollBar
            policy: serversListView.count > 5 ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded
        }
        delegate: SelectableRow {
            id: serverRow
            required property var model
            objectName: "serverRow"
            width: stack.rowWidth
            onPicked: stack.dropdown.serverSelectionChanged(serverRow.model.display, serverRow.model.id,
                                                            serverRow.model.isUpdatePingButton)
            RowLayout {
                height: 48
                width: serversListView.width
                spacing: 8
                Rectangle {
                    radius: 50
                    color: "transparent"
                    Layout.preferredWidth: 17
                    Layout.preferredHeight: 17
                    Layout.leftMargin: 20
                    Image {
                        id: gameImage
                        anchors.fill: parent
                        source: "qrc:/qt/qml/morvane/content/assets/images/flags/" + serverRow.model.countryCode + ".png"
                    }
                }
                MorvaneText {
                    id: labelServers
                    objectName: "labelServers"
                    textStyle: Theme.textBody
                    text: serverRow.model.display
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    color: Theme.textLight
                }
                PingLabel {
                    id: labelPing
                    updateLink: !!serverRow.model.isUpdatePingButton
                    Layout.preferredWidth: updateLink ? 85 : 50
                    Layout.leftMargin: 5
                    text: stack.pingText(serverRow.model.ping, updateLink)
                }
            }
        }
    }

    ListView {
        id: availableFsRegionsContinentsListView
        objectName: "availableFsRegionsContinentsListView"
        clip: true
        width: stack.width / 2
        height: stack.height
        model: regionRows.rows
        onCountChanged: stack.countChanged(count)
        ScrollBar.vertical: CustomScrollBar {
            policy: availableFsRegionsContinentsListView.count > 5 ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded
        }
        delegate: SelectableRow {
            id: regionRow
            required property var modelData
            objectName: "regionRow"
            width: stack.rowWidth
            onPicked: stack.dropdown.serverSelectionChanged(regionRow.modelData.name, regionRow.modelData.id,
                                                            regionRow.modelData.isUpdatePingButton)
            RowLayout {
                height: 48
                width: availableFsRegionsContinentsListView.width
                spacing: 8
                MorvaneText {
                    textStyle: Theme.textBody
                    text: regionRow.modelData ? (regionRow.modelData.name || "") : ""
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    Layout.leftMargin: 20
                    color: Theme.textLight
                }
                PingLabel {
                    updateLink: !!regionRow.modelData && !!regionRow.modelData.isUpdatePingButton
                    Layout.preferredWidth: updateLink ? 85 : 60
                    text: regionRow.modelData ? stack.pingText(regionRow.modelData.ping, updateLink) : "-"
                }
            }
        }
    }

    component PingLabel: MorvaneText {
        textStyle: Theme.textCaption
        property bool updateLink: false
        objectName: "pingLabel"
        color: Theme.textSecondary
        font.underline: updateLink
        Layout.alignment: Qt.AlignRight
        Layout.rightMargin: updateLink && AppController.applicationLanguage === "ru_RU" ? 30 : 0
    }

    // A server or region row: its colour set on enter and exit, its click ignored while disabled.
    component SelectableRow: Rectangle {
        id: selectableRow
        signal picked()
        height: 48
        color: "transparent"
        MouseArea {
            id: rowMouseArea
            objectName: "rowMouseArea"
            z: 1
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: enabled ? Qt.PointingHandCursor : Qt.ForbiddenCursor
            onEntered: selectableRow.color = Theme.surfaceRaisedHover
            onExited: selectableRow.color = "transparent"
            onClicked: if (enabled) selectableRow.picked()
        }
    }
}
