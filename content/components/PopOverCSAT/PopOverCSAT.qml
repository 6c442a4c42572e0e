import QtQuick
import morvane

// The satisfaction pop-over in its least form: the connection it asks about and a close.
Rectangle {
    id: csat
    property var connectionId
    property var appName
    property string appIcon
    property bool expanded: false
    signal closeClicked()

    width: 320 * resizeAspectRatio
    height: 96 * resizeAspectRatio
    radius: 12
    color: "#16181D"
    border.color: "#212630"

    Text {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 18
        anchors.verticalCenter: parent.verticalCenter
        text: qsTr("How was your session on %1?").arg(csat.appName || "")
        textFormat: Text.PlainText
        color: "#F5F5F6"
        font.pixelSize: 15
        wrapMode: Text.Wrap
    }
    Text {
        objectName: "csatClose"
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: 10
        text: "\uf00d"
        font.family: main.fontAwesome
        color: "#878D97"
        MouseArea { anchors.fill: parent; anchors.margins: -6; onClicked: csat.closeClicked() }
    }
}
