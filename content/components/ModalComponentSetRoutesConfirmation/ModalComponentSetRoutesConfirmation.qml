import QtQuick
import morvane
import QtQuick.Controls

// Asks before unsaved route changes are dropped; opens as soon as it exists.
Popup {
    id: confirmation
    signal rightButtonSetRoutesClicked()
    signal leftButtonClicked()

    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    width: 420
    padding: 24
    z: LayersManager.popupZ
    background: Rectangle { color: "#16181D"; radius: 12; border.color: "#212630" }

    Column {
        spacing: 16
        width: parent.width
        Text { text: qsTr("Unsaved Changes"); color: "#F5F5F6"; font.pixelSize: 18; font.weight: Font.Bold }
        Text {
            width: parent.width
            text: qsTr("Settings were not saved. Do you really want to leave?")
            color: "#EBECED"; font.pixelSize: 14; wrapMode: Text.Wrap
        }
        Row {
            spacing: 12
            DialogButton { objectName: "confirmationCancel"; primary: false; text: qsTr("Cancel"); onClicked: confirmation.leftButtonClicked() }
            DialogButton {
                objectName: "confirmationLeave"
                text: qsTr("Yes, I want to leave")
                onClicked: confirmation.rightButtonSetRoutesClicked()
            }
        }
    }

    Component.onCompleted: open()
}
