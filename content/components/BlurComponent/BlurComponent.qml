import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import QtQuick.Layouts
import morvane

// The full-window status cover of a long step: a spinner, or a green check mark once the
// step has finished, over a status line and a progress line. It draws no blur itself; the
// shell blurs the window behind its own instance.
Dialog {
    id: dialog

    property string statusText
    property string statusProgress
    property bool isCompleted: false

    parent: T.Overlay.overlay
    implicitWidth: parent ? parent.width : 0
    implicitHeight: parent ? parent.height : 0
    anchors.centerIn: parent
    background: Rectangle { color: "transparent" }

    ColumnLayout {
        anchors.centerIn: parent

        Rectangle {
            id: recCompleted
            objectName: "recCompleted"
            visible: dialog.isCompleted
            Layout.alignment: Qt.AlignHCenter
            width: 80
            height: width
            radius: width
            color: Theme.green

            Text {
                objectName: "checkMark"
                text: "\uf00c"
                font.family: Theme.iconFont
                color: Theme.black
                font.pixelSize: Theme.px(22)
                anchors.centerIn: parent
            }
        }

        LoadComponent {
            id: loadIndicator
            objectName: "loadIndicator"
            visible: !dialog.isCompleted
            imageWidth: 60
            imageHeight: 60
        }

        Label {
            objectName: "coverStatus"
            text: dialog.statusText
            Layout.topMargin: 20
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontSizeSubtitle
            font.bold: true
            color: Theme.white
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
        }

        MorvaneText {
            objectName: "coverProgress"
            textStyle: Theme.textLead
            text: dialog.statusProgress
            Layout.alignment: Qt.AlignHCenter
            color: Theme.textDim
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
        }
    }
}
