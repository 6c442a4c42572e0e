import QtQuick
import morvane

// A ping of the shape-drawn diagram on its row's line, sized to its text; the dot on its
// bridge side shows on two-bridge rows.
Rectangle {
    id: badge

    property string text: ""
    property real rowY: 0
    property real rowHeight: 0
    property bool dotVisible: false
    property bool dotOnRight: true
    property real dotMargin: 0

    width: (50 + text.length * 2.5) * Theme.scale
    height: rowHeight / 15
    y: rowY - height / 2
    color: Theme.surface
    radius: Theme.radiusMedium
    border.width: 2
    border.color: Theme.line

    Text {
        objectName: "pingText"
        anchors.centerIn: parent
        text: badge.text
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        font.family: Theme.fontFamily
        font.pixelSize: Math.max(Theme.px(13), 12)
        color: Theme.textSoft
    }

    ShapeConnectorDot {
        objectName: "badgeDot"
        visible: badge.dotVisible
        anchors.verticalCenter: badge.verticalCenter
        anchors.left: badge.dotOnRight ? badge.right : undefined
        anchors.leftMargin: badge.dotMargin
        anchors.right: badge.dotOnRight ? undefined : badge.left
        anchors.rightMargin: badge.dotMargin
    }
}
