pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import morvane

// A result card's title line: the title, an info glyph whose tooltip explains the card, and the
// card's category chip at the right end.
Item {
    id: root

    // The card's title.
    required property string cardTitle
    // The tooltip's heading and body.
    required property string tooltipTitle
    required property string tooltipInfoText
    // Rich text under the tooltip's body; the tooltip hides its line while empty.
    property string tooltipExtraText: ""
    // The chip's text.
    required property string cardCategory

    Layout.fillWidth: true
    Layout.preferredHeight: Theme.px(20)
    implicitHeight: Theme.px(20)

    RowLayout {
        anchors.fill: parent
        MorvaneText {
            objectName: "cardTitle"
            Layout.maximumWidth: Math.max(1, root.width - categoryRect.width - cardInfoText.width - Theme.px(32))
            textStyle: Theme.textBodyBold
            font.pixelSize: Math.max(Theme.px(Theme.fontSizeLarge), Theme.fontSizeBody)
            text: root.cardTitle
            color: Theme.textPrimary
            elide: Text.ElideRight
            maximumLineCount: 1
        }
        MorvaneText {
            id: cardInfoText
            objectName: "cardInfoText"
            textStyle: Theme.textIcon
            font.bold: true
            font.pixelSize: Math.max(Theme.px(Theme.fontSizeSubtitle), Theme.fontSizeLarge)
            text: "\uf059"
            color: cardInfoTextHoverHandler.containsMouse ? Theme.textPrimary : Theme.line
            MouseArea {
                id: cardInfoTextHoverHandler
                objectName: "cardInfoTextHoverHandler"
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
            }
            MorvaneToolTip {
                title: root.tooltipTitle
                description: root.tooltipInfoText
                extraInfo: root.tooltipExtraText
                visible: cardInfoTextHoverHandler.containsMouse
            }
        }
        Item { Layout.fillWidth: true }
        Rectangle {
            id: categoryRect
            objectName: "categoryRect"
            Layout.preferredWidth: categoryText.implicitWidth + Theme.px(32)
            Layout.preferredHeight: Theme.px(24)
            radius: height / 2
            color: "transparent"
            border.width: 1
            border.color: Theme.line
            MorvaneText {
                id: categoryText
                objectName: "categoryText"
                anchors.centerIn: parent
                textStyle: Theme.textBodyMedium
                font.pixelSize: Math.max(Theme.px(Theme.fontSizeBody), Theme.fontSizeSmall)
                text: root.cardCategory
                color: Theme.textDim
            }
        }
    }
}
