import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import morvane

// The result panel's first row: which run it shows (game, time, provider), the search by city
// and the four orders. It hands the list to show back to the tab; the run stays as loaded.
RowLayout {
    id: header

    property int appId: 0
    property string gameName: ""
    property int timestamp: 0
    property string localeName: ""
    // Every server of the run in its loaded order, and the list shown now.
    property var originalServers: []
    property var currentServers: []
    // Below full scale the game's name gives way to a tooltip on its icon.
    property bool compact: false
    readonly property alias searchField: textFieldSearchLibrary

    // The servers to show, searched or sorted.
    signal serversChosen(var list)

    function releaseSearch() { textFieldSearchLibrary.focus = false }

    function sortServers(a, b, key) {
        switch (key) {
        case "worst": return b.avgPing - a.avgPing
        case "asc": return String(a.city).localeCompare(String(b.city))
        case "desc": return String(b.city).localeCompare(String(a.city))
        default: return a.avgPing - b.avgPing
        }
    }

    Layout.fillWidth: true
    Layout.preferredHeight: 44
    Layout.leftMargin: 24
    Layout.rightMargin: 24
    Layout.topMargin: 15
    spacing: 10

    MorvaneText {
        textStyle: Theme.textTitle
        color: Theme.textPrimary
        text: qsTr("Last result")
    }

    Rectangle {
        Layout.preferredWidth: 1
        Layout.preferredHeight: 22
        Layout.leftMargin: 6
        Layout.rightMargin: 6
        color: Theme.surfaceHighlight
    }

    AppIcon {
        id: gameImage
        objectName: "resultGameIcon"
        iconSource: "image://appicon/" + header.appId
        Layout.preferredWidth: 24
        Layout.preferredHeight: 24

        HoverHandler {
            id: gameImageHoverHandler
            cursorShape: gameNameText.visible ? Qt.ArrowCursor : Qt.PointingHandCursor
        }
        MorvaneToolTip {
            title: gameNameText.text
            visible: !gameNameText.visible && gameImageHoverHandler.hovered
        }
    }

    MorvaneText {
        id: gameNameText
        objectName: "resultGameName"
        textStyle: Theme.textCardTitle
        color: Theme.textPrimary
        text: header.gameName
        visible: !header.compact
    }

    MorvaneText {
        id: providerName
        objectName: "resultProvider"
        Layout.fillWidth: true
        Layout.maximumWidth: 240
        color: Theme.textSecondary
        maximumLineCount: 1
        elide: Text.ElideRight
        text: Scripts.formatTimestampWithLocale(header.timestamp, header.localeName) + " ("
              + ProfileController.internetProvider + ")"

        HoverHandler {
            id: providerHoverHandler
            cursorShape: providerName.truncated ? Qt.PointingHandCursor : Qt.ArrowCursor
        }
        MorvaneToolTip {
            title: providerName.text
            titleFormat: Text.PlainText
            visible: providerName.truncated && providerHoverHandler.hovered
        }
    }

    Item { Layout.fillWidth: true }

    RowLayout {
        spacing: 16

        PingSearchField {
            id: textFieldSearchLibrary
            objectName: "textFieldSearchLibrary"
            Layout.preferredWidth: 296
            Layout.preferredHeight: 44
            placeholderText: qsTr("Search")
            onSearched: (text) => {
                var needle = text.toLowerCase()
                header.serversChosen(header.originalServers.filter(function (server) {
                    return String(server.city || "").toLowerCase().indexOf(needle) >= 0
                }))
            }
        }

        Rectangle {
            id: sortButton
            objectName: "sortButton"
            Layout.preferredWidth: 52
            Layout.preferredHeight: 44
            radius: Theme.radiusSmall
            border.width: 1
            color: popupFilters.opened ? Theme.surfaceRaised : filterMouseArea.containsMouse ? Theme.line : "transparent"
            border.color: popupFilters.opened ? Theme.surfaceRaised : Theme.line

            Text {
                anchors.centerIn: parent
                font: Theme.textIconSmall
                color: Theme.textPrimary
                text: "\uf884"
            }
            MouseArea {
                id: filterMouseArea
                objectName: "filterMouseArea"
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: {
                    header.releaseSearch()
                    popupFilters.open()
                }
            }

            PingOptionsPopup {
                id: popupFilters
                objectName: "sortPopup"
                y: sortButton.y + sortButton.height + 8
                x: -0.43 * sortButton.x
                listHeight: 192
                entries: [
                    { option: qsTr("Best servers"), key: "best" },
                    { option: qsTr("Worst servers"), key: "worst" },
                    { option: qsTr("Server region (A-Z)"), key: "asc" },
                    { option: qsTr("Server region (Z-A)"), key: "desc" }
                ]
                onChosen: (index, key) => {
                    var list = header.currentServers.slice()
                    list.sort(function (a, b) { return header.sortServers(a, b, key) })
                    header.serversChosen(list)
                }
            }
        }
    }
}
