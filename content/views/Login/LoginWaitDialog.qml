import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import morvane

// Waits for what the user does in the browser (a social sign-in or a reCAPTCHA): a
// spinner, what to do, and a Cancel link. Closed only by code or by Cancel.
Popup {
    id: waitDialog

    property string titleText: ""
    property string hintText: ""
    signal cancelClicked()

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: 511
    height: 248
    modal: false
    closePolicy: Popup.NoAutoClose
    padding: 0
    background: Rectangle { color: "#111317"; radius: 6 }

    contentItem: ColumnLayout {
        spacing: 10

        Item { Layout.fillHeight: true }
        Image {
            id: spinner
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 48
            Layout.preferredHeight: 48
            source: "qrc:/qt/qml/morvane/content/assets/images/loading-red-circle.png"
            fillMode: Image.PreserveAspectFit
            // Steps rather than a smooth turn, like a classic spinner.
            Timer {
                interval: 100
                repeat: true
                running: waitDialog.visible
                onTriggered: spinner.rotation = (spinner.rotation + 40) % 360
            }
        }
        Text {
            objectName: "waitTitle"
            Layout.alignment: Qt.AlignHCenter
            text: waitDialog.titleText
            color: "#EBECED"
            font.family: "Ubuntu"
            font.pixelSize: 18
            font.weight: 600
        }
        Text {
            Layout.alignment: Qt.AlignHCenter
            text: waitDialog.hintText
            color: "#878D97"
            font.family: "Ubuntu"
            font.pixelSize: 14
        }
        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: 4
            Text {
                text: qsTr("Didn\u2019t open?")
                color: "#878D97"
                font.family: "Ubuntu"
                font.pixelSize: 14
            }
            Text {
                text: qsTr("Cancel")
                color: cancelArea.containsMouse ? "#EC4046" : "#EBECED"
                font.family: "Ubuntu"
                font.pixelSize: 14
                font.weight: 600
                font.underline: true
                MouseArea {
                    id: cancelArea
                    objectName: "waitCancel"
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: {
                        waitDialog.cancelClicked()
                        waitDialog.close()
                    }
                }
            }
        }
        Item { Layout.fillHeight: true }
    }
}
