import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Layouts
import morvane

// What the tour shows of itself: the frame around the step's element, the step dialog beside it
// and the question before the tour is left. Everything follows the tour's state; every action
// calls the tour.
Item {
    id: stepView

    // The tour engine whose state this shows.
    required property var tour
    // The highlight frame; the tour places it.
    property alias markRectangle: markRectangle
    // The step dialog.
    property alias messageDialog: messageDialog
    // The question before the tour is left.
    property alias exitTutorialConfirmationModal: exitTutorialConfirmationModal

    anchors.fill: parent

    Rectangle {
        id: markRectangle
        objectName: "markRectangle"
        color: "transparent"
        radius: Theme.radiusLarge
        border.width: 1
        border.color: Theme.textPrimary
        visible: !stepView.tour.isPausedByNetworkMap
        z: LayersManager.alertZ
    }

    Dialog {
        id: messageDialog
        objectName: "ftueStepDialog"

        // Where the step's side puts the dialog, before it is kept inside the tour's area. A side
        // without room for it (a frame made wide by a longer translation) gives way to the first
        // side that has room, so that the dialog never lies over what its frame points at.
        readonly property point ruled: {
            var side = stepView.tour.currentStepPosition()
            var s = stepView.tour.computeStepDialogYOffset()
            var f = markRectangle
            var gap = stepView.tour.dialogVerticalSpacing
            var places = {
                "left": Qt.point(f.x - width - 10, f.y + s),
                "right": Qt.point(f.x + f.width + 10, f.y + s),
                "top": Qt.point(f.x, f.y - height - gap + s),
                "bottom": Qt.point(f.x, f.y + f.height + gap + s)
            }
            if (!places.hasOwnProperty(side))
                return Qt.point(f.x, f.y + s)
            var across = side === "left" || side === "right"
            var order = [side, { left: "right", right: "left", top: "bottom", bottom: "top" }[side]]
                        .concat(across ? ["bottom", "top"] : ["left", "right"])
            for (var i = 0; i < order.length; ++i) {
                var p = places[order[i]]
                var alongFits = order[i] === "left" || order[i] === "right"
                                ? p.x >= 0 && p.x + width <= stepView.width
                                : p.y >= 0 && p.y + height <= stepView.height
                if (alongFits)
                    return p
            }
            return places[side]
        }

        width: stepView.tour.computeStepDialogWidth()
        // A frame near an edge would put the dialog past it, out of the user's reach.
        x: Math.max(0, Math.min(ruled.x, stepView.width - width))
        y: Math.max(0, Math.min(ruled.y, stepView.height - height))
        Behavior on x { NumberAnimation { duration: 300; easing.type: Easing.OutCubic } }
        Behavior on y { NumberAnimation { duration: 300; easing.type: Easing.OutCubic } }
        opacity: stepView.tour.isPausedByNetworkMap ? 0 : 1
        enabled: !stepView.tour.isPausedByNetworkMap
        topPadding: 16
        bottomPadding: 18
        leftPadding: 16
        rightPadding: 16
        modal: false
        dim: false
        closePolicy: Popup.NoAutoClose
        background: Rectangle {
            color: Theme.surface
            border.width: 1
            border.color: Theme.surfaceHighlight
            radius: Theme.radiusLarge
        }

        onOpened: stepView.tour.locateCurrentStep()
        onClosed: {
            if (stepView.tour.mainWindow.isTutorialRunning)
                stepView.tour.finishTutorial()
        }

        contentItem: ColumnLayout {
            width: parent ? parent.width : 0
            spacing: 10

            RowLayout {
                Layout.fillWidth: true
                spacing: 10
                MorvaneText {
                    objectName: "ftueStepTitle"
                    Layout.fillWidth: true
                    // Wrapped text asks for no width of its own: the step's base width decides.
                    Layout.preferredWidth: 0
                    textStyle: Theme.textBodyStrong
                    color: Theme.textPrimary
                    text: stepView.tour.currentStepText()
                    wrapMode: Text.WordWrap
                }
                Text {
                    id: closeIconButton
                    objectName: "ftueCloseButton"
                    text: "\uf00d"
                    font: Theme.textIcon
                    color: Theme.textPrimary
                    Layout.alignment: Qt.AlignTop
                    MouseArea {
                        anchors.fill: parent
                        hoverEnabled: true
                        cursorShape: Qt.PointingHandCursor
                        onClicked: {
                            if (stepView.tour.mainWindow.isTutorialRunning)
                                exitTutorialConfirmationModal.open()
                            else
                                stepView.tour.skipTutorial()
                        }
                    }
                }
            }

            FTUETextRenderer {
                objectName: "ftueStepBody"
                Layout.fillWidth: true
                // The body's rows are as wide as the body, which would feed its width back into
                // the dialog's until it reached the widest.
                Layout.preferredWidth: 0
                blocks: stepView.tour.currentStepContent()
            }

            Rectangle {
                Layout.fillWidth: true
                height: 8
                radius: Theme.radiusLarge
                color: Theme.surfaceRaised
                Rectangle {
                    objectName: "ftueProgressFill"
                    width: (stepView.tour.currentIndex + 1) / stepView.tour.items.length * parent.width
                    height: parent.height
                    radius: Theme.radiusLarge
                    color: Theme.redAction
                    Behavior on width { NumberAnimation { duration: 300; easing.type: Easing.OutCubic } }
                }
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: 10
                Button {
                    id: restartButton
                    objectName: "ftueRestartButton"
                    visible: stepView.tour.currentIndex >= 1
                    leftPadding: 10
                    rightPadding: 10
                    topPadding: 6
                    bottomPadding: 6
                    background: Rectangle {
                        radius: Theme.radiusSmall
                        color: restartHoverHandler.hovered ? Theme.surfaceRaised : "transparent"
                    }
                    contentItem: Row {
                        spacing: 6
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: "\ue7ed"
                            font: Theme.textIconSmall
                            color: Theme.textPrimary
                        }
                        MorvaneText {
                            anchors.verticalCenter: parent.verticalCenter
                            textStyle: Theme.textBody
                            color: Theme.textPrimary
                            text: qsTr("Restart tutorial")
                        }
                    }
                    HoverHandler {
                        id: restartHoverHandler
                        cursorShape: Qt.PointingHandCursor
                    }
                    onClicked: stepView.tour.restartTutorial()
                }
                Item { Layout.fillWidth: true }
                RowLayout {
                    spacing: 6
                    visible: stepView.tour.isStepWithAutoNext
                    MorvaneText {
                        objectName: "ftueNextLabel"
                        textStyle: Theme.textLead
                        color: Theme.textPrimary
                        text: qsTr("Next") + " (" + stepView.tour.autoNextRemaining + ")"
                        MouseArea {
                            anchors.fill: parent
                            hoverEnabled: true
                            cursorShape: Qt.PointingHandCursor
                            onClicked: stepView.next()
                        }
                    }
                    Text {
                        objectName: "ftueNextArrow"
                        text: "\uf061"
                        font: Theme.textIconSmall
                        color: Theme.textPrimary
                        MouseArea {
                            anchors.fill: parent
                            hoverEnabled: true
                            cursorShape: Qt.PointingHandCursor
                            onClicked: stepView.next()
                        }
                    }
                }
            }
        }
    }

    ModalComponent {
        id: exitTutorialConfirmationModal
        objectName: "exitTutorialConfirmationModal"
        dialogWidth: 500
        headerText: qsTr("Exit tutorial")
        bodyText: qsTr("If you exit now, your progress won’t be saved.")
        subBodyText: qsTr("Do you want to continue?")
        buttonLeftText: qsTr("Continue tutorial")
        buttonRightText: qsTr("Yes, Exit tutorial")
        isLeftButtonFocused: true
        closePolicy: Popup.NoAutoClose
        onOpenedChanged: stepView.tour.mainWindow.overlay = opened
        onLeftButtonClicked: close()
        onRightButtonClicked: {
            close()
            stepView.tour.skipTutorial()
        }
    }

    function next() {
        tour.countdownTimer.stop()
        tour.stepFiveTimer.stop()
        tour.advanceToStep(tour.currentIndex + 1)
    }
}
