pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import CommunityServersModel
import morvane

// The order of the community servers: a button naming the current choice and its pop-up of
// the five orders. "Favorites" compares the mark's texts, so "true" comes first descending.
Button {
    id: sortButton
    objectName: "sortButton"

    // The page's filter model, which this sorts.
    required property var serversModel
    // The display name of the current choice; the page opens newest first.
    property string selectedText: qsTr("Newest")
    readonly property var options: [
        { id: "newest", name: qsTr("Newest"), role: CommunityServersModel.CreatedAt, ascending: false },
        { id: "recent", name: qsTr("Recent"), role: CommunityServersModel.CreatedAt, ascending: true },
        { id: "favorites", name: qsTr("Favorites"), role: CommunityServersModel.Favorite, ascending: false },
        { id: "a-z", name: qsTr("A-Z"), role: CommunityServersModel.Name, ascending: true },
        { id: "z-a", name: qsTr("Z-A"), role: CommunityServersModel.Name, ascending: false }
    ]

    function choose(option) {
        selectedText = option.name
        serversModel.sortRole = option.role
        serversModel.sort(0, option.ascending ? Qt.AscendingOrder : Qt.DescendingOrder)
        sortFilterPopup.close()
    }

    Layout.preferredWidth: sortButtonText.contentWidth + 70
    onClicked: sortFilterPopup.visible ? sortFilterPopup.close() : sortFilterPopup.open()

    HoverHandler { cursorShape: Qt.PointingHandCursor }
    background: Rectangle {
        color: enabled && sortButton.hovered ? Theme.surfaceHighlight : Theme.surfaceRaised
        opacity: enabled && sortButton.pressed ? 0.6 : 1
        radius: Theme.radiusSmall

        RowLayout {
            id: sortButtonRowLayout
            anchors.fill: parent
            anchors.leftMargin: 20
            anchors.rightMargin: 20
            spacing: 8
            MorvaneText {
                id: sortButtonIcon
                text: "\uf884"
                color: Theme.textPrimary
                textStyle: Theme.textIcon
                font.weight: Font.Bold
                Layout.alignment: Qt.AlignCenter
            }
            MorvaneText {
                id: sortButtonText
                objectName: "sortButtonText"
                text: qsTr(sortButton.selectedText)
                color: Theme.textPrimary
                textStyle: Theme.textCardTitle
                font.weight: Font.Bold
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                Layout.alignment: Qt.AlignCenter
            }
        }
    }

    Popup {
        id: sortFilterPopup
        objectName: "sortFilterPopup"
        x: 0
        y: sortButton.height + 8
        width: sortButton.width
        height: 240

        background: Rectangle {
            id: popupFiltersRectangle
            color: Theme.surfaceRaised
            radius: Theme.radiusSmall
            clip: true

            ListView {
                id: listView
                anchors.fill: parent
                clip: true
                model: sortButton.options
                ScrollBar.vertical: CustomScrollBar { policy: ScrollBar.AsNeeded }
                delegate: Rectangle {
                    id: delegateFilter
                    required property var modelData
                    objectName: "sortOption_" + modelData.id
                    height: 48
                    width: sortFilterPopup.width
                    radius: Theme.radiusSmall
                    color: sortButtonMouseArea.containsMouse ? Theme.surfaceHighlight : Theme.surfaceRaised

                    Text {
                        id: modelDataName
                        text: delegateFilter.modelData.name
                        color: Theme.textPrimary
                        font.pixelSize: Theme.fontSizeBody
                        font.weight: Font.DemiBold
                        anchors.verticalCenter: parent.verticalCenter
                        anchors.left: parent.left
                        anchors.leftMargin: 14
                    }
                    MorvaneText {
                        id: checkmarkIcon
                        objectName: "checkmarkIcon"
                        text: "\uf00c"
                        textStyle: Theme.textIcon
                        color: Theme.textPrimary
                        visible: delegateFilter.modelData.name === sortButton.selectedText
                        anchors.verticalCenter: parent.verticalCenter
                        anchors.right: parent.right
                        anchors.rightMargin: 14
                    }
                    MouseArea {
                        id: sortButtonMouseArea
                        objectName: "sortButtonMouseArea"
                        anchors.fill: parent
                        hoverEnabled: true
                        cursorShape: Qt.PointingHandCursor
                        onClicked: sortButton.choose(delegateFilter.modelData)
                    }
                }
            }
        }
    }
}
