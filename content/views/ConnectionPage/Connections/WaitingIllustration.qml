import QtQuick
import QtQuick.Layouts

// A still form of the falling-icons invitation.
ColumnLayout {
    spacing: 8
    Row {
        Layout.alignment: Qt.AlignHCenter
        Layout.bottomMargin: 16
        spacing: 14
        Repeater {
            model: ["\uf11b", "\uf001", "\uf0ac", "\uf03d", "\uf130"]
            Rectangle {
                required property string modelData
                required property int index
                width: 44
                height: 44
                radius: 10
                y: index % 2 === 0 ? 0 : 12
                color: "#191D24"
                Text {
                    anchors.centerIn: parent
                    text: modelData
                    font.family: main.fontAwesome
                    font.pixelSize: 20
                    color: "#878D97"
                }
            }
        }
    }
    Text {
        Layout.alignment: Qt.AlignHCenter
        text: qsTr("Launch any application and enjoy")
        color: "#EBECED"
        font.family: "Ubuntu"
        font.pixelSize: 16
        font.weight: 600
    }
    Text {
        Layout.alignment: Qt.AlignHCenter
        text: qsTr("When you start any of your optimized apps, you\u2019ll see their data here")
        color: "#878D97"
        font.family: "Ubuntu"
        font.pixelSize: 14
    }
}
