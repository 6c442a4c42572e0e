pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import QtQuick.Layouts
import morvane

// One monitored server's chip under the chart: its name and its chart colour; the checked
// chip is filled. It reports the width it needs through buttonWidth.
T.Button {
    id: root

    // The name shown.
    property string serverName
    // The server's host or keyword, for whoever needs to tell chips apart.
    property string server
    // The dot's colour, the server's colour on the chart.
    property var indicatorColor
    // The width the chip needs for its name and dot.
    readonly property alias buttonWidth: box.calculatedWidth

    checkable: true
    contentItem: null

    HoverHandler { cursorShape: Qt.PointingHandCursor }

    background: Rectangle {
        id: box
        property int calculatedWidth: rootText.implicitWidth + indicator.width + 2 * rowLayout.spacing + Theme.px(18)
        implicitWidth: calculatedWidth
        color: root.checked ? Theme.surfaceRaised : "transparent"
        radius: Theme.radiusMedium
        RowLayout {
            id: rowLayout
            anchors.fill: parent
            anchors.leftMargin: Theme.px(10)
            anchors.rightMargin: Theme.px(8)
            spacing: Theme.px(12)
            MorvaneText {
                id: rootText
                Layout.alignment: Qt.AlignCenter
                Layout.maximumWidth: Math.max(0, rowLayout.width - 3 * indicator.width)
                textStyle: Theme.textBodyBold
                font.pixelSize: Theme.px(Theme.fontSizeBody)
                text: root.serverName
                color: root.checked ? Theme.textPrimary : Theme.textSecondary
                elide: Text.ElideRight
                clip: true
            }
            Rectangle {
                id: indicator
                Layout.preferredWidth: 8
                Layout.preferredHeight: 8
                radius: width
                color: root.indicatorColor
            }
        }
    }
}
