// Kept for the module's type list: no view opens it; the client's dialogs are built on ModalComponent.
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Layouts
import morvane

// An illustrated message with one action and a close cross. Both only report; the holder
// decides what follows and closes it.
Dialog {
    id: generalModalComponent

    required property string image
    required property string mainText
    required property string secondaryText
    required property string secondaryColor
    required property string buttonText

    signal buttonAction()
    signal closeAction()

    width: Theme.px(371)
    height: Theme.px(450)
    modal: false
    anchors.centerIn: parent

    background: Rectangle {
        color: Theme.surface
        border.color: Theme.surfaceRaised
        radius: Theme.px(8)

        ColumnLayout {
            anchors.fill: parent
            spacing: Theme.px(10)
            Image {
                objectName: "picture"
                Layout.fillWidth: true
                Layout.preferredHeight: Theme.px(250)
                source: "../../assets/images/" + generalModalComponent.image
                fillMode: Image.PreserveAspectCrop
            }
            Rectangle {
                Layout.fillWidth: true
                Layout.fillHeight: true
                color: Theme.surface
                radius: Theme.px(4)
                ColumnLayout {
                    anchors.fill: parent
                    spacing: Theme.px(10)
                    Label {
                        objectName: "mainText"
                        Layout.alignment: Qt.AlignHCenter
                        text: generalModalComponent.mainText
                        wrapMode: Text.Wrap
                        font.family: Theme.fontFamily
                        font.weight: 500
                        font.pixelSize: Theme.fontSizeTitle
                        color: "white"
                    }
                    Label {
                        objectName: "secondaryText"
                        Layout.preferredWidth: Theme.px(210)
                        Layout.preferredHeight: Theme.px(34)
                        Layout.alignment: Qt.AlignHCenter
                        text: generalModalComponent.secondaryText
                        wrapMode: Text.Wrap
                        horizontalAlignment: Text.AlignHCenter
                        lineHeightMode: Text.ProportionalHeight
                        lineHeight: 1.5 * Theme.scale
                        font.family: Theme.fontFamily
                        font.weight: 400
                        font.pixelSize: Theme.px(14)
                        color: generalModalComponent.secondaryColor
                    }
                    MorvaneButton {
                        id: buttonFinishTutorial
                        objectName: "buttonFinishTutorial"
                        Layout.alignment: Qt.AlignHCenter
                        Layout.bottomMargin: Theme.px(24)
                        Layout.preferredHeight: Theme.px(35)
                        text: generalModalComponent.buttonText
                        font.pixelSize: Theme.px(14)
                        fillColor: Theme.redDeep
                        hoverColor: Theme.redDeep
                        onClicked: generalModalComponent.buttonAction()
                    }
                }
            }
        }
    }

    Text {
        objectName: "closeCross"
        text: "\uf00d"
        font.family: Theme.iconFont
        font.pixelSize: Theme.px(20)
        color: Theme.textPrimary
        width: 40
        height: 40
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: Theme.px(10)
        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: generalModalComponent.closeAction()
        }
    }
}
