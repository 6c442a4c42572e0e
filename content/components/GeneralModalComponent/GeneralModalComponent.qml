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

    width: 371 * resizeAspectRatio
    height: 450 * resizeAspectRatio
    modal: false
    anchors.centerIn: parent

    background: Rectangle {
        color: Theme.surface
        border.color: Theme.surfaceRaised
        radius: 8 * resizeAspectRatio

        ColumnLayout {
            anchors.fill: parent
            spacing: 10 * resizeAspectRatio
            Image {
                objectName: "picture"
                Layout.fillWidth: true
                Layout.preferredHeight: 250 * resizeAspectRatio
                source: "../../assets/images/" + generalModalComponent.image
                fillMode: Image.PreserveAspectCrop
            }
            Rectangle {
                Layout.fillWidth: true
                Layout.fillHeight: true
                color: Theme.surface
                radius: 4 * resizeAspectRatio
                ColumnLayout {
                    anchors.fill: parent
                    spacing: 10 * resizeAspectRatio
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
                        Layout.preferredWidth: 210 * resizeAspectRatio
                        Layout.preferredHeight: 34 * resizeAspectRatio
                        Layout.alignment: Qt.AlignHCenter
                        text: generalModalComponent.secondaryText
                        wrapMode: Text.Wrap
                        horizontalAlignment: Text.AlignHCenter
                        lineHeightMode: Text.ProportionalHeight
                        lineHeight: 1.5 * resizeAspectRatio
                        font.family: Theme.fontFamily
                        font.weight: 400
                        font.pixelSize: 14 * resizeAspectRatio
                        color: generalModalComponent.secondaryColor
                    }
                    Button {
                        id: buttonFinishTutorial
                        objectName: "buttonFinishTutorial"
                        Layout.alignment: Qt.AlignHCenter
                        Layout.bottomMargin: 24 * resizeAspectRatio
                        Layout.preferredHeight: 35 * resizeAspectRatio
                        HoverHandler {
                            id: mouseApply
                            acceptedDevices: PointerDevice.Mouse
                            cursorShape: Qt.PointingHandCursor
                        }
                        contentItem: Text {
                            text: generalModalComponent.buttonText
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                            color: Theme.white
                            font.family: Theme.fontFamily
                            font.weight: 600
                            font.pixelSize: 14 * resizeAspectRatio
                        }
                        background: Rectangle {
                            id: buttonRectangleFinishTutorial
                            color: Theme.redDeep
                            radius: Theme.radiusSmall
                        }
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
        font.pixelSize: 20 * resizeAspectRatio
        color: Theme.textPrimary
        width: 40
        height: 40
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: 10 * resizeAspectRatio
        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: generalModalComponent.closeAction()
        }
    }
}
