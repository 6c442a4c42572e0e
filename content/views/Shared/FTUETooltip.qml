// Kept for the module's type list: no page places it; the home and connections pages offer the tour themselves.
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Layouts
import morvane

// A collapsible tile that offers the first-time tour and, while one is in progress, shows how
// far it got and offers to go on. Its links ask first when the game page holds unapplied routes.
RowLayout {
    id: ftueTooltip
    spacing: 0

    // The window the tile stands in (tests hand in theirs).
    property var mainWindow: Window.window

    // Starts the tour and collapses the tile.
    function startTutorial() {
        ftueTooltip.mainWindow.startTutorial()
        rectangleWarning.isClicked = false
        rectangleWarning.Layout.preferredWidth = rectangleWarning.closeRectangle()
    }

    function startOrAsk() {
        if (ftueTooltip.mainWindow.resetRouteSettings)
            dialogConfirmation.active = true
        else
            ftueTooltip.startTutorial()
    }

    Loader {
        id: dialogConfirmation
        objectName: "ftueTooltipConfirmation"
        // The loaded question, as the handlers below see it.
        readonly property var dialog: item
        active: false
        visible: active
        sourceComponent: ModalComponentSetRoutesConfirmation {
            Component.onCompleted: open()
        }
        Connections {
            target: dialogConfirmation.dialog
            function onOpenedChanged() { dialogConfirmation.active = dialogConfirmation.dialog.opened }
            function onRightButtonSetRoutesClicked() {
                dialogConfirmation.dialog.close()
                ftueTooltip.mainWindow.resetRouteSettings = false
                GamePageController.continentSet = false
                ftueTooltip.startTutorial()
            }
            function onLeftButtonClicked() { dialogConfirmation.dialog.close() }
        }
    }

    Rectangle {
        id: rectangleWarning
        objectName: "ftueTooltipTile"

        // Expanded.
        property bool isClicked: false
        // The pointer is over the toggle strip.
        property bool isHovered: false

        // The tile's width for its state.
        function closeRectangle() { return isClicked ? 324 : 28 }

        color: isHovered ? Theme.textDim : Theme.surfaceRaisedHover
        radius: Theme.radiusLarge
        Layout.preferredHeight: 84
        Layout.preferredWidth: closeRectangle()
        Behavior on Layout.preferredWidth { NumberAnimation { duration: 300; easing.type: Easing.InOutQuad } }

        Rectangle {
            width: rectangleWarning.width
            height: 84
            color: "transparent"

            Rectangle {
                id: rectangleWarningToolButton
                color: "transparent"
                width: 25
                height: parent.height
                Text {
                    id: rectangleWarningIconButton
                    objectName: "ftueTooltipChevron"
                    anchors.centerIn: parent
                    text: "\uf054"
                    color: Theme.textPrimary
                    font.family: Theme.iconFont
                    font.pixelSize: Math.max(Theme.px(20), 16) // not themed: the design's floor at the reduced size
                    rotation: rectangleWarning.isClicked ? 0 : 180
                }
            }

            MouseArea {
                objectName: "ftueTooltipToggle"
                anchors.fill: parent
                hoverEnabled: true
                onClicked: {
                    rectangleWarning.isClicked = !rectangleWarning.isClicked
                    rectangleWarning.Layout.preferredWidth = rectangleWarning.closeRectangle()
                }
                onEntered: rectangleWarning.isHovered = true
                onExited: rectangleWarning.isHovered = false
                HoverHandler { cursorShape: Qt.PointingHandCursor }
            }

            Rectangle {
                objectName: "ftueTooltipPanel"
                x: rectangleWarningToolButton.width
                width: 365 - rectangleWarningToolButton.width
                height: 84
                color: Theme.dialogBackground

                Rectangle {
                    objectName: "ftueTooltipRedDot"
                    width: 8
                    height: 8
                    radius: 50
                    color: Theme.red
                    visible: ftueTooltip.mainWindow.isTutorialStarted
                    anchors.top: parent.top
                    anchors.left: parent.left
                    anchors.leftMargin: -16
                    anchors.topMargin: -4
                }
                Rectangle {
                    id: blinkRect
                    objectName: "ftueTooltipGreenDot"
                    width: 8
                    height: 8
                    radius: 50
                    color: Theme.green
                    opacity: 1
                    visible: !ftueTooltip.mainWindow.isTutorialStarted
                    anchors.top: parent.top
                    anchors.left: parent.left
                    anchors.leftMargin: -16
                    anchors.topMargin: -4
                    Timer {
                        readonly property int fps: 60
                        readonly property int duration: 1500
                        readonly property real step: interval / duration
                        objectName: "ftueTooltipBlink"
                        repeat: true
                        interval: Math.round(1000 / fps)
                        running: blinkRect.visible && !ftueTooltip.mainWindow.blur
                        onTriggered: {
                            blinkRect.opacity = blinkRect.opacity - step
                            if (blinkRect.opacity <= 0)
                                blinkRect.opacity = 1
                        }
                    }
                }

                MouseArea {
                    anchors.fill: parent
                    hoverEnabled: true
                    propagateComposedEvents: false
                    onEntered: rectangleWarning.isHovered = false
                    onExited: rectangleWarning.isHovered = false
                }

                ColumnLayout {
                    objectName: "ftueTooltipStart"
                    spacing: 10
                    height: 40
                    width: parent.width
                    visible: !ftueTooltip.mainWindow.isTutorialStarted
                    Label {
                        text: qsTr("Learn how to configure a route")
                        color: Theme.white
                        font.pixelSize: Theme.fontSizeLarge
                        font.weight: Font.DemiBold
                        Layout.leftMargin: 10
                        Layout.topMargin: 10
                    }
                    Label {
                        objectName: "ftueTooltipStartLink"
                        text: qsTr("Start step by step")
                        font.pixelSize: Theme.fontSizeBody
                        font.weight: Font.DemiBold
                        Layout.leftMargin: 10
                        color: labelMousearea.containsMouse ? Theme.red : Theme.green
                        MouseArea {
                            id: labelMousearea
                            anchors.fill: parent
                            hoverEnabled: true
                            onClicked: ftueTooltip.startOrAsk()
                            HoverHandler { cursorShape: Qt.PointingHandCursor }
                        }
                    }
                }

                ColumnLayout {
                    objectName: "ftueTooltipProgress"
                    spacing: 10
                    height: 40
                    width: parent.width
                    visible: (ftueTooltip.mainWindow.isTutorialStarted && !OnBoardingController.isOnboardingCompleted)
                             || (OnBoardingController.isOnboardingCompleted && OnBoardingController.isOnboardingInProgress)
                    Label {
                        text: qsTr("You haven't finished the tutorial yet")
                        color: Theme.white
                        font.pixelSize: Theme.fontSizeLarge
                        font.weight: Font.DemiBold
                        Layout.leftMargin: 10
                        Layout.topMargin: 15
                    }
                    Row {
                        height: 50
                        spacing: 5
                        Layout.preferredWidth: parent.width - 35
                        Layout.leftMargin: 10
                        Layout.topMargin: 10
                        Layout.bottomMargin: 5
                        Item {
                            id: progressBarItem
                            width: parent.width * 0.45
                            height: 30
                            anchors.bottom: parent.bottom
                            anchors.bottomMargin: 25
                            ProgressBar {
                                id: progressStep
                                objectName: "ftueTooltipProgressBar"
                                width: 90
                                anchors.verticalCenter: parent.verticalCenter
                                // The tour's steps, as its dialog counts them: the stored step is
                                // the index of the one on show.
                                value: (Math.max(OnBoardingController.step, 0) + 1) / 6
                                background: Rectangle {
                                    implicitHeight: 6
                                    color: Theme.surfaceRaisedHover
                                    radius: 3
                                }
                                contentItem: Item {
                                    implicitWidth: 200
                                    implicitHeight: 4
                                    Rectangle {
                                        width: progressStep.visualPosition * parent.width
                                        height: parent.height
                                        radius: 2
                                        color: Theme.red
                                    }
                                }
                            }
                        }
                        Item {
                            width: parent.width * 0.55
                            height: parent.height
                            Label {
                                id: continueTutorialLabel
                                objectName: "ftueTooltipContinueLink"
                                text: "<u>" + qsTr("Continue tutorial") + "</u>"
                                font.family: Theme.fontFamily
                                font.pixelSize: Theme.consoleFontSize
                                font.weight: Font.DemiBold
                                wrapMode: Text.WordWrap
                                rightPadding: 20
                                anchors.right: parent.right
                                anchors.rightMargin: 10
                                color: continueTutorialMouseArea.containsMouse ? Theme.red : Theme.textPrimary
                                MouseArea {
                                    id: continueTutorialMouseArea
                                    anchors.fill: parent
                                    hoverEnabled: true
                                    cursorShape: Qt.PointingHandCursor
                                    onClicked: ftueTooltip.startOrAsk()
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
