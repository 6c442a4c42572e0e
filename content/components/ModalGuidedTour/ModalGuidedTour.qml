import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Layouts
import morvane

// The card that opens and closes the first-time tour. In the start variant "Start" swaps
// the card's content for the quick set-up animation and starts the tour five seconds
// later; otherwise both buttons report and close. Its owner destroys it on `closed`.
Popup {
    id: root

    property int minModalWidth: 360
    property int maxModalWidth: 520
    property int minModalHeight: 483
    property int maxModalHeight: 530
    property int horizontalMargin: 24
    property int verticalMargin: 24
    property bool showAnimation: false
    property bool isFinishVariant: false
    property string titleText: qsTr("Welcome to Morvane")
    property string descriptionText: qsTr("Get the lowest ping and zero packet loss in under 60 seconds.") + "\n"
                                     + qsTr("Pick your game and we handle the rest.")
    property string primaryButtonText: qsTr("Explore on my own")
    property string secondaryButtonText: qsTr("Start")
    property string headerPrimaryText: qsTr("QUICK")
    property string headerSecondaryText: qsTr("SETUP")
    property bool startTutorialOnSecondaryAction: !isFinishVariant
    // Injectable so tests need not wait the real five seconds.
    property alias startDelayInterval: startDelay.interval

    signal primaryAction()
    signal secondaryAction()
    // The start animation ran its five seconds: the owner starts the tour.
    signal tutorialStartRequested()

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.max(minModalWidth, Math.min(maxModalWidth, parent ? parent.width - 2 * horizontalMargin : maxModalWidth))
    height: Math.max(Math.min(minModalHeight, parent ? parent.height - 2 * verticalMargin : maxModalHeight),
                     Math.min(maxModalHeight, parent ? parent.height - 2 * verticalMargin : maxModalHeight))
    modal: true
    focus: true
    padding: 0
    closePolicy: Popup.CloseOnEscape
    enter: null
    exit: null

    Overlay.modal: Rectangle { color: Theme.tourScrim }

    function startTour() {
        if (startTutorialOnSecondaryAction) {
            showAnimation = true
            startDelay.start()
        } else {
            secondaryAction()
            close()
        }
    }

    Timer {
        id: startDelay
        objectName: "startDelay"
        interval: 5000
        running: false
        repeat: false
        onTriggered: {
            root.close()
            root.tutorialStartRequested()
        }
    }

    background: Rectangle {
        radius: 16
        clip: true
        color: Theme.tourBackground
    }

    // Laid over the card's background, so the buttons take the clicks the popup lets through.
    contentItem: Item {
        Loader {
            objectName: "contentLoader"
            anchors.fill: parent
            sourceComponent: root.showAnimation ? animationComponent : initialContent
        }

        Component {
            id: animationComponent
            Rectangle {
                objectName: "quickSetupCard"
                color: Theme.tourBackground
                radius: 16
                Item {
                    anchors.fill: parent
                    LoadStateQuickSetup { anchors.centerIn: parent; width: 260; height: 120 }
                }
            }
        }

        Component {
            id: initialContent
            RoundedImage {
                radius: 16
                source: "qrc:/qt/qml/morvane/content/assets/images/guidedTour/bg-guided-modal.png"
                fillMode: Image.PreserveAspectCrop

                ColumnLayout {
                    anchors.fill: parent
                    spacing: 0

                    Item {
                        Layout.fillWidth: true
                        Layout.preferredHeight: root.height * 0.55
                        Column {
                            anchors.left: parent.left
                            anchors.leftMargin: 24
                            anchors.bottom: parent.bottom
                            anchors.bottomMargin: 14
                            spacing: 4
                            Text {
                                text: root.headerPrimaryText
                                color: Theme.tourTitle
                                font.family: "Organetto Light Ext"
                                font.pixelSize: Theme.fontSizeDisplay
                                font.weight: 200
                            }
                            Text {
                                text: root.headerSecondaryText
                                color: Theme.white
                                font.family: "Organetto Bold Ext"
                                font.pixelSize: Theme.fontSizeDisplay
                                // The bold display face, from our wide substitute's bold weight.
                                font.weight: Font.Bold
                            }
                        }
                    }
                    Rectangle {
                        Layout.fillWidth: true
                        height: 2
                        gradient: Gradient {
                            orientation: Gradient.Horizontal
                            GradientStop { position: 0.0; color: Theme.tourGradientRed }
                            GradientStop { position: 0.6; color: Theme.tourGradientRed }
                            GradientStop { position: 1.0; color: Theme.black }
                        }
                    }
                    Rectangle {
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        color: Theme.tourPanel
                        ColumnLayout {
                            anchors.fill: parent
                            anchors.margins: 28
                            spacing: 16
                            Row {
                                spacing: 10
                                Rectangle {
                                    width: 4
                                    height: 18
                                    radius: 2
                                    color: Theme.tourRed
                                    anchors.verticalCenter: parent.verticalCenter
                                }
                                MorvaneText {
                                    objectName: "tourTitle"
                                    textStyle: Theme.textTitle
                                    text: root.titleText
                                    color: Theme.white
                                    wrapMode: Text.WordWrap
                                }
                            }
                            MorvaneText {
                                objectName: "tourDescription"
                                textStyle: Theme.textLead
                                Layout.leftMargin: 18
                                Layout.fillWidth: true
                                text: root.descriptionText
                                color: Theme.tourText
                                wrapMode: Text.WordWrap
                                // Under the title in every language: a right-to-left text left to
                                // align by itself goes to the far side of its box.
                                horizontalAlignment: Text.AlignLeft
                            }
                            Item { Layout.fillHeight: true }
                            Rectangle {
                                Layout.fillWidth: true
                                height: 1
                                gradient: Gradient {
                                    orientation: Gradient.Horizontal
                                    GradientStop { position: 0.0; color: Theme.tourShineStrong }
                                    GradientStop { position: 0.5; color: Theme.tourShineWeak }
                                    GradientStop { position: 1.0; color: Theme.clear }
                                }
                            }
                            RowLayout {
                                Layout.fillWidth: true
                                spacing: 16
                                MorvaneButton {
                                    id: exploreButton
                                    objectName: "exploreButton"
                                    kind: MorvaneButton.Outline
                                    implicitHeight: 44
                                    implicitWidth: label.implicitWidth + 28
                                    text: root.primaryButtonText
                                    font.pixelSize: Theme.fontSizeBody
                                    borderColor: Theme.lineMuted
                                    hoverColor: Theme.surfaceHighlight
                                    onClicked: {
                                        root.primaryAction()
                                        root.close()
                                    }
                                }
                                Item { Layout.fillWidth: true }
                                MorvaneButton {
                                    id: startButton
                                    objectName: "startButton"
                                    implicitHeight: 44
                                    implicitWidth: startRow.implicitWidth + 38
                                    pressedOpacity: 0.7
                                    contentItem: Item {
                                        Row {
                                            id: startRow
                                            anchors.centerIn: parent
                                            spacing: 8
                                            MorvaneText {
                                                textStyle: Theme.textBodyStrong
                                                text: root.secondaryButtonText
                                                color: Theme.textPrimary
                                                wrapMode: Text.WordWrap
                                            }
                                            MorvaneText {
                                                objectName: "startRocket"
                                                textStyle: Theme.textIcon
                                                visible: root.startTutorialOnSecondaryAction
                                                text: "\ue027"
                                                color: Theme.textPrimary
                                                anchors.verticalCenter: parent.verticalCenter
                                            }
                                        }
                                    }
                                    onClicked: root.startTour()
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
