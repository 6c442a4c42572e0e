import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import morvane

// A pill-shaped, selectable label. Single choice by default (the user binds isSelected);
// with multiSelect each click toggles it before the click is reported.
Rectangle {
    id: chipContainer

    property string text: "Default"
    property bool isSelected: false
    property bool multiSelect: false

    signal clicked(string text)

    width: textItem.contentWidth + 32
    height: 36
    radius: height / 2
    border.width: 1
    color: isSelected ? Theme.surfaceRaised : chipMouseArea.containsMouse ? Theme.surfaceHighlight : "transparent"
    border.color: isSelected ? Theme.green : chipMouseArea.containsMouse ? Theme.surfaceHighlight : Theme.line

    MorvaneText {
        id: textItem
        objectName: "chipText"
        anchors.centerIn: parent
        text: chipContainer.text
        textStyle: Theme.textBodyBold
        color: chipContainer.isSelected || chipMouseArea.containsMouse ? Theme.white : Theme.textSecondary
    }

    MouseArea {
        id: chipMouseArea
        objectName: "chipMouseArea"
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: {
            if (chipContainer.multiSelect)
                chipContainer.isSelected = !chipContainer.isSelected
            chipContainer.clicked(chipContainer.text)
        }
    }
}
