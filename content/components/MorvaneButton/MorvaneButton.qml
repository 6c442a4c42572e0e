import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import morvane

// The window's text button in one of three kinds: Primary, the red action to take; Outline, a
// framed second choice; Flat, a bare label that shows a surface under the pointer. The kind
// gives the colours; a placer sets only what its button does differently (its own radius, text
// size or hover colour), and a glyph of the icon face may stand before or after the label.
Button {
    id: control

    enum Kind { Primary, Outline, Flat }
    property int kind: MorvaneButton.Primary

    property string glyph: ""
    property bool glyphLeading: false
    property real glyphSize: font.pixelSize
    // Icon glyphs sit higher than text on the same line; some rows push theirs down.
    property real glyphOffset: 0

    // The label, for a placer that names it.
    readonly property alias label: label
    readonly property bool filled: kind === MorvaneButton.Primary
    property real radius: Theme.radiusSmall
    property color textColor: filled && enabled ? Theme.white : Theme.textPrimary
    property color fillColor: filled ? Theme.redAction : Theme.clear
    property color hoverColor: filled ? Theme.red : Theme.surfaceRaised
    property color disabledColor: filled ? Theme.surfaceHighlight : Theme.clear
    property color borderColor: kind === MorvaneButton.Outline ? Theme.line : Theme.clear
    // The fill's opacity while held down; 1 keeps it as it is.
    property real pressedOpacity: 1
    // A fill that fades to its new colour, in milliseconds; 0 changes at once.
    property int fade: 0

    hoverEnabled: true
    spacing: 8
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontSizeLarge
    font.weight: Font.DemiBold

    // Alone, the label fills the button and is centred in it; with a glyph, a row keeps the two
    // together in the middle and the label takes its place there.
    contentItem: Item {
        id: content
        readonly property bool withGlyph: control.glyph !== ""
        implicitWidth: withGlyph ? row.implicitWidth : label.implicitWidth
        implicitHeight: withGlyph ? row.implicitHeight : label.implicitHeight
        opacity: control.enabled ? 1 : 0.4

        RowLayout {
            id: row
            visible: content.withGlyph
            anchors.horizontalCenter: parent.horizontalCenter
            height: parent.height
            spacing: control.spacing
            Text {
                visible: control.glyphLeading
                text: control.glyph
                color: control.textColor
                font.family: Theme.iconFont
                font.pixelSize: control.glyphSize
                Layout.topMargin: control.glyphOffset
            }
            Item {
                id: labelPlace
                implicitWidth: label.implicitWidth
                implicitHeight: label.implicitHeight
            }
            Text {
                visible: !control.glyphLeading
                text: control.glyph
                color: control.textColor
                font.family: Theme.iconFont
                font.pixelSize: control.glyphSize
                Layout.topMargin: control.glyphOffset
            }
        }

        Text {
            id: label
            x: content.withGlyph ? row.x + labelPlace.x : 0
            y: content.withGlyph ? row.y + labelPlace.y : 0
            width: content.withGlyph ? labelPlace.width : parent.width
            height: content.withGlyph ? labelPlace.height : parent.height
            text: control.text
            textFormat: Text.PlainText
            font.family: control.font.family
            font.pixelSize: control.font.pixelSize
            font.weight: control.font.weight
            color: control.textColor
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }

    background: Rectangle {
        radius: control.radius
        color: !control.enabled ? control.disabledColor : control.hovered ? control.hoverColor : control.fillColor
        border.width: 1
        border.color: control.borderColor
        opacity: control.down ? control.pressedOpacity : 1
        Behavior on color {
            enabled: control.fade > 0
            ColorAnimation { duration: control.fade }
        }
    }

    HoverHandler { cursorShape: Qt.PointingHandCursor }
}
