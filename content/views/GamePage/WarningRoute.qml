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
        font.pixelSize: Math.max(18 * main.resizeAspectRatio, 14)
    }
    Label {
        id: labelWarningText
        objectName: "labelWarningText"
        anchors.left: iconWarning.right
        anchors.leftMargin: 5 * main.resizeAspectRatio
        anchors.right: parent.right
        anchors.rightMargin: 8 * main.resizeAspectRatio
        anchors.verticalCenter: parent.verticalCenter
        text: qsTr("We don't recommend using only one route unless you have limited bandwidth. <b> Your game experience may suffer </b>")
        color: Theme.white
        font.pixelSize: Math.max(12 * main.resizeAspectRatio, 11)
        font.weight: 400
        font.bold: false
        wrapMode: Text.WordWrap
    }
}
