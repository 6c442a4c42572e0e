import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import morvane

// Where to get help after an unexplained sign-in failure, with the service's own words
// as details for the support team.
Popup {
    id: supportDialog

    property string errorDetailsText: ""

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: 500
    modal: true
    padding: 24
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    background: Rectangle { color: "#111317"; radius: 6; border.color: "#212630" }
    Component.onCompleted: open()

    contentItem: ColumnLayout {
        spacing: 12
        Text {
            text: qsTr("Support Center")
            color: "#EBECED"
            font.family: "Ubuntu"
            font.pixelSize: 18
            font.weight: 600
        }
        Text {
            Layout.fillWidth: true
            text: qsTr("Tell our support team what happened and include the details below.")
            color: "#878D97"
            font.family: "Ubuntu"
            font.pixelSize: 14
            wrapMode: Text.WordWrap
        }
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: details.implicitHeight + 24
            color: "#191D24"
            radius: 4
            visible: supportDialog.errorDetailsText !== ""
            Text {
                id: details
                objectName: "supportErrorDetails"
                anchors.fill: parent
                anchors.margins: 12
                text: supportDialog.errorDetailsText
                textFormat: Text.PlainText
                color: "#EBECED"
                font.family: "Ubuntu"
                font.pixelSize: 13
                wrapMode: Text.WrapAnywhere
            }
        }
        DialogButton {
            objectName: "supportClose"
            Layout.alignment: Qt.AlignRight
            text: qsTr("Close")
            onClicked: supportDialog.close()
        }
    }
}
