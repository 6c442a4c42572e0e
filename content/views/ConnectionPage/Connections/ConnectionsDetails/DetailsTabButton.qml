import QtQuick
import QtQuick.Controls

// A tab of the details panel: green-edged while selected.
Button {
    id: tabButton
    property bool selected: false

    leftPadding: 16
    rightPadding: 16
    topPadding: 12
    bottomPadding: 12
    hoverEnabled: true
    font.pixelSize: 16
    font.weight: 600
    palette.buttonText: "#EBECED"
    background: Rectangle {
        objectName: "tabBackground"
        radius: 6
        border.width: 1
        color: !tabButton.selected && tabButton.hovered ? "#242933" : "#191D24"
        border.color: tabButton.selected ? "#22EBA3" : "transparent"
    }
    HoverHandler { cursorShape: Qt.PointingHandCursor }
}
