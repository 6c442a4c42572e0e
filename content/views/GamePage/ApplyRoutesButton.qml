import QtQuick
import QtQuick.Controls.Basic
import morvane

// "Apply routes": red, with a moving gradient border while there is a route choice to apply.
// The hover is watched outside the button so that its tooltip shows while it is disabled.
Item {
    id: applyRoutesRoot
    objectName: "step6"

    property bool moving: false
    readonly property bool movingShown: moving && onScreen.shown
    property bool applyEnabled: true
    signal clicked

    implicitHeight: 44
    implicitWidth: applyRoutesButton.implicitWidth

    OnScreen { id: onScreen; item: applyRoutesRoot }

    Button {
        id: applyRoutesButton
        objectName: "applyRoutesButton"
        anchors.fill: parent
        enabled: applyRoutesRoot.applyEnabled
        implicitHeight: 44
        implicitWidth: applyRouteIconButton.implicitWidth + applyRouteToolButtonText.implicitWidth + 36
        hoverEnabled: true
        onClicked: applyRoutesRoot.clicked()

        contentItem: Item {
            Text {
                id: applyRouteIconButton
                x: 15 - applyRoutesButton.leftPadding
                anchors.verticalCenter: parent.verticalCenter
                text: "\uf04b"
                font.family: Theme.iconFont
                font.pixelSize: Theme.fontSizeBody
                font.weight: 500
                color: Theme.textPrimary
                opacity: applyRoutesButton.enabled ? 1 : 0.4
                HoverHandler {
                    cursorShape: Qt.PointingHandCursor
                }
            }
            MorvaneText {
                id: applyRouteToolButtonText
                textStyle: Theme.textBodyMedium
                anchors.left: applyRouteIconButton.right
                anchors.leftMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Apply routes")
                color: Theme.textPrimary
                opacity: applyRoutesButton.enabled ? 1 : 0.4
            }
        }

        background: Rectangle {
            id: gradientBorder
            objectName: "gradientBorder"
            radius: Theme.radiusSmall
            readonly property color edge: applyRoutesButton.enabled ? Theme.applyEdge : Theme.surfaceHighlight
            readonly property color middle: applyRoutesButton.enabled ? Theme.applyMiddle : Theme.surfaceHighlight
            // One pass a second, the three stops following its phase: the first from -0.5 to 1.0,
            // the second from -0.5 to 1.5, the third from 0.0 to 2.0. Stepped by a timer at
            // Theme.decorativeStepsPerSecond, by the time that really passed, rather than drawn
            // every frame the window could draw.
            readonly property int passMs: 1000
            property real phase: 0
            property double lastStep: 0
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop {
                    position: applyRoutesRoot.moving ? -0.5 + 1.5 * gradientBorder.phase : 0.0
                    color: gradientBorder.edge
                }
                GradientStop {
                    position: applyRoutesRoot.moving ? -0.5 + 2 * gradientBorder.phase : 0.5
                    color: gradientBorder.middle
                }
                GradientStop {
                    position: applyRoutesRoot.moving ? 2 * gradientBorder.phase : 1.0
                    color: gradientBorder.edge
                }
            }
            Timer {
                id: borderSteps
                objectName: "borderSteps"
                interval: Math.round(1000 / Theme.decorativeStepsPerSecond)
                repeat: true
                // A disabled button's stops are all of one colour: moving them would draw the
                // same picture every step.
                running: applyRoutesRoot.movingShown && !Qt.colorEqual(gradientBorder.edge, gradientBorder.middle)
                onRunningChanged: gradientBorder.lastStep = Date.now()
                onTriggered: {
                    const now = Date.now()
                    // A step late by more than a pass (a busy machine) moves on by one step only.
                    const passed = now - gradientBorder.lastStep
                    const step = passed > gradientBorder.passMs ? interval : passed
                    gradientBorder.lastStep = now
                    gradientBorder.phase = (gradientBorder.phase + step / gradientBorder.passMs) % 1
                }
            }

            Rectangle {
                id: innerRectGradient
                objectName: "innerRectGradient"
                anchors.centerIn: parent
                border.width: 0
                width: applyRoutesRoot.moving ? parent.width - 4 : parent.width
                height: applyRoutesRoot.moving ? parent.height - 4 : parent.height
                radius: gradientBorder.radius - 1
                color: !applyRoutesButton.enabled ? Theme.surfaceHighlight : applyRoutesButtonHoverHandler.hovered ? Theme.red : Theme.redAction
                Behavior on color  {
                    ColorAnimation {
                        duration: 100
                    }
                }
            }
        }
    }

    HoverHandler {
        id: applyRoutesButtonHoverHandler
        cursorShape: Qt.PointingHandCursor
    }

    MorvaneToolTip {
        objectName: "applyRoutesToolTip"
        title: qsTr("Choose a region or server first.")
        visible: applyRoutesButtonHoverHandler.hovered && !applyRoutesButton.enabled
    }
}
