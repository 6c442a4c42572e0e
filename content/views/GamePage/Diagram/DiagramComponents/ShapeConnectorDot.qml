import QtQuick

// A ring with a small core, marking where a line of the shape-drawn diagram ends.
Rectangle {
    property real coreMargins: 3

    width: 15
    height: 15
    radius: 50
    color: "#111317"
    border.width: 1
    border.color: "#313741"

    Rectangle {
        anchors.fill: parent
        anchors.margins: parent.coreMargins
        radius: 4
        color: parent.border.color
    }
}
