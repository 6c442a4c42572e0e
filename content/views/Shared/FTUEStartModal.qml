import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Layouts
import morvane

// The offer of the first-time tour, held by the home page's ftueStartModal loader: start it,
// skip it for good, or close the offer and leave it standing.
Dialog {
    id: optimizeGameModal
    objectName: "ftueStartDialog"

    // The window the offer stands in; a pop-up has no Window attached of its own, so the
    // holder hands it in.
    property var mainWindow: null
    // The loader that holds the offer; each closing releases it.
    property var holder: null
    // The home page's banners, rebuilt once the tour is skipped.
    property var carousel: null

    width: Theme.px(615)
    modal: true
    visible: false
    closePolicy: Popup.NoAutoClose
    parent: Overlay.overlay
    anchors.centerIn: parent
    padding: 0
    Overlay.modal: Rectangle {
        color: Theme.scrim
        radius: Theme.windowRadius
    }
    background: Rectangle {
        color: Theme.surface
        border.width: 1
        border.color: Theme.surfaceRaised
        radius: Theme.radiusLarge
    }

    Component.onCompleted: open()
    onClosed: {
        if (holder)
            holder.active = false
    }

    contentItem: ColumnLayout {
        ColumnLayout {
            Layout.fillWidth: true
            Layout.margins: 10

            RowLayout {
                id: headerIcons
                spacing: 0
                Layout.alignment: Qt.AlignHCenter
                Layout.fillWidth: true
                Item { Layout.fillWidth: true }
                Item { Layout.fillWidth: true }
                Text {
                    id: closeButton
                    objectName: "ftueStartClose"
                    text: "\uf00d"
                    font.family: Theme.iconFont
                    font.pixelSize: Math.max(Theme.px(22), 18) // not themed: the design's floor at the reduced size
                    color: closeMouseArea.containsMouse ? Theme.red : Theme.textPrimary
                    Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
                    MouseArea {
                        id: closeMouseArea
                        anchors.fill: parent
                        hoverEnabled: true
                        cursorShape: Qt.PointingHandCursor
                        onClicked: {
                            optimizeGameModal.close()
                            OnBoardingController.reset()
                        }
                    }
                }
            }

            Image {
                id: header
                source: "../../assets/images/start-tutorial-modal.png"
                horizontalAlignment: Image.AlignHCenter
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: 5
                Layout.fillWidth: true
                // The artwork's width at the window's scale: its own 566 px would widen the dialog
                // past its frame at the reduced size.
                Layout.preferredWidth: Theme.px(566)
                Layout.preferredHeight: Theme.px(215)
                Text {
                    text: qsTr("Learn how to set up a game.")
                    color: Theme.white
                    font.weight: Font.Bold
                    font.pixelSize: Math.max(Theme.px(30), 28) // not themed: the design's floor at the reduced size
                    width: Theme.px(230)
                    wrapMode: Text.WordWrap
                    anchors.verticalCenter: parent.verticalCenter
                    anchors.left: parent.left
                    anchors.leftMargin: 20
                }
            }

            Warning {
                id: dynamicWarning1
                Layout.fillWidth: true
                Layout.preferredHeight: Theme.px(70)
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: 15
                iconSource: "\uf06a"
                backgroundColor: "transparent"
                borderColor: String(Theme.surfaceRaisedHover)
                messageText: qsTr("This is a route configuration simulation. After completing the tutorial, follow the instructions to set up your game.")
                textColor: String(Theme.textSecondary)
                iconHeight: Theme.px(24)
                iconWidth: Theme.px(24)
                borderRadius: Theme.radiusPanel
                fontSize: Math.max(Theme.px(14), 12)
            }

            RowLayout {
                id: footer
                Layout.topMargin: Theme.px(10)
                Layout.bottomMargin: Theme.px(20)
                Layout.preferredHeight: Theme.px(40)
                Layout.fillWidth: true

                Button {
                    id: seeLaterButton
                    objectName: "tourSkipButton"
                    Layout.preferredWidth: seeLaterText.width + Theme.px(20)
                    Layout.preferredHeight: Theme.px(36)
                    background: Rectangle {
                        id: seeLaterRect
                        color: "transparent"
                        border.width: 1
                        border.color: Theme.surfaceRaisedHover
                        radius: Theme.radiusSmall
                        Text {
                            id: seeLaterText
                            text: qsTr("Skip tutorial")
                            color: Theme.textSoft
                            font.weight: Font.DemiBold
                            font.pixelSize: Math.max(Theme.px(14), 12) // not themed: the design's floor at the reduced size
                            anchors.centerIn: parent
                            width: contentWidth
                        }
                    }
                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: {
                            // Closing releases the offer; what it still needs is taken first.
                            var carousel = optimizeGameModal.carousel
                            var window = optimizeGameModal.mainWindow
                            optimizeGameModal.close()
                            OnBoardingController.isOnboardingCompleted = true
                            if (window)
                                window.isTutorialRunning = false
                            OnBoardingController.isOnboardingInProgress = false
                            if (!AppController.proxyRunning)
                                AppController.startProxy()
                            if (carousel)
                                carousel.updateModel()
                        }
                    }
                }
                Item { Layout.fillWidth: true }
                Button {
                    id: startButton
                    objectName: "tourStartButton"
                    Layout.alignment: Qt.AlignRight
                    Layout.preferredWidth: buttonRow.width + Theme.px(10)
                    Layout.preferredHeight: Theme.px(36)
                    background: Rectangle {
                        color: startMouseArea.containsMouse ? Theme.red : Theme.redDeep
                        radius: Theme.radiusSmall
                        Row {
                            id: buttonRow
                            spacing: 0
                            anchors.centerIn: parent
                            width: startText.width + nextArrow.width
                            Text {
                                id: startText
                                text: qsTr("Start")
                                color: Theme.textPrimary
                                font.weight: Font.DemiBold
                                font.pixelSize: Math.max(Theme.px(14), 12) // not themed: the design's floor at the reduced size
                                leftPadding: 5
                                width: contentWidth
                                anchors.verticalCenter: parent.verticalCenter
                            }
                            Text {
                                id: nextArrow
                                text: "\uf061"
                                font.family: Theme.iconFont
                                font.pixelSize: Math.max(Theme.px(16), 14) // not themed: the design's floor at the reduced size
                                color: Theme.textPrimary
                                leftPadding: 10
                                anchors.verticalCenter: parent.verticalCenter
                            }
                        }
                    }
                    MouseArea {
                        id: startMouseArea
                        anchors.fill: parent
                        hoverEnabled: true
                        cursorShape: Qt.PointingHandCursor
                        onClicked: {
                            if (optimizeGameModal.mainWindow)
                                optimizeGameModal.mainWindow.startTutorial()
                            optimizeGameModal.close()
                        }
                    }
                }
            }
        }
    }
}
