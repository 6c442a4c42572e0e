import QtQuick
import QtQuick.Layouts
import morvane

// A small mark beside a DNS server's name: a glyph and a word on a faint tint of their colour.
Item {
    id: tag

    property string glyph: ""
    property string label: ""
    property color tint: Theme.textPrimary
    property color background: Theme.white
    readonly property alias icon: tagIcon

    width: tagText.implicitWidth + tagIcon.implicitWidth + 32
    height: 24

    Rectangle {
        id: tagBG
        anchors.fill: parent
        radius: Theme.radiusSmall
        color: tag.background
        opacity: 0.1
    }
    RowLayout {
        anchors.centerIn: tagBG
        spacing: 8
        Text {
            id: tagIcon
            font.family: Theme.iconFont
            font.pixelSize: Theme.fontSizeSmall
            color: tag.tint
            text: tag.glyph
        }
        MorvaneText {
            id: tagText
            textStyle: Theme.textCaption
            color: tag.tint
            text: tag.label
        }
    }
}
