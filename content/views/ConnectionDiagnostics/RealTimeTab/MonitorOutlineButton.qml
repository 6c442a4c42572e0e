pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import morvane

// The monitor's outlined button: a border that dims while pressed, a fill that fades in under
// the pointer, and a label (with an optional glyph before it) greyed while disabled.
Button {
    id: root

    // The glyph before the label; none when empty.
    property string glyph: ""
    // The label.
    property string label
    // The label's weight.
    property int labelWeight: Font.Medium
    // The width the label needs.
    readonly property real labelWidth: labelText.contentWidth

    readonly property color textColor: enabled ? Theme.textPrimary : Theme.line

    contentItem: null
    HoverHandler { cursorShape: Qt.PointingHandCursor }

    background: Rectangle {
        color: "transparent"
        border.color: Theme.line
        radius: Theme.radiusLarge
        opacity: root.enabled && root.pressed ? 0.6 : 1
        Rectangle {
            anchors.fill: parent
            z: parent.z - 1
            color: Theme.surfaceHighlight
            border.color: Theme.line
            radius: Theme.radiusLarge
            opacity: root.enabled && root.hovered ? 1 : 0
            Behavior on opacity { NumberAnimation { duration: 200 } }
        }
        RowLayout {
            anchors.fill: parent
            spacing: Theme.px(12)
            Item { Layout.fillWidth: true }
            MorvaneText {
                visible: root.glyph !== ""
                textStyle: Theme.textIcon
                font.pixelSize: Theme.px(Theme.fontSizeLarge)
                font.weight: Font.Medium
                text: root.glyph
                color: root.textColor
            }
            MorvaneText {
                id: labelText
                textStyle: Theme.textLead
                font.pixelSize: Theme.px(Theme.fontSizeLarge)
                font.weight: root.labelWeight
                text: root.label
                color: root.textColor
            }
            Item { Layout.fillWidth: true }
        }
    }
}
