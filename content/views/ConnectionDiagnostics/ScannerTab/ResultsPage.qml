pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import morvane

// The cards of one scan: the running or just finished one, or a stored report. The page keeps
// which tests the shown scan holds and their results, follows the scanner's signals while a scan
// runs and, while the tab exports, leads with an export header and masks the identity values.
Flow {
    id: rootItem
    objectName: "resultsPage"

    // The diagnostics page, whose scannerTabState, timestamp and isp the page writes.
    property var page: null
    // The tab is exporting the results as a picture.
    property bool isSaving: false

    // Which tests the shown scan holds.
    property bool dnsTest: false
    property bool speedTest: false
    property bool pingTest: false
    property bool mtrTest: false
    // The tests' result objects and whether each is there.
    property var dnsJsonData: undefined
    property var pingJsonData: undefined
    property var speedTestJsonData: undefined
    property var mtrJsonData: undefined
    property bool dnsResultsLoaded: false
    property bool pingResultsLoaded: false
    property bool speedTestResultsLoaded: false
    property bool mtrResultsLoaded: false
    // The stored reports, newest first.
    property var historyData: ScannerController.getHistory().slice().reverse()
    // The report whose title and date the last-result card shows.
    property int resultIndex: 0
    readonly property var selectedHistory: historyData[resultIndex]
    // A scan is in progress.
    property bool scannerRunning: false

    // A card that shares its row with another at the full scale.
    readonly property real halfWidth: Theme.scale < 1 ? width : width * 0.5 - spacing / 2

    // Empties the page; history, index and the running flag stay.
    function clearResults() {
        dnsTest = speedTest = pingTest = mtrTest = false
        dnsJsonData = pingJsonData = speedTestJsonData = mtrJsonData = undefined
        dnsResultsLoaded = pingResultsLoaded = speedTestResultsLoaded = mtrResultsLoaded = false
    }
    function updateHistory() { historyData = ScannerController.getHistory().slice().reverse() }
    // The result of the first record of tests named name; undefined when there is none.
    function extractTest(tests, name) {
        const record = (tests || []).find(function (r) { return r.test === name })
        return record ? record.result : undefined
    }
    function isFailedResult(result) { return !result || Object.keys(result).length === 0 }
    // The newest report whose every record has a result; -1 when there is none.
    function findLastSuccessfulIndex() {
        for (let i = 0; i < historyData.length; ++i) {
            if (!(historyData[i].tests || []).some(function (r) { return rootItem.isFailedResult(r.result) }))
                return i
        }
        return -1
    }
    // Shows the stored report at index.
    function loadHistoryByIndex(index) {
        clearResults()
        const report = historyData[index]
        if (!report || !Array.isArray(report.tests))
            return
        dnsJsonData = extractTest(report.tests, "dns")
        dnsResultsLoaded = dnsTest = dnsJsonData !== undefined
        pingJsonData = extractTest(report.tests, "ping")
        pingResultsLoaded = pingTest = pingJsonData !== undefined
        speedTestJsonData = extractTest(report.tests, "speedtest")
        speedTestResultsLoaded = speedTest = speedTestJsonData !== undefined
        mtrJsonData = extractTest(report.tests, "mtr")
        mtrResultsLoaded = mtrTest = mtrJsonData !== undefined
    }

    spacing: 24

    Component.onCompleted: {
        if (!scannerRunning && historyData.length > 0 && dnsJsonData === undefined && pingJsonData === undefined
                && speedTestJsonData === undefined && mtrJsonData === undefined) {
            const index = findLastSuccessfulIndex()
            loadHistoryByIndex(index >= 0 ? index : resultIndex)
        }
    }
    Component.onDestruction: if (page) page.scannerTabState = "initialPage"

    Connections {
        target: ScannerController
        function onTestDone(test, record) {
            if (!rootItem.scannerRunning || rootItem.isFailedResult(record.result))
                return
            switch (record.test) {
            case "dns": rootItem.dnsJsonData = record.result; rootItem.dnsResultsLoaded = true; break
            case "ping": rootItem.pingJsonData = record.result; rootItem.pingResultsLoaded = true; break
            case "speedtest": rootItem.speedTestJsonData = record.result; rootItem.speedTestResultsLoaded = true; break
            case "mtr": rootItem.mtrJsonData = record.result; rootItem.mtrResultsLoaded = true; break
            }
        }
        // The controller ends the scan before it reports the failure, so finished has run.
        function onErrorOccurred(test, error) {
            rootItem.clearResults()
            rootItem.scannerRunning = false
            if (rootItem.page)
                rootItem.page.scannerTabState = "initialPage"
        }
        function onFinished(report) {
            rootItem.scannerRunning = false
            if (rootItem.page) {
                rootItem.page.timestamp = report.timestamp
                rootItem.page.isp = report.isp
            }
            rootItem.updateHistory()
        }
    }

    Repeater {
        id: exportHeaderLoader
        model: rootItem.isSaving ? 1 : 0
        Rectangle {
            objectName: "exportHeader"
            width: rootItem.width
            height: 86
            radius: Theme.radiusLarge
            color: Theme.surface
            RowLayout {
                anchors.fill: parent
                anchors.margins: 24
                spacing: 16
                MorvaneText {
                    textStyle: Theme.textBodyBold
                    font.pixelSize: Theme.fontSizeExport
                    text: qsTr("Network analyzer")
                    color: Theme.textPrimary
                }
                MorvaneText {
                    textStyle: Theme.textBodyBold
                    font.pixelSize: Theme.fontSizeSubtitle
                    text: qsTr("Connection diagnostic")
                    color: Theme.textDim
                }
                Item { Layout.fillWidth: true }
                Image {
                    Layout.preferredWidth: 136
                    Layout.preferredHeight: 32
                    source: "qrc:/qt/qml/morvane/content/assets/images/diagnostics/logo-morvane.png"
                    fillMode: Image.PreserveAspectFit
                }
            }
        }
    }
    LastResultCard { page: rootItem }
    SpeedCards { page: rootItem }
    ProtocolLatencyCards { page: rootItem }
    MtrStatisticsCard { page: rootItem }
    DnsServerStatusCard { page: rootItem }
}
