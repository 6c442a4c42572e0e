import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Layouts
import morvane

// The first-time tour's start question, in its least form until the tour brings its own.
Dialog {
    id: dialog

    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    closePolicy: Popup.CloseOnEscape
    padding: 32
    background: Rectangle {
        color: Theme.surface
        radius: Theme.radiusLarge
        border.color: Theme.line
    }

    Component.onCompleted: open()
    onClosed: ftueStartModal.active = false

    contentItem: ColumnLayout {
        spacing: 24
        Text {
            text: qsTr("Learn how to set up a game.")
            color: Theme.textBright
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontSizeTitle
            font.weight: 600
        }
        RowLayout {
            spacing: 12
            Button {
                objectName: "tourSkipButton"
                text: qsTr("Skip tutorial")
                onClicked: {
                    OnBoardingController.isOnboardingCompleted = true
                    bannerCarousel.updateModel()
                    dialog.close()
                }
            }
            Button {
                objectName: "tourStartButton"
                text: qsTr("Start")
                onClicked: {
                    dialog.close()
                    main.startTutorial()
                }
            }
        }
    }
}
