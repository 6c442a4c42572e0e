import QtQuick
import QtQuick.Controls.Basic
import morvane

// Amber banner: a single route is not recommended.
Rectangle {
    implicitHeight: labelWarningText.paintedHeight + 10
    color: Theme.cautionBackground
    radius: Theme.radiusLarge
    border.width: 1
    border.color: Theme.cautionBorder

    Text {
        id: iconWarning
        anchors.left: parent.left
        anchors.leftMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        text: "\uf05a"
        color: Theme.cautionIcon
        font.family: Theme.iconFont
        font.pixelSize: Math.max(Theme.px(18), 14)
    }
    Label {
        id: labelWarningText
        objectName: "labelWarningText"
        anchors.left: iconWarning.right
        anchors.leftMargin: Theme.px(5)
        anchors.right: parent.right
        anchors.rightMargin: Theme.px(8)
        anchors.verticalCenter: parent.verticalCenter
        text: qsTr("We don't recommend using only one route unless you have limited bandwidth. <b> Your game experience may suffer </b>")
        color: Theme.white
        font.pixelSize: Math.max(Theme.px(12), 11)
        font.weight: 400
        font.bold: false
        wrapMode: Text.WordWrap
    }
}
