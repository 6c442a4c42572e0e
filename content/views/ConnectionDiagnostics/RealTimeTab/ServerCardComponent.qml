pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtCharts
import morvane

// The card of one monitored server: registers the server with the monitor, puts its four
// series on the tab's chart and shows its run's statistics. The cloud server's card picks the
// region; the own server's card shows its probe and can be deleted, and waits for a reply.
Rectangle {
    id: root

    // The entry of page.serverData this card shows.
    required property int itemIndex
    // The diagnostics page: serverData, the indexes, the region list and the error notice.
    required property var page
    // The monitoring tab: its chart, server buttons and row of cards.
    required property var tab
    // The loader that holds the cloud card, keeper of the region in use.
    property var regionHolder: null

    readonly property var entry: page.serverData[itemIndex] || ({})
    readonly property bool isOwn: itemIndex === page.customServerIndex
    readonly property bool isCloud: itemIndex === page.awsServerIndex
    readonly property bool isGateway: entry.server === "gateway"
    readonly property var zeroStats: ({ avgPing: 0, lowestPing: 0, highestPing: 0, packetLossPerc: 0,
                                        avgJitter: 0, minJitter: 0, maxJitter: 0, spikes: 0 })
    property var measuredData: zeroStats
    property var server: null
    property var series: []
    // Whether the server's updates and its unreachability still reach the card.
    property bool followingStats: false
    property bool followingUnreachable: false
    // The gateway card: why its server found no gateway, shown in place of figures it never had
    // until the server answers. The server keeps the reason for the run, so that a card made after
    // its one report (the page opened again) shows it too; a gateway that was found but answers no
    // probe has its losses to show instead.
    readonly property string unreachableReason: isGateway && !answered && server && server.gatewayFailure
                                                ? server.gatewayFailure : ""
    property bool answered: false

    function readStats(s) {
        return { avgPing: s.avgPing, lowestPing: s.minPing, highestPing: s.maxPing,
                 packetLossPerc: s.packetLossPerc, avgJitter: s.avgJitter, minJitter: s.minJitter,
                 maxJitter: s.maxJitter, spikes: Math.max(0, s.spikes) }
    }
    function showContent() {
        serverCardContainer.visible = true
        loadingLogoContainer.visible = false
    }
    function updateServerCardStats(s, rttMeasured) {
        measuredData = readStats(s)
        if (!isOwn) {
            showContent()
            return
        }
        if (rttMeasured) {
            showContent()
            if (entry.visible === false) {
                tab.serversButtonGroup.checkedIndex = itemIndex
                tab.rttChart.showHideSeries(entry.serverName)
                entry.visible = true
                tab.serversButtonRepeater.model = page.serverData
            }
        } else if (entry.visible === false) {
            tab.serversButtonGroup.checkedIndex = 0
            tab.rttChart.showHideSeries(page.serverData[0].serverName)
        }
    }
    function addSeries(type, source, metric, look) {
        const made = tab.rttChart.createSeries(type, entry.serverName, source)
        series.push(made)
        for (const key in look)
            made[key] = look[key]
        made.metric = metric
    }
    function showSeries(index) {
        const e = page.serverData[index]
        const host = index === page.awsServerIndex ? DiagnosticsController.awsEndpoint : e.server
        server = DiagnosticsController.addServer(host, e.pingMethod, index >= page.customServerIndex, e.tcpPort || 0)
        addSeries(ChartView.SeriesTypeArea, server, "latency",
                  { borderWidth: 2, color: e.color, borderColor: e.color, opacity: 0.1 })
        addSeries(ChartView.SeriesTypeLine, server, "latency", { color: e.color, width: 1 })
        addSeries(ChartView.SeriesTypeScatter, server.jitterSource, "jitter",
                  { color: e.color, borderColor: e.color, markerShape: ScatterSeries.MarkerShapeCircle, markerSize: 1 })
        addSeries(ChartView.SeriesTypeScatter, server.packetLossSource, "packetLoss",
                  { markerShape: ScatterSeries.MarkerShapeRectangle, color: e.color, borderColor: e.color,
                    borderWidth: 0, opacity: 1, markerSize: 15 })
        followingStats = true
        server.rttMeasured.connect(onRttMeasured)
        server.packetLossPercChanged.connect(onPacketLossChanged)
        if (isOwn) {
            followingUnreachable = true
            server.unreacheable.connect(onUnreachable)
        }
        onStatsChanged(false)
    }
    function onStatsChanged(measured) {
        if (followingStats && page.serverData)
            updateServerCardStats(server, measured)
    }
    function onRttMeasured() {
        answered = true
        onStatsChanged(true)
    }
    function onPacketLossChanged() { onStatsChanged(false) }
    function onUnreachable() {
        if (!followingUnreachable)
            return
        // A server kept from an earlier run may be down for now: its card stays, without an error at
        // every start, so that the user can still delete it.
        if (DiagnosticsController.isRestored(server.host))
            return
        page.showError(qsTr("Something went wrong!"),
                       qsTr("Unable to add this server. Please try again or contact support."))
        loadingLogoContainer.visible = false
        serverCardContainer.visible = false
        followingStats = false
        followingUnreachable = false
        tab.serversCardLayout.removeCustomServer()
        tab.addServerRectangle.visible = true
    }
    function changeRegion(chosenIndex) {
        const regions = page.amazonServersListModel
        const previous = regions.get(regionHolder.amazonServersCurrentIndex)
        const chosen = regions.get(chosenIndex)
        const endpoint = regions.getAWSEndpoint(chosen.region)
        // A deployment with one host for every region measures the same server after the change
        // of region, which the host cannot move to then.
        const before = regions.getAWSEndpoint(previous.region)
        const moved = DiagnosticsController.changeServerHost(before, endpoint)
        if (!moved && (endpoint !== before || chosenIndex === regionHolder.amazonServersCurrentIndex))
            return
        DiagnosticsController.awsEndpoint = endpoint
        regionHolder.amazonServersCurrentIndex = chosenIndex
        AppController.track("na_real_time_aws_region", { region: chosen.awsServer })
    }

    color: Theme.surface
    radius: Theme.px(Theme.radiusLarge)

    Component.onCompleted: showSeries(itemIndex)
    Component.onDestruction: {
        // The server outlives the card (the controller keeps it for the next page): its signals
        // would otherwise reach a card that is gone.
        if (server) {
            server.rttMeasured.disconnect(onRttMeasured)
            server.packetLossPercChanged.disconnect(onPacketLossChanged)
            if (isOwn)
                server.unreacheable.disconnect(onUnreachable)
        }
        for (let i = 0; i < series.length; ++i)
            tab.rttChart.removeSeries(series[i])
    }
    onVisibleChanged: measuredData = zeroStats

    ColumnLayout {
        id: loadingLogoContainer
        objectName: "cardLoading"
        anchors.centerIn: parent
        Image {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: Theme.px(48)
            Layout.preferredHeight: Theme.px(48)
            source: "qrc:/qt/qml/morvane/content/assets/images/loading-red-circle.png"
            smooth: true
            RotationAnimation on rotation {
                from: 0; to: 360; duration: 4500
                loops: Animation.Infinite
                running: loadingLogoContainer.visible
            }
        }
        MorvaneText {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: Theme.px(15)
            textStyle: Theme.textBodyBold
            font.pixelSize: Theme.px(Theme.fontSizeBody)
            text: qsTr("Loading...")
            color: Theme.textPrimary
        }
    }

    ColumnLayout {
        id: serverCardContainer
        objectName: "cardContent"
        visible: false
        anchors.fill: parent
        anchors.margins: Theme.scale < 1 ? 18 : 24
        spacing: 0

        ServerCardHeader {
            Layout.fillWidth: true
            Layout.bottomMargin: Theme.scale < 1 ? 2 : 12
            card: root
        }
        Item { Layout.fillWidth: true; Layout.preferredHeight: Theme.px(16) }
        ColumnLayout {
            objectName: "cardUnreachable"
            visible: root.unreachableReason !== ""
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: Theme.px(12)
            Image {
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: Theme.px(40)
                Layout.preferredHeight: Theme.px(40)
                fillMode: Image.PreserveAspectFit
                smooth: true
                source: "qrc:/qt/qml/morvane/content/assets/images/icons/iconEmptyState.png"
            }
            MorvaneText {
                objectName: "unreachableReason"
                Layout.fillWidth: true
                textStyle: Theme.textBody
                font.pixelSize: Theme.px(Theme.fontSizeBody)
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                maximumLineCount: 3
                elide: Text.ElideRight
                text: root.unreachableReason
                color: Theme.textSecondary
            }
            Item { Layout.fillHeight: true }
        }
        RowLayout {
            objectName: "cardStats"
            visible: root.unreachableReason === ""
            Layout.fillWidth: true
            Layout.fillHeight: true
            ServerCardStats {
                objectName: "pingStats"
                stats: root.measuredData
                heading: qsTr("Ping")
                rows: [{ display: qsTr("Average"), dataLabel: "avgPing" },
                       { display: qsTr("Lowest"), dataLabel: "lowestPing" },
                       { display: qsTr("Highest"), dataLabel: "highestPing" }]
                footHeading: qsTr("Packet Loss")
                footLabel: qsTr("Rate")
                footValue: qsTr("%1 %").arg(Number(root.measuredData.packetLossPerc).toFixed(2))
            }
            Item { Layout.minimumWidth: Theme.px(40); Layout.fillHeight: true }
            ServerCardStats {
                objectName: "jitterStats"
                stats: root.measuredData
                heading: qsTr("Jitter")
                rows: [{ display: qsTr("Average"), dataLabel: "avgJitter" },
                       { display: qsTr("Lowest"), dataLabel: "minJitter" },
                       { display: qsTr("Highest"), dataLabel: "maxJitter" }]
                footHeading: qsTr("Spikes")
                footLabel: qsTr("Count")
                footValue: String(root.measuredData.spikes)
            }
        }
    }
}
