pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import morvane

// One labelled value of the last-result card, with its glyph.
RowLayout {
    id: root

    // One glyph of the icon face.
    required property string icon
    // The label and the value under it.
    required property string title
    required property string value

    spacing: Theme.px(10)
    MorvaneText {
        Layout.alignment: Qt.AlignTop
        Layout.leftMargin: Theme.px(5)
        textStyle: Theme.textIcon
        font.pixelSize: Math.max(Theme.px(Theme.fontSizeTitle), Theme.fontSizeSubtitle)
        text: root.icon
        color: Theme.textDim
    }
    ColumnLayout {
        Layout.rightMargin: Theme.px(24)
        Layout.fillWidth: true
        spacing: Theme.px(8)
        MorvaneText {
            textStyle: Theme.textBody
            font.pixelSize: Math.max(Theme.px(Theme.fontSizeBody), Theme.fontSizeSmall)
            text: root.title
            color: Theme.textSecondary
        }
        MorvaneText {
            objectName: "lastResultValue"
            Layout.fillWidth: true
            textStyle: Theme.textBodyMedium
            font.pixelSize: Math.max(Theme.px(Theme.fontSizeBody), Theme.fontSizeSmall)
            text: root.value
            color: Theme.textPrimary
            elide: Text.ElideRight
        }
    }
}
