pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import morvane

// A small list of choices under a button, the chosen one with a check mark: the result
// panel's orders and the games library's categories. As wide as its longest label allows.
Popup {
    id: popupFilters

    // Records { option: the label shown, key: what choosing it gives }.
    property var entries: []
    // The widest label plus 40; grows as entries are made, never shrinks.
    property real finalWidth: 0
    property alias currentIndex: listView.currentIndex
    property real listHeight: 48 * entries.length
    // Whether a choice closes the list.
    property bool closeOnChoice: true

    signal chosen(int index, string key)

    padding: 0
    width: finalWidth + 30
    height: listHeight

    background: Rectangle {
        id: popupFiltersRectangle
        objectName: "popupFiltersRectangle"
        width: popupFilters.finalWidth + 30
        height: popupFilters.listHeight
        color: Theme.surfaceRaised
        radius: Theme.radiusMedium

        ListView {
            id: listView
            objectName: "optionsList"
            anchors.fill: parent
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: popupFilters.entries
            ScrollBar.vertical: CustomScrollBar { policy: ScrollBar.AsNeeded }

            delegate: Rectangle {
                id: entry
                required property int index
                required property var modelData
                objectName: "option_" + modelData.key
                width: popupFilters.finalWidth + 30
                height: 48
                radius: Theme.radiusMedium
                color: nameMouseArea.containsMouse ? Theme.surfaceHighlight : Theme.surfaceRaised

                MorvaneText {
                    id: modelDataName
                    textStyle: Theme.textBodyMedium
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.leftMargin: 14
                    anchors.rightMargin: 14
                    anchors.verticalCenter: parent.verticalCenter
                    color: Theme.textPrimary
                    text: entry.modelData.option
                    Component.onCompleted: {
                        if (implicitWidth + 40 > popupFilters.finalWidth)
                            popupFilters.finalWidth = implicitWidth + 40
                    }
                }
                Text {
                    objectName: "checkIcon"
                    anchors.right: parent.right
                    anchors.rightMargin: 10
                    anchors.verticalCenter: parent.verticalCenter
                    font: Theme.textIconSmall
                    color: Theme.textPrimary
                    text: "\uf00c"
                    visible: entry.index === listView.currentIndex
                }
                MouseArea {
                    id: nameMouseArea
                    objectName: "nameMouseArea"
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: {
                        listView.currentIndex = entry.index
                        popupFilters.chosen(entry.index, entry.modelData.key)
                        if (popupFilters.closeOnChoice)
                            popupFilters.close()
                    }
                }
            }
        }
    }
}
