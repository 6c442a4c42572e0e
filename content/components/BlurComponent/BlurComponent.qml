import QtQuick
import QtQuick.Controls
import morvane

// The update cover in its least form: a status line, a progress line and a busy ring
// that turns into a check mark when the work is done.
Popup {
    id: cover
    property string statusText
    property string statusProgress
    property bool isCompleted: false

    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    closePolicy: Popup.NoAutoClose
    background: Item {}

    Column {
        spacing: 14
        BusyIndicator {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: !cover.isCompleted
            running: visible
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: cover.isCompleted
            text: "\uf00c"
            font.family: main.fontAwesome
            font.pixelSize: 36
            color: "#22EBA3"
        }
        Text {
            objectName: "coverStatus"
            anchors.horizontalCenter: parent.horizontalCenter
            text: cover.statusText
            textFormat: Text.PlainText
            color: "#F5F5F6"
            font.pixelSize: 20
            font.weight: Font.Bold
        }
        Text {
            objectName: "coverProgress"
            anchors.horizontalCenter: parent.horizontalCenter
            text: cover.statusProgress
            textFormat: Text.PlainText
            color: "#C5C8CE"
            font.pixelSize: 15
        }
    }
    Component.onCompleted: open()
}
