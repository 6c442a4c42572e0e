import QtQuick
import QtQuick.Controls.Basic
import morvane

// The window's text button in one of three kinds: Primary, the red action to take; Outline, a
// framed second choice; Flat, a bare label that shows a surface under the pointer. The kind
// gives the colours; a placer sets only what its button does differently (its own radius, text
// size or hover colour).
Button {
    id: control

    enum Kind { Primary, Outline, Flat }
    property int kind: MorvaneButton.Primary

    // The label, for a placer that names it or sizes the button by it. A placer that shows a
    // glyph or a picture beside its text gives its own contentItem and keeps the rest.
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
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontSizeLarge
    font.weight: Font.DemiBold

    contentItem: Text {
        id: label
        text: control.text
        textFormat: Text.PlainText
        font.family: control.font.family
        font.pixelSize: control.font.pixelSize
        font.weight: control.font.weight
        color: control.textColor
        opacity: control.enabled ? 1 : 0.4
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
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
