import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import morvane

// The game's route preferences, written into the controller as they change.
Popup {
    id: popupAdvConfigs

    readonly property bool areRoutesForTcpConfigurable: GamePageController.supportsTcp
                                                        && GamePageController.routesConfigurable
    readonly property bool areRoutesForUdpConfigurable: GamePageController.supportsUdp
                                                        && GamePageController.routesConfigurable
    readonly property bool singleUdpRoute: GamePageController.numUdpRoutesForUdp
                                           + GamePageController.numTcpRoutesForUdp === 1
    readonly property bool singleTcpRoute: GamePageController.numUdpRoutesForTcp
                                           + GamePageController.numTcpRoutesForTcp === 1
    // While the selectors are reloaded from the controller nothing is capped or written back.
    property bool reloading: false
    // The most the pop-up may take, set by the page from the room under its button: beyond it the
    // rows scroll, so that the pop-up neither covers its button nor moves under the pointer when a
    // single-route warning comes or goes.
    property real maximumHeight: Infinity

    function openClosePopUp() {
        if (opened)
            close()
        else
            open()
    }

    function resetComboBoxValues() {
        reloading = true
        udpRoutesForUdp.countRoutes = GamePageController.numUdpRoutesForUdp
        udpRoutesForTcp.countRoutes = GamePageController.numUdpRoutesForTcp
        tcpRoutesForUdp.countRoutes = GamePageController.numTcpRoutesForUdp
        tcpRoutesForTcp.countRoutes = GamePageController.numTcpRoutesForTcp
        reloading = false
    }

    // Keeps a section at four routes at most, then writes this selector's count.
    function countChanged(selector, sibling, property) {
        if (reloading)
            return
        if (selector.countRoutes + sibling.countRoutes > 4)
            sibling.countRoutes = 4 - selector.countRoutes
        GamePageController[property] = selector.countRoutes
    }

    width: Theme.px(360)
    height: Math.min(contentLayout.height + Theme.px(30), maximumHeight)
    margins: 8
    clip: true
    modal: false
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    enter: null
    exit: null
    background: Rectangle {
        color: Theme.surfaceRaised
        radius: Theme.radiusMedium
    }

    onOpened: forceActiveFocus()
    onClosed: {
        mouseAreaAdvConfig.enabled = false
        resetPreventionTimer.start()
    }

    Flickable {
        id: contentFlickable
        objectName: "advancedSettingsFlickable"
        anchors.fill: parent
        // Into the right padding, where the scroll bar goes, clear of the rows: the route rows stand
        // a little past the content's edge.
        anchors.rightMargin: 1 - popupAdvConfigs.rightPadding
        contentWidth: width
        contentHeight: contentLayout.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        interactive: contentHeight > height
        ScrollBar.vertical: CustomScrollBar {
            anchors.top: contentFlickable.top
            anchors.bottom: contentFlickable.bottom
            anchors.right: contentFlickable.right
            width: popupAdvConfigs.rightPadding / 2
            padding: 1
            mainColor: Theme.line
            hoverColor: Theme.textSecondary
            policy: contentFlickable.interactive ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
        }

        ColumnLayout {
            id: contentLayout
            width: popupAdvConfigs.availableWidth
            spacing: Theme.px(5)

            Repeater {
                // The rows' texts are bound in the rows, not held in the model: a model that a language
                // switch makes again replaces the rows, and the column of a closed pop-up, which is laid
                // out only while it shows, kept the rows it had lost and fell over them at the next
                // change of scale.
                model: [
                    { propName: "preferLocalRoutes" },
                    { propName: "preferIPv6Routes", visibleProp: "ipv6RoutesAvailable" }
                ]
                delegate: Row {
                    id: sectionRow
                    required property var modelData
                    objectName: "option_" + modelData.propName
                    visible: !modelData.visibleProp || !!GamePageController[modelData.visibleProp]
                    Layout.fillWidth: true
                    Layout.preferredHeight: Theme.px(45)
                    spacing: Theme.px(5)

                    ToggleSwitch {
                        id: sectionCheckBox
                        objectName: "optionSwitch"
                        width: 40
                        height: 20
                        isChecked: !!GamePageController[sectionRow.modelData.propName]
                        onCheckedChanged: GamePageController[sectionRow.modelData.propName] = checked
                    }
                    Column {
                        id: sectionText
                        width: sectionRow.width - sectionCheckBox.width - Theme.px(5)
                        OptionText {
                            id: titleOpt
                            width: parent.width
                            text: sectionRow.modelData.propName === "preferLocalRoutes"
                                  ? qsTr("Use local routes first") : qsTr("Prefer IPv6 routes")
                            font.pixelSize: Math.max(Theme.px(16), 12)
                            font.weight: 600 * Theme.scale
                            color: Theme.white
                        }
                        OptionText {
                            id: auxOpt
                            width: parent.width
                            text: sectionRow.modelData.propName === "preferLocalRoutes"
                                  ? qsTr("Morvane will give preference to routes from your location")
                                  : qsTr("Morvane will give preference to IPv6 routes")
                            font.pixelSize: Math.max(Theme.px(16), 12)
                            color: Theme.textDim
                        }
                    }
                }
            }

            RowLayout {
                objectName: "cdnRow"
                visible: GamePageController.downloadFromMorvaneCDNisAvailable
                spacing: 10
                Layout.preferredHeight: visible ? Theme.px(40) : 0
                ToggleSwitch {
                    id: toggleCheckBoxDNS
                    objectName: "toggleCheckBoxDNS"
                    Layout.preferredWidth: 40
                    Layout.preferredHeight: 20
                    Layout.alignment: Qt.AlignTop
                    isChecked: GamePageController.downloadFromMorvaneCDN
                    onCheckedChanged: GamePageController.downloadFromMorvaneCDN = checked
                }
                ColumnLayout {
                    spacing: Theme.px(5)
                    Layout.preferredWidth: contentLayout.width - toggleCheckBoxDNS.width - Theme.px(20)
                    MorvaneText {
                        id: titleDNS
                        textStyle: Theme.textDetail
                        text: qsTr("Download from Morvane CDN")
                        font.weight: Font.DemiBold
                        color: Theme.white
                    }
                    MorvaneText {
                        textStyle: Theme.textDetail
                        text: qsTr("Download from Morvane CDN")
                        color: Theme.textDim
                    }
                }
            }

            RowLayout {
                id: specificServerRow
                objectName: "specificServerRow"
                visible: GamePageController.gameServers.length > 0
                spacing: Theme.px(5)
                Layout.fillWidth: true
                Layout.preferredHeight: visible ? Theme.px(40) : 0
                ToggleSwitch {
                    id: specificServerToggle
                    objectName: "specificServerToggle"
                    Layout.preferredWidth: 40
                    Layout.preferredHeight: 20
                    Layout.alignment: Qt.AlignVCenter
                    isChecked: GamePageController.useSpecificGameServer
                    onCheckedChanged: GamePageController.useSpecificGameServer = checked
                }
                OptionText {
                    id: specificServerTitleOpt
                    text: qsTr("Use specific game server")
                    Layout.fillWidth: true
                    font.pixelSize: Math.max(Theme.px(16), 12)
                    font.weight: 600 * Theme.scale
                    color: Theme.white
                }
            }

            ComboBoxComponent {
                id: comboboxSpecificServer
                objectName: "comboboxSpecificServer"
                visible: specificServerRow.visible
                Layout.fillWidth: true
                model: GamePageController.gameServers
                currentIndex: GamePageController.selectedGameServerIndex
                checkedColor: Theme.surface
                enabled: specificServerToggle.checked
                onCurrentIndexChanged: GamePageController.selectedGameServerIndex = currentIndex
            }

            SectionHeading {
                visible: popupAdvConfigs.areRoutesForUdpConfigurable
                font.pixelSize: Math.max(Theme.px(14), 12)
                Layout.leftMargin: Theme.px(7)
                Layout.topMargin: Theme.px(8)
                Layout.bottomMargin: Theme.px(8)
            }

            RowLayout {
                id: comboboxesUDP
                objectName: "comboboxesUDP"
                visible: popupAdvConfigs.areRoutesForUdpConfigurable
                Layout.leftMargin: Theme.px(7)
                spacing: 10
                ComboboxRoutes {
                    id: tcpRoutesForUdp
                    objectName: "tcpRoutesForUdp"
                    isTCP: true
                    routeTypeName: qsTr("TCP Routes")
                    countRoutes: GamePageController.numTcpRoutesForUdp
                    minRoutes: GamePageController.minTcpRoutesForUdp
                    maxRoutes: GamePageController.maxTcpRoutesForUdp
                    borderColor: popupAdvConfigs.singleUdpRoute ? Theme.cautionBorder : "transparent"
                    onCountRoutesChanged: popupAdvConfigs.countChanged(tcpRoutesForUdp, udpRoutesForUdp, "numTcpRoutesForUdp")
                }
                ComboboxRoutes {
                    id: udpRoutesForUdp
                    objectName: "udpRoutesForUdp"
                    isTCP: false
                    routeTypeName: qsTr("UDP Routes")
                    countRoutes: GamePageController.numUdpRoutesForUdp
                    minRoutes: GamePageController.minUdpRoutesForUdp
                    maxRoutes: GamePageController.maxUdpRoutesForUdp
                    borderColor: popupAdvConfigs.singleUdpRoute ? Theme.cautionBorder : "transparent"
                    onCountRoutesChanged: popupAdvConfigs.countChanged(udpRoutesForUdp, tcpRoutesForUdp, "numUdpRoutesForUdp")
                }
            }

            WarningRoute {
                id: rectangleWarningOneUDPRoute
                objectName: "rectangleWarningOneUDPRoute"
                visible: comboboxesUDP.visible && popupAdvConfigs.singleUdpRoute
                Layout.preferredWidth: comboboxesUDP.width
                Layout.leftMargin: 7
            }

            SectionHeading {
                visible: popupAdvConfigs.areRoutesForTcpConfigurable
                font.pixelSize: Theme.fontSizeBody
                Layout.leftMargin: Theme.px(20)
                Layout.topMargin: Theme.px(20)
            }

            RowLayout {
                id: comboboxesTCP
                objectName: "comboboxesTCP"
                visible: popupAdvConfigs.areRoutesForTcpConfigurable
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: Theme.px(10)
                spacing: 10
                ComboboxRoutes {
                    id: tcpRoutesForTcp
                    objectName: "tcpRoutesForTcp"
                    isTCP: true
                    routeTypeName: qsTr("TCP Routes")
                    countRoutes: GamePageController.numTcpRoutesForTcp
                    minRoutes: GamePageController.minTcpRoutesForTcp
                    maxRoutes: GamePageController.maxTcpRoutesForTcp
                    borderColor: popupAdvConfigs.singleTcpRoute ? Theme.cautionBorder : "transparent"
                    onCountRoutesChanged: popupAdvConfigs.countChanged(tcpRoutesForTcp, udpRoutesForTcp, "numTcpRoutesForTcp")
                }
                ComboboxRoutes {
                    id: udpRoutesForTcp
                    objectName: "udpRoutesForTcp"
                    isTCP: false
                    routeTypeName: qsTr("UDP Routes")
                    countRoutes: GamePageController.numUdpRoutesForTcp
                    minRoutes: GamePageController.minUdpRoutesForTcp
                    maxRoutes: GamePageController.maxUdpRoutesForTcp
                    borderColor: popupAdvConfigs.singleTcpRoute ? Theme.cautionBorder : "transparent"
                    onCountRoutesChanged: popupAdvConfigs.countChanged(udpRoutesForTcp, tcpRoutesForTcp, "numUdpRoutesForTcp")
                }
            }

            WarningRoute {
                id: rectangleWarningOneTCPRoute
                objectName: "rectangleWarningOneTCPRoute"
                visible: comboboxesTCP.visible && popupAdvConfigs.singleTcpRoute
                Layout.fillWidth: true
            }
        }
    }

    component OptionText: Text {
        id: optionText
        elide: Text.ElideRight
        wrapMode: Text.NoWrap
        MouseArea {
            id: optionMouseArea
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
        }
        MorvaneToolTip {
            visible: optionMouseArea.containsMouse
            title: optionText.text
        }
    }

    component SectionHeading: Label {
        text: qsTr("Plexaro® routes")
        font.family: Theme.fontFamily
        font.styleName: "normal"
        color: Theme.white
        Layout.fillWidth: true
    }
}
