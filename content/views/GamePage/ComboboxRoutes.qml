import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import morvane

// A stepper for how many relay routes of one kind carry a game's traffic, kept within bounds.
ColumnLayout {
    id: comboRoutes

    property string routeTypeName: ""
    property string borderColor: "transparent"
    property int countRoutes: 0
    required property int minRoutes
    required property int maxRoutes
    property bool isTCP: false

    function stepUp() {
        if (countRoutes < maxRoutes)
            countRoutes = countRoutes + 1
    }
    function stepDown() {
        if (countRoutes > minRoutes)
            countRoutes = countRoutes - 1
    }

    Label {
        id: routesLabel
        text: comboRoutes.routeTypeName
        font.pixelSize: Theme.px(14)
        color: Theme.white

        Text {
            id: helpIconTextButton
            x: routesLabel.contentWidth + 10
            anchors.verticalCenter: parent.verticalCenter
            text: "\uf059"
            font.family: Theme.iconFont
            font.pixelSize: Math.max(Theme.px(14), 12)
            color: Theme.textPrimary
            MouseArea {
                id: mouseAreaHelpIconTextButton
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
            }
            MorvaneToolTip {
                objectName: "routesHelpToolTip"
                visible: mouseAreaHelpIconTextButton.containsMouse
                title: comboRoutes.isTCP ? qsTr("TCP Protocol") : qsTr("UDP Protocol")
                description: comboRoutes.isTCP
                             ? qsTr("The connection-oriented protocol provides reliable communication with many features.")
                             : qsTr("Connectionless real-time transport protocol offers faster communication process but poor reliability.")
            }
        }
    }

    Rectangle {
        objectName: "valueBox"
        Layout.preferredWidth: Theme.px(155)
        Layout.preferredHeight: Theme.px(45)
        color: Theme.surface
        radius: Theme.radiusMedium
        border.width: 1
        border.color: comboRoutes.borderColor

        MorvaneText {
            id: valueText
            objectName: "valueText"
            textStyle: Theme.textBody
            x: 10
            anchors.verticalCenter: parent.verticalCenter
            text: comboRoutes.countRoutes
            color: Theme.textPrimary
        }

        Item {
            anchors.right: parent.right
            anchors.rightMargin: 20
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 20
            width: upArrow.width

            Text {
                id: upArrow
                objectName: "upArrow"
                anchors.verticalCenter: parent.verticalCenter
                text: "\uf2ec"
                font.family: Theme.iconFont
                font.pixelSize: Theme.px(8)
                color: Theme.textPrimary
                MouseArea {
                    anchors.fill: parent
                    anchors.margins: -3
                    cursorShape: Qt.PointingHandCursor
                    onClicked: comboRoutes.stepUp()
                }
            }
            Text {
                id: downArrow
                objectName: "downArrow"
                anchors.top: upArrow.bottom
                anchors.topMargin: 8
                text: "\uf2ec"
                rotation: 180
                font.family: Theme.iconFont
                font.pixelSize: Math.max(Theme.px(8), 6)
                color: Theme.textPrimary
                MouseArea {
                    anchors.fill: parent
                    anchors.margins: -3
                    cursorShape: Qt.PointingHandCursor
                    onClicked: comboRoutes.stepDown()
                }
            }
        }
    }
}
