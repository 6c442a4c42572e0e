import QtQuick
import QtQuick.Controls.Basic

// Amber banner: a single route is not recommended.
Rectangle {
    implicitHeight: labelWarningText.paintedHeight + 10
    color: "#312408"
    radius: 8
    border.width: 1
    border.color: "#946B18"

    Text {
        id: iconWarning
        anchors.left: parent.left
        anchors.leftMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        text: "\uf05a"
        color: "#F7B228"
        font.family: main.fontAwesome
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
        color: "#FFFFFF"
        font.pixelSize: Math.max(12 * main.resizeAspectRatio, 11)
        font.weight: 400
        font.bold: false
        wrapMode: Text.WordWrap
    }
}
