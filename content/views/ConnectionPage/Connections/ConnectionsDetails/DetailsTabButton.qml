import QtQuick
import QtQuick.Controls
import morvane

// A tab of the details panel: green-edged while selected.
Button {
    id: tabButton
    property bool selected: false

    leftPadding: 16
    rightPadding: 16
    topPadding: 12
    bottomPadding: 12
    hoverEnabled: true
    font.pixelSize: Theme.fontSizeLarge
    font.weight: 600
    palette.buttonText: Theme.textPrimary
    background: Rectangle {
        objectName: "tabBackground"
        radius: Theme.radiusMedium
        border.width: 1
        color: !tabButton.selected && tabButton.hovered ? Theme.surfaceHighlight : Theme.surfaceRaised
        border.color: tabButton.selected ? Theme.green : "transparent"
    }
    HoverHandler { cursorShape: Qt.PointingHandCursor }
}
