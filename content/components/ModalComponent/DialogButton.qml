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
    font.pixelSize: 14
    font.weight: Font.DemiBold

    contentItem: Text {
        text: control.text
        font: control.font
        color: !control.enabled ? "#878D97" : control.primary ? "#FFFFFF" : "#EBECED"
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
    background: Rectangle {
        radius: 8
        color: !control.enabled ? "#242933" : control.primary ? (control.down ? "#C9353A" : "#EC4046") : "transparent"
        border.width: control.primary ? 0 : 1
        border.color: control.hovered ? "#878D97" : "#313741"
    }
}
