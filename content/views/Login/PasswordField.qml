import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import morvane

// A password box with the eye that shows or masks what was typed.
TextField {
    id: field

    property alias revealed: showHide.checked

    Layout.fillWidth: true
    Layout.minimumHeight: Theme.px(48)
    placeholderTextColor: Theme.textDim
    color: "white"
    font.family: Theme.fontFamily
    font.styleName: "Regular"
    font.pixelSize: Math.max(Theme.px(14), 12)
    leftPadding: 15
    rightPadding: showHide.width + Theme.px(16) + 8
    verticalAlignment: TextInput.AlignVCenter
    echoMode: showHide.checked ? TextInput.Normal : TextInput.Password
    background: Rectangle { radius: Theme.radiusMedium; color: Theme.surfaceRaised; border.color: Theme.surfaceRaised }

    Text {
        id: showHide
        objectName: field.objectName + "Eye"
        property bool checked: false
        anchors.right: parent.right
        anchors.rightMargin: Theme.px(16)
        anchors.verticalCenter: parent.verticalCenter
        text: checked ? "\uf06e" : "\uf070"
        font.family: Theme.iconFont
        font.pixelSize: Theme.px(16)
        color: Theme.textPrimary
        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: showHide.checked = !showHide.checked
        }
    }
}
