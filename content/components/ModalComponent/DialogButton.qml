import QtQuick
import QtQuick.Controls
import morvane

// A button of the window's dialogs and forms: red when it is the one to press, outlined otherwise.
Button {
    id: control
    property bool primary: true

    implicitHeight: 40
    leftPadding: 20
    rightPadding: 20
    font.pixelSize: Theme.fontSizeBody
    font.weight: Font.DemiBold

    contentItem: Text {
        text: control.text
        font: control.font
        color: !control.enabled ? Theme.textSecondary : control.primary ? Theme.white : Theme.textPrimary
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
    background: Rectangle {
        radius: Theme.radiusLarge
        color: !control.enabled ? Theme.surfaceHighlight : control.primary ? (control.down ? Theme.redPressed : Theme.red) : "transparent"
        border.width: control.primary ? 0 : 1
        border.color: control.hovered ? Theme.textSecondary : Theme.line
    }
}
