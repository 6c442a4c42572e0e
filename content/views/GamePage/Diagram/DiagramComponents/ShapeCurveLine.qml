import QtQuick
import morvane

// One bend of the shape-drawn diagram's forks: a rounded frame whose mask, in the
// background colour, leaves only two adjoining sides and the corner between them.
Rectangle {
    id: curve

    // Which sides stay drawn: the top or the bottom one, and the left or the right one.
    property bool keepTop: true
    property bool keepLeft: false

    color: "transparent"
    radius: 15
    border.width: 2
    border.color: Theme.line

    Rectangle {
        objectName: "curveMask"
        width: curve.width * 1.5
        height: curve.height
        radius: 15
        color: Theme.surface
        anchors.top: curve.keepTop ? curve.top : undefined
        anchors.topMargin: 2
        anchors.bottom: curve.keepTop ? undefined : curve.bottom
        anchors.bottomMargin: 3
        anchors.left: curve.keepLeft ? curve.left : undefined
        anchors.leftMargin: 2
        anchors.right: curve.keepLeft ? undefined : curve.right
        anchors.rightMargin: 2
    }
}
