import QtQuick
import QtQuick.Controls
import morvane

// The general dialog frame in its least form: header, body, sub-body and up to two buttons;
// a button shows only when it has a text.
Popup {
    id: modal
    property string headerText
    property string bodyText
    property string subBodyText
    property string buttonLeftText
    property string buttonRightText
    property bool isLeftButtonFocused: false
    property int dialogWidth: 0
    // Texts that came from outside the window are shown as they are, never as markup.
    property bool plainText: false
    signal leftButtonClicked()
    signal rightButtonClicked()

    readonly property int textFormat: plainText ? Text.PlainText : Text.StyledText

    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    width: dialogWidth > 0 ? dialogWidth * resizeAspectRatio : 520 * resizeAspectRatio
    padding: 28
    z: LayersManager.popupZ
    background: Rectangle { color: "#16181D"; radius: 14; border.color: "#212630" }

    Column {
        width: parent.width
        spacing: 14
        Text {
            objectName: "modalHeader"
            width: parent.width
            text: modal.headerText
            textFormat: modal.textFormat
            color: "#F5F5F6"
            font.pixelSize: 20
            font.weight: Font.Bold
            wrapMode: Text.Wrap
        }
        Text {
            objectName: "modalBody"
            width: parent.width
            text: modal.bodyText
            textFormat: modal.textFormat
            color: "#C5C8CE"
            font.pixelSize: 15
            wrapMode: Text.Wrap
        }
        Text {
            objectName: "modalSubBody"
            width: parent.width
            visible: text !== ""
            text: modal.subBodyText
            textFormat: modal.textFormat
            color: "#878D97"
            font.pixelSize: 14
            wrapMode: Text.Wrap
        }
        Row {
            anchors.right: parent.right
            spacing: 12
            DialogButton {
                objectName: "modalLeftButton"
                visible: modal.buttonLeftText !== ""
                text: modal.buttonLeftText
                primary: modal.isLeftButtonFocused
                onClicked: modal.leftButtonClicked()
            }
            DialogButton {
                objectName: "modalRightButton"
                visible: modal.buttonRightText !== ""
                text: modal.buttonRightText
                primary: !modal.isLeftButtonFocused
                onClicked: modal.rightButtonClicked()
            }
        }
    }
}
