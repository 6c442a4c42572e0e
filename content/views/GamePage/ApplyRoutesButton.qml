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
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop {
                    id: stop0
                    position: 0.0
                    color: gradientBorder.edge
                    NumberAnimation on position  {
                        from: -0.5
                        to: 1.0
                        duration: 1000
                        loops: Animation.Infinite
                        running: applyRoutesRoot.movingShown
                    }
                }
                GradientStop {
                    id: stop1
                    position: 0.5
                    color: gradientBorder.middle
                    NumberAnimation on position  {
                        from: -0.5
                        to: 1.5
                        duration: 1000
                        loops: Animation.Infinite
                        running: applyRoutesRoot.movingShown
                    }
                }
                GradientStop {
                    id: stop2
                    position: 1.0
                    color: gradientBorder.edge
                    NumberAnimation on position  {
                        from: 0.0
                        to: 2.0
                        duration: 1000
                        loops: Animation.Infinite
                        running: applyRoutesRoot.movingShown
                    }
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
