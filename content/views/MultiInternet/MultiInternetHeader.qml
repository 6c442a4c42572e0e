import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import morvane

// The page's title row: the help glyph and, while multi-internet is on, settled and online,
// "Turn off", "Refresh networks" and the advanced settings.
RowLayout {
    id: header

    // The multi-internet page whose state the row shows and whose pop-up it opens.
    required property var page
    readonly property bool actionsShown: page.multiInternetEnabled && !page.isLoadingConnections && page.online

    anchors.left: parent ? parent.left : undefined
    anchors.right: parent ? parent.right : undefined
    height: Theme.px(44)
    spacing: 0

    MorvaneText {
        id: helpIconText
        Layout.alignment: Qt.AlignVCenter
        Layout.leftMargin: Theme.px(10)
        textStyle: Theme.textIcon
        text: "\uf059"
        color: Theme.line
        MouseArea {
            id: toolButtonServerButtonMouseArea
            objectName: "toolButtonServerButtonMouseArea"
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
        }
        MorvaneToolTip {
            title: qsTr("Use more than one connection simultaneously to optimize your applications, preventing interruptions in your sessions.")
            visible: toolButtonServerButtonMouseArea.containsMouse
        }
    }

    Button {
        id: turnOffButton
        objectName: "turnOffButton"
        Layout.leftMargin: Theme.px(24)
        padding: Theme.px(12)
        spacing: Theme.px(8)
        visible: header.actionsShown
        background: Rectangle {
            radius: height / 2
            border.width: 2
            border.color: Theme.powerEdge
            gradient: Gradient {
                orientation: Gradient.Vertical
                GradientStop {
                    position: 0.0
                    color: turnOffButtonMousearea.containsMouse ? Theme.powerShadeHover : Theme.powerShade
                }
                GradientStop {
                    position: 1.0
                    color: turnOffButtonMousearea.containsMouse ? Theme.powerLightHover : Theme.powerLight
                }
            }
        }
        contentItem: Item {
            implicitWidth: turnOffRow.implicitWidth
            implicitHeight: turnOffRow.implicitHeight
            RowLayout {
                id: turnOffRow
                anchors.centerIn: parent
                anchors.margins: 5
                MorvaneText {
                    textStyle: Theme.textCaptionStrong
                    text: qsTr("Turn off")
                    color: Theme.textPrimary
                }
                MorvaneText {
                    textStyle: Theme.textIconSmall
                    text: "\uf011"
                    color: Theme.textPrimary
                }
            }
        }
        MouseArea {
            id: turnOffButtonMousearea
            objectName: "turnOffButtonMousearea"
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: turnOffButton.clicked()
        }
        onClicked: {
            AppController.track("multi_internet_used", { "status": false })
            MultiInternetController.enableMultiInternet = false
        }
    }

    Item { Layout.fillWidth: true }

    Button {
        id: buttonRefreshNetwork
        objectName: "buttonRefreshNetwork"
        Layout.alignment: Qt.AlignRight
        Layout.rightMargin: Theme.px(11)
        visible: header.actionsShown
        padding: 0
        background: Rectangle {
            id: rectangleRefreshNetwork
            implicitWidth: rowContent.implicitWidth + Theme.px(20)
            implicitHeight: Theme.px(44)
            radius: Theme.radiusSmall
            border.width: 1
            border.color: Theme.line
            color: buttonRefreshNetworkMouseArea.containsMouse ? Theme.surfaceRaised : Theme.clear
            Behavior on color { ColorAnimation { duration: 100 } }
            RowLayout {
                id: rowContent
                anchors.centerIn: parent
                spacing: Theme.px(8)
                MorvaneText {
                    Layout.leftMargin: Theme.px(6)
                    textStyle: Theme.textIconSmall
                    text: "\ue630"
                    color: Theme.textPrimary
                }
                MorvaneText {
                    id: refreshNetworkText
                    padding: Theme.px(6)
                    textStyle: Theme.textBodyMedium
                    font.pixelSize: Theme.px(Theme.fontSizeLarge)
                    text: qsTr("Refresh networks")
                    color: Theme.textPrimary
                }
            }
        }
        contentItem: Item {}
        MouseArea {
            id: buttonRefreshNetworkMouseArea
            objectName: "buttonRefreshNetworkMouseArea"
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: {
                header.page.shouldShowRefreshToast = true
                MultiInternetController.restartInterfacesDiscovery()
            }
        }
        MorvaneToolTip {
            title: qsTr("See if any new networks are available.")
            visible: buttonRefreshNetworkMouseArea.containsMouse
        }
    }

    Button {
        id: buttonAdvSettings
        objectName: "buttonAdvSettings"
        Layout.alignment: Qt.AlignRight
        implicitWidth: Theme.px(52)
        implicitHeight: Theme.px(44)
        visible: header.actionsShown
        enabled: header.page.multiInternetListModel.length > 1
        background: Rectangle {
            id: rectangleAdvSettings
            radius: Theme.radiusSmall
            border.width: 1
            border.color: Theme.line
            color: buttonAdvSettingsMouseArea.containsMouse && buttonAdvSettings.enabled ? Theme.surfaceRaised : Theme.clear
            Behavior on color { ColorAnimation { duration: 100 } }
            MorvaneText {
                anchors.centerIn: parent
                textStyle: Theme.textIconSmall
                text: "\uf085"
                color: buttonAdvSettings.enabled ? Theme.textPrimary : Theme.line
            }
        }
        contentItem: Item {}
        MouseArea {
            id: buttonAdvSettingsMouseArea
            objectName: "buttonAdvSettingsMouseArea"
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            enabled: buttonAdvSettings.enabled
            onClicked: header.page.interfacesPopupItem.active = true
        }
        MorvaneToolTip {
            title: qsTr("Advanced settings")
            visible: buttonAdvSettingsMouseArea.containsMouse
        }
    }
}
