import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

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
    color: isSelected ? "#191D24" : chipMouseArea.containsMouse ? "#242933" : "transparent"
    border.color: isSelected ? "#22EBA3" : chipMouseArea.containsMouse ? "#242933" : "#313741"

    Text {
        id: textItem
        objectName: "chipText"
        anchors.centerIn: parent
        text: chipContainer.text
        font.family: "Ubuntu"
        font.pixelSize: 14
        font.bold: true
        color: chipContainer.isSelected || chipMouseArea.containsMouse ? "#FFFFFF" : "#878D97"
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
