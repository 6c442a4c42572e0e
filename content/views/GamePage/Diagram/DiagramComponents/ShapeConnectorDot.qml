import QtQuick
import morvane

// A ring with a small core, marking where a line of the shape-drawn diagram ends.
Rectangle {
    property real coreMargins: 3

    width: 15
    height: 15
    radius: 50
    color: Theme.surface
    border.width: 1
    border.color: Theme.line

    Rectangle {
        anchors.fill: parent
        anchors.margins: parent.coreMargins
        radius: Theme.radiusSmall
        color: parent.border.color
    }
}
