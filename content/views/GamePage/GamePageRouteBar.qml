import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import morvane

// The game page's route bar: the route choice, which opens region selection, and the
// login redirection, re-optimisation and advanced settings.
RowLayout {
    id: secondLineHeader
    // The window, as the shell gives every part of it: the only read of the document that loads
    // it, which the linter cannot see from here.
    readonly property var shell: main // qmllint disable unqualified
    // The game page the bar belongs to: the game, its route and the tour's events.
    required property var page
    objectName: "secondLineHeader"

    property alias popupAdvConfigs: popupAdvConfigs
    readonly property bool badgeShown: !secondLineHeader.shell.isTutorialRunning && !!secondLineHeader.page.diagramVisible
                                       && (GamePageController.automaticFs || GamePageController.communityServerId > 0)

    Layout.fillWidth: true
    Layout.preferredHeight: 44
    spacing: 16

    Button {
        id: routeSelection
        objectName: "step2"
        Layout.preferredHeight: 44
        // From what each part asks for, not from the widths the row last gave them: those lag a
        // change of the text, and a longer text would stay cut to the old one's width.
        Layout.preferredWidth: routeSelectionIcon.implicitWidth + routesConfigLabelText.shownWidth
                               + (automaticRectangleLabel.visible ? automaticRectangleLabel.implicitWidth : 0)
                               + (serverUnavailableImage.visible ? serverUnavailableImage.Layout.preferredWidth : 0) + 48
        Layout.alignment: Qt.AlignVCenter
        hoverEnabled: true
        padding: 0
        background: Rectangle {
            radius: Theme.radiusSmall
            color: routeSelection.hovered ? Theme.surfaceRaisedHover : Theme.surfaceRaised
        }
        contentItem: Item {
            RowLayout {
                id: routeSelectionContent
                anchors.fill: parent
                anchors.leftMargin: 14
                anchors.rightMargin: 14
                spacing: 8

                MorvaneText {
                    id: routeSelectionIcon
                    textStyle: Theme.textIconSmall
                    text: "\uf0ac"
                    color: Theme.textPrimary
                }
                MorvaneText {
                    id: routesConfigLabelText
                    objectName: "routesConfigLabelText"
                    textStyle: Theme.textBodyBold
                    // Route names come from the service: never read as markup.
                    property var secondLineElemSum: redirectLoginText.width + optimizeroutesButton.width
                                                    + advancedConfigurationsButton.width
                    readonly property real maximumWidth: Theme.scale < 1 && secondLineElemSum > 530
                                                         ? (automaticRectangleLabel.visible ? 77 : 150) : Infinity
                    readonly property real shownWidth: Math.min(implicitWidth, maximumWidth)
                    text: secondLineHeader.page.routeText
                    textFormat: Text.PlainText
                    color: Theme.textPrimary
                    elide: Text.ElideRight
                    Layout.preferredWidth: shownWidth
                    Layout.maximumWidth: shownWidth
                }
                Rectangle {
                    id: automaticRectangleLabel
                    objectName: "automaticRectangleLabel"
                    visible: secondLineHeader.badgeShown
                    implicitWidth: automaticLabel.implicitWidth + 12
                    implicitHeight: 26
                    Layout.preferredWidth: implicitWidth
                    Layout.preferredHeight: 26
                    radius: 5
                    color: Theme.surfaceDeepest
                    Label {
                        id: automaticLabel
                        objectName: "automaticLabel"
                        anchors.centerIn: parent
                        text: GamePageController.communityServerId > 0 ? qsTr("Community") : qsTr("Automatic")
                        font.family: Theme.fontFamily
                        font.bold: true
                        font.pixelSize: Theme.fontSizeSmall
                        color: Theme.textPrimary
                    }
                }
                Image {
                    id: serverUnavailableImage
                    objectName: "serverUnavailableImage"
                    visible: GamePageController.serverUnavailable
                    Layout.preferredWidth: 20
                    Layout.preferredHeight: 20
                    sourceSize.width: 20
                    sourceSize.height: 20
                    source: "qrc:/qt/qml/morvane/content/assets/images/serverUnavailableIcon.svg"
                }
            }
        }
        HoverHandler {
            id: routeSelectionHoverHandler
            cursorShape: Qt.PointingHandCursor
        }
        MorvaneToolTip {
            objectName: "routeToolTip"
            visible: routeSelectionHoverHandler.hovered
                     && (routesConfigLabelText.truncated || GamePageController.serverUnavailable)
            title: GamePageController.serverUnavailable ? qsTr("Choose another server") : routesConfigLabelText.text
            titleFormat: Text.PlainText
        }
        onClicked: {
            if (secondLineHeader.shell.isTutorialRunning)
                secondLineHeader.page.ftueEvent({ type: "routeSelectionClicked" })
            pagesLoader.open(Pages.regionSelection,
                             { appId: secondLineHeader.page.appId, gameName: secondLineHeader.page.gameName,
                               gameIcon: secondLineHeader.page.gameIcon, category: secondLineHeader.page.category })
        }
    }

    Item { Layout.fillWidth: true }

    RowLayout {
        objectName: "step5"
        Layout.fillWidth: true
        Layout.fillHeight: true
        spacing: 16

        ToggleSwitch {
            id: toggleButton
            objectName: "redirectLoginSwitch"
            visible: GamePageController.proxifyLauncherAvailable || secondLineHeader.shell.isTutorialRunning
            enabled: !secondLineHeader.shell.isTutorialRunning
            isChecked: GamePageController.proxifyLauncher
            Layout.preferredWidth: 40
            Layout.preferredHeight: 20
            Layout.rightMargin: -6
            onCheckedChanged: GamePageController.proxifyLauncher = checked
        }
        MorvaneText {
            id: redirectLoginText
            visible: toggleButton.visible
            text: qsTr("Redirect login")
            textStyle: Theme.textBodyBold
            color: Theme.textPrimary
        }
        MenuSeparatorCustom {
            visible: toggleButton.visible
            Layout.preferredWidth: 1
            Layout.preferredHeight: 20
        }

        MorvaneButton {
            id: optimizeroutesButton
            objectName: "optimizeroutesButton"
            kind: MorvaneButton.Outline
            Layout.preferredHeight: 44
            Layout.preferredWidth: optimizeContent.implicitWidth + 28
            enabled: !secondLineHeader.shell.isTutorialRunning && !!secondLineHeader.page.diagramVisible && !GamePageController.serverUnavailable
            opacity: enabled ? 1 : 0.5
            hoverColor: Theme.line
            fade: 100
            contentItem: Item {
                Row {
                    id: optimizeContent
                    anchors.centerIn: parent
                    spacing: 8
                    Image {
                        width: 24
                        height: 24
                        sourceSize.width: 24
                        sourceSize.height: 24
                        source: "qrc:/qt/qml/morvane/content/assets/images/icons/arrows-rotate-gear.svg"
                        opacity: optimizeroutesButton.enabled ? 1 : 0.4
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTr("Re-optimize")
                        font.family: Theme.fontFamily
                        font.bold: true
                        font.pixelSize: Theme.fontSizeBody
                        font.weight: 600
                        color: optimizeroutesButton.enabled ? Theme.textPrimary : Theme.line
                    }
                }
            }
            onClicked: dialogOptimize.open()
        }

        Rectangle {
            id: advancedConfigurationsButton
            objectName: "advancedConfigurationsButton"
            // A flag of its own, so the group keeps its hover during the tour.
            property bool enabled: !secondLineHeader.shell.isTutorialRunning
            implicitWidth: rowAdvancedCongigurations.implicitWidth + 28
            Layout.preferredHeight: 44
            Layout.preferredWidth: implicitWidth
            Layout.alignment: Qt.AlignRight | Qt.AlignTop
            radius: Theme.radiusSmall
            border.width: 1
            border.color: Theme.line
            opacity: enabled ? 1 : 0.5
            color: enabled && mouseAreaAdvConfig.containsMouse ? Theme.line : "transparent"
            Behavior on color { ColorAnimation { duration: 100 } }

            Row {
                id: rowAdvancedCongigurations
                anchors.fill: parent
                anchors.leftMargin: 14
                anchors.rightMargin: 14
                anchors.topMargin: 12
                anchors.bottomMargin: 12
                spacing: 16
                MorvaneText {
                    textStyle: Theme.textIconSmall
                    text: "\uf085"
                    color: advancedConfigurationsButton.enabled ? Theme.textPrimary : Theme.line
                }
                MorvaneText {
                    textStyle: Theme.textBodyBold
                    text: qsTr("Advanced settings")
                    color: advancedConfigurationsButton.enabled ? Theme.textPrimary : Theme.line
                }
            }

            MouseArea {
                id: mouseAreaAdvConfig
                objectName: "mouseAreaAdvConfig"
                anchors.fill: parent
                hoverEnabled: true
                enabled: advancedConfigurationsButton.enabled
                cursorShape: advancedConfigurationsButton.enabled ? Qt.PointingHandCursor : Qt.ForbiddenCursor
                onClicked: if (advancedConfigurationsButton.enabled) popupAdvConfigs.openClosePopUp()
            }

            AdvancedConfigurationPopUp {
                id: popupAdvConfigs
                objectName: "popupAdvConfigs"
                x: advancedConfigurationsButton.width - width
                y: advancedConfigurationsButton.height + Theme.px(5)
                // Under the button, down to the window's margin: in the compact window the rows
                // scroll there rather than push the pop-up up over its button.
                maximumHeight: advancedConfigurationsButton.Window.height - margins
                               - advancedConfigurationsButton.mapToItem(null, 0, y).y

                Timer {
                    id: resetPreventionTimer
                    interval: 50
                    repeat: false
                    onTriggered: {
                        mouseAreaAdvConfig.enabled = true
                        stop()
                    }
                }
            }
        }

        HoverHandler {
            id: tooltipHoverHandler
            enabled: secondLineHeader.shell.isTutorialRunning
            cursorShape: Qt.ForbiddenCursor
        }
        MorvaneToolTip {
            visible: secondLineHeader.shell.isTutorialRunning && tooltipHoverHandler.hovered
            title: qsTr("Feel free to check out these options later. Click next to proceed.")
        }
    }

    ModalComponent {
        id: dialogOptimize
        objectName: "dialogOptimize"
        width: 500
        headerText: qsTr("Re-optimize all routes")
        bodyText: qsTr("Do you really want to optimize all routes again? This action may take a few seconds.")
        buttonLeftText: qsTr("Cancel")
        buttonRightText: qsTr("Yes, re-optimize")
        onOpenedChanged: secondLineHeader.shell.followDialog(opened)
        onLeftButtonClicked: close()
        onRightButtonClicked: {
            secondLineHeader.page.isOptimizeRoutesNetworkMap = true
            GamePageController.optimizeRoutes()
            close()
        }
    }
}
