import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import morvane

// The real-time monitor: the switch of the diagnostics controller's monitor, the chart of one
// server at a time, the monitored servers' cards and the own server's slot. The monitor's
// state is the controller's, so a tab made later shows what runs already.
ColumnLayout {
    id: realTimeMonitoringTab

    // The diagnostics page: serverData, the indexes, findServer, the region list, the log's
    // loader and the error notice.
    required property var page
    // Whether the machine is online; without it only the offline card shows.
    property bool hasInternet: true

    readonly property alias serverMonitoringSwitch: serverMonitoringSwitch
    readonly property alias metricsComboBox: metricsComboBox
    readonly property alias timeframeComboBox: timeframeComboBox
    readonly property alias rttChart: rttChart
    readonly property alias serversButtonGroup: serversButtonGroup
    readonly property alias serversButtonRepeater: chartCaption.repeater
    readonly property alias serversCardLayout: serversCardLayout
    readonly property alias userServerCardLoader: userServerCardLoader
    readonly property alias cloudCardLoader: cloudCardLoader
    readonly property alias addServerSlot: addServerSlot
    readonly property alias addServerRectangle: addServerSlot.tile
    readonly property alias addServerDataRectangle: addServerSlot.form

    // Opens the monitor's log.
    signal logsRequested()

    spacing: hasInternet ? 24 : 0

    Rectangle {
        objectName: "monitoringCard"
        Layout.fillWidth: true
        // The chart's axes need room of their own, which the compact scale would take from them.
        Layout.preferredHeight: serverMonitoringSwitch.checked ? Math.max(Theme.px(285), 250) : Theme.px(92)
        visible: realTimeMonitoringTab.hasInternet
        color: Theme.surface
        radius: Theme.radiusLarge
        ColumnLayout {
            anchors.fill: parent
            anchors.margins: 24
            spacing: 0
            RowLayout {
                Layout.fillWidth: true
                Layout.minimumHeight: Theme.px(44)
                Layout.maximumHeight: Theme.px(44)
                spacing: 0
                MorvaneText {
                    Layout.rightMargin: Theme.px(16)
                    textStyle: Theme.textTitle
                    font.pixelSize: Theme.px(Theme.fontSizeSubtitle)
                    text: qsTr("Server Monitoring")
                    color: Theme.textPrimary
                }
                ToggleSwitch {
                    id: serverMonitoringSwitch
                    objectName: "serverMonitoringSwitch"
                    Layout.preferredHeight: Theme.px(20)
                    Layout.minimumWidth: Theme.px(36)
                    checked: DiagnosticsController.enabled
                    onChange: realTimeMonitoringTab.switchChanged()
                }
                Item { Layout.preferredWidth: Theme.px(8); Layout.fillHeight: true }
                MorvaneText {
                    objectName: "serverMonitoringInfo"
                    textStyle: Theme.textIconLarge
                    font.pixelSize: Theme.px(Theme.fontSizeSubtitle)
                    text: "\uf059"
                    color: infoHover.hovered ? Theme.textPrimary : Theme.line
                    HoverHandler { id: infoHover; cursorShape: Qt.PointingHandCursor }
                    MorvaneToolTip {
                        title: qsTr("Follow the ping variation of your connection in real time.")
                        visible: infoHover.hovered
                    }
                }
                MorvaneText {
                    id: ipAddressLabel
                    Layout.leftMargin: Theme.px(32)
                    // The space between the label and the address, kept out of the text: a
                    // right-to-left label puts its trailing space on its far side.
                    Layout.rightMargin: ipAddressLabelMetrics.advanceWidth(" ")
                    Layout.alignment: Qt.AlignCenter
                    textStyle: Theme.textBodyMedium
                    font.pixelSize: Theme.px(Theme.fontSizeBody)
                    text: qsTr("IP address ").trim()
                    color: Theme.textSecondary
                    FontMetrics {
                        id: ipAddressLabelMetrics
                        font: ipAddressLabel.font
                    }
                }
                MorvaneText {
                    objectName: "ipAddressValue"
                    Layout.fillWidth: true
                    textStyle: Theme.textBodyMedium
                    font.pixelSize: Theme.px(Theme.fontSizeBody)
                    text: ProfileController.ipAddress
                    color: Theme.textPrimary
                    wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                }
                Item { Layout.fillWidth: true; Layout.fillHeight: true }
                MonitorOutlineButton {
                    id: viewLogsButton
                    objectName: "viewLogsButton"
                    Layout.rightMargin: Theme.px(16)
                    Layout.fillHeight: true
                    Layout.preferredWidth: labelWidth + Theme.px(28)
                    enabled: serverMonitoringSwitch.checked
                    label: qsTr("View logs")
                    labelWeight: Font.Bold
                    onClicked: {
                        AppController.track("na_real_time_logs")
                        realTimeMonitoringTab.logsRequested()
                    }
                }
                Rectangle {
                    Layout.rightMargin: Theme.px(16)
                    Layout.preferredWidth: 1
                    Layout.preferredHeight: Theme.px(22)
                    color: Theme.surfaceHighlight
                }
                CustomComboboxChart {
                    id: metricsComboBox
                    objectName: "metricsComboBox"
                    Layout.fillHeight: true
                    Layout.preferredWidth: comboBoxWidth
                    enabled: serverMonitoringSwitch.checked
                    model: [{ label: qsTr("All metrics"), value: "all" }, { label: qsTr("Jitter"), value: "jitter" },
                            { label: qsTr("Latency"), value: "latency" }, { label: qsTr("Packet loss"), value: "packetLoss" }]
                    onActivated: {
                        rttChart.showHideSeries(realTimeMonitoringTab.selectedName(), currentValue)
                        AppController.track("na_real_time_select_metrics", { metric: currentValue })
                    }
                }
                CustomComboboxChart {
                    id: timeframeComboBox
                    objectName: "timeframeComboBox"
                    Layout.leftMargin: Theme.px(16)
                    Layout.fillHeight: true
                    Layout.preferredWidth: comboBoxWidth
                    enabled: serverMonitoringSwitch.checked
                    model: [{ label: qsTr("1 min"), value: 1 }, { label: qsTr("5 min"), value: 5 },
                            { label: qsTr("15 min"), value: 15 }, { label: qsTr("30 min"), value: 30 }]
                    onCurrentValueChanged: if (currentValue !== undefined) rttChart.setTimeframe(currentValue)
                }
            }
            RttChart {
                id: rttChart
                objectName: "rttChart"
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.bottomMargin: -10
                visible: serverMonitoringSwitch.checked
            }
            // In an item of its own, as the row of cards: laid out by the column, the caption's row
            // is not laid out again when its server buttons are made anew.
            Item {
                Layout.fillWidth: true
                Layout.minimumHeight: Theme.px(28)
                Layout.maximumHeight: Theme.px(28)
                visible: serverMonitoringSwitch.checked
                ChartCaption {
                    id: chartCaption
                    objectName: "chartCaption"
                    anchors.fill: parent
                    page: realTimeMonitoringTab.page
                    tab: realTimeMonitoringTab
                }
            }
        }
    }

    Rectangle {
        objectName: "monitoringDisabledPanel"
        Layout.fillWidth: true
        Layout.preferredHeight: Theme.scale < 1 ? 431 * 0.66 : 431
        visible: !serverMonitoringSwitch.checked && realTimeMonitoringTab.hasInternet
        color: Theme.surface
        radius: Theme.radiusLarge
        EmptyStateComponent {
            id: emptyStateRealTime
            objectName: "emptyStateRealTime"
            anchors.centerIn: parent
            iconSource: "\uf8da"
            noResultText: qsTr("Monitoring disabled")
            textNotFound: qsTr("Measure your connection without Morvane. Data will appear.")
            auxTextNotFound: qsTr("View servers ping tracking? <a href=\"#\"> Enable</a>")
            onLinkActivatedAction: {
                serverMonitoringSwitch.checked = true
                DiagnosticsController.enabled = serverMonitoringSwitch.checked
                AppController.track("na_real_time_server_monitor_toggle", { enabled: true })
            }
        }
    }

    Loader {
        id: offlineLoader
        objectName: "offlineLoader"
        Layout.alignment: Qt.AlignCenter
        Layout.preferredHeight: Theme.px(450)
        Layout.fillWidth: true
        active: !realTimeMonitoringTab.hasInternet
        visible: active
        sourceComponent: Item {
            OfflineCardSurface {
                anchors.centerIn: parent
                width: Theme.px(380)
                height: Theme.px(480)
                OfflineAnimation {
                    imageWidth: 251
                    imageHeight: 214
                    textWidth: parent.width
                }
            }
        }
    }

    // The row stands in an item of its own: a row laid out by the column around it is not laid
    // out again when its cards come and go (Qt 6.4), so the own card would never get its place.
    Item {
        objectName: "serversCardRow"
        Layout.preferredHeight: Theme.px(236)
        Layout.fillWidth: true
        visible: serverMonitoringSwitch.checked && realTimeMonitoringTab.hasInternet

        RowLayout {
            id: serversCardLayout
            objectName: "serversCardLayout"
            anchors.fill: parent
            spacing: 10

            // Takes the user's own server off the monitor, the list and the chart; forget: the user
            // deletes it, so it is not kept for the next run either.
            function removeCustomServer(forget) {
                const page = realTimeMonitoringTab.page
                if (page.serverData.length !== page.customServerIndex + 1)
                    return
                addServerSlot.tile.visible = true
                userServerCardLoader.active = false
                DiagnosticsController.removeServer(page.serverData[page.customServerIndex].serverName, !!forget)
                page.serverData.pop()
                serversButtonGroup.checkedIndex = 0
                serversButtonRepeater.model = page.serverData
                rttChart.showHideSeries(page.serverData[0].serverName)
            }

            Component.onCompleted: rttChart.showHideSeries(realTimeMonitoringTab.page.serverData[0].serverName)

            // The Internet and gateway cards; each card's entry carries the tab, since a delegate sees
            // nothing of this file's scope.
            Repeater {
                model: [{ index: 0, tab: realTimeMonitoringTab }, { index: 1, tab: realTimeMonitoringTab }]
                ServerCardComponent {
                    required property var modelData
                    objectName: "serverCard" + modelData.index
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    itemIndex: modelData.index
                    page: modelData.tab.page
                    tab: modelData.tab
                }
            }
            Loader {
                id: cloudCardLoader
                objectName: "cloudCardLoader"
                property int amazonServersCurrentIndex: 0
                Layout.fillWidth: true
                Layout.fillHeight: true
                active: false
                visible: active
                // Its card's properties come from here, since a loaded component sees nothing of this
                // file's scope.
                function cardProperties() {
                    return { objectName: "serverCard2", itemIndex: realTimeMonitoringTab.page.awsServerIndex,
                             page: realTimeMonitoringTab.page, tab: realTimeMonitoringTab, regionHolder: cloudCardLoader }
                }
                // Its series join a chart that already shows one server: keep showing that one.
                onLoaded: rttChart.showHideSeries(realTimeMonitoringTab.selectedName())
                // The region is settled before the card exists, so the card registers it.
                Component.onCompleted: {
                    const regions = realTimeMonitoringTab.page.amazonServersListModel
                    const stored = DiagnosticsController.awsEndpoint
                    const index = stored !== "" ? regions.findIndexByEndpoint(stored) : -1
                    if (index >= 0)
                        amazonServersCurrentIndex = index
                    else
                        DiagnosticsController.awsEndpoint = regions.getAWSEndpoint(regions.get(0).region)
                    setSource("ServerCardComponent.qml", cardProperties())
                    active = true
                }
            }
            Loader {
                id: userServerCardLoader
                objectName: "userServerCardLoader"
                Layout.fillWidth: true
                Layout.fillHeight: true
                active: false
                visible: active
                // An own server kept from an earlier run gets its card at once.
                Component.onCompleted: {
                    // Made with these whenever the loader turns active.
                    setSource("ServerCardComponent.qml",
                              { objectName: "serverCard3", itemIndex: realTimeMonitoringTab.page.customServerIndex,
                                page: realTimeMonitoringTab.page, tab: realTimeMonitoringTab })
                    const page = realTimeMonitoringTab.page
                    const servers = DiagnosticsController.getServers()
                    for (let i = 0; i < servers.length; ++i) {
                        const host = servers[i].host
                        if (page.findServer(host) !== undefined)
                            continue
                        addServerSlot.tile.visible = false
                        addServerSlot.form.visible = false
                        page.serverData.push({ serverName: host, color: Theme.monitorOwn,
                                               server: host, pingMethod: servers[i].pingMethod, visible: true })
                        serversButtonRepeater.model = page.serverData
                        active = true
                        return
                    }
                }
            }
            AddServerSlot {
                id: addServerSlot
                page: realTimeMonitoringTab.page
                tab: realTimeMonitoringTab
            }
        }
    }

    function selectedName() { return page.serverData[serversButtonGroup.checkedIndex].serverName }
    function switchChanged() {
        DiagnosticsController.enabled = serverMonitoringSwitch.checked
        if (!serverMonitoringSwitch.checked) {
            metricsComboBox.currentIndex = 0
            rttChart.showHideSeries("")
        } else {
            rttChart.showHideSeries(selectedName(), "all")
        }
        AppController.track("na_real_time_server_monitor_toggle", { enabled: serverMonitoringSwitch.checked })
    }

    // The selected server: the index in serverData whose series the chart shows.
    ButtonGroup {
        id: serversButtonGroup
        property int checkedIndex: 0
        exclusive: true
    }
}
