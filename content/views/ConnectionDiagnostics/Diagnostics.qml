import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import morvane
import "RealTimeTab"
import "Onboarding"
import "ScannerTab"

// The Network Analyzer: the scanner, the real-time monitor and the game ping check as tabs,
// the monitored servers they share, the pop-ups they open on demand and the page's tour.
Morvane_Page {
    id: diagnosticsPage
    objectName: "diagnosticsPage"

    property string scannerTabState: "initialPage"
    property bool dnsTest: false
    property bool speedTest: false
    property bool pingTest: false
    property bool mtrTest: false
    property bool isScannerRunning: false
    property bool showScannerFinishModal: false
    // Whether the last scan ended without an error and with at least one test's result.
    property bool lastScanHasResult: false
    property int scannerHistoryResultIndex: 0
    property bool openDialog: false
    readonly property int awsServerIndex: 2
    readonly property int customServerIndex: 3
    // The monitored servers: the internet target, the default gateway, the cloud region and,
    // once added, the user's own.
    property var serverData: [
        { serverName: qsTr("Internet"), color: Theme.monitorInternet, server: DiagnosticsController.internetHost, pingMethod: "ICMP", visible: true },
        { serverName: qsTr("Gateway"), color: Theme.monitorGateway, server: "gateway", pingMethod: "ICMP", visible: true },
        { serverName: qsTr("Amazon AWS"), color: Theme.monitorCloud, server: "amazonaws", pingMethod: "TCP", tcpPort: 443, visible: true }
    ]
    property alias amazonServersListModel: amazonServersListModel
    property bool isPingMonitoringEmpty: true
    property var pingServers
    property string gameName: ""
    property string gameIcon: ""
    property string appName: ""
    property string isp: ""
    property int timestamp: 0
    property int appId: 0

    // The window and its page stack, given by the page stack that makes the page.
    required property var shell
    required property var pageStack

    // The entry that stands for host: the cloud endpoint counts as the cloud entry.
    function findServer(host) {
        if (host === DiagnosticsController.awsEndpoint)
            host = "amazonaws"
        return serverData.find(function (e) { return e.server === host })
    }
    // The window's cover under the page's pop-ups.
    function setOverlay(shown) { shell.overlay = shown }
    function showError(title, message) { shell.showToast(title, "error", 7, true, "", message) }
    function retestGame(record) {
        pageStack.open(Pages.continentSelection, { appId: record.appId, gameName: record.appName,
                                    gameIcon: "image://appicon/" + record.appId,
                                    availableContinents: GamesPingController.getContinents(record.appId) })
        setOverlay(false)
    }
    function openTour() { modalOnboarding.active = true }

    title: qsTr("Network Analyzer")
    headerImage: "NetworkAnalyzer.png"
    scrollEnabled: containerRoot.height + 100 > (parent ? parent.height : 0)
    headerButtons: howItWorksButton
    content: ColumnLayout {
        id: containerRoot
        width: parent ? parent.width : 0
        spacing: 0
        TabBar {
            id: bar
            objectName: "diagnosticsTabBar"
            Layout.fillWidth: true
            Layout.preferredHeight: Theme.px(44)
            currentIndex: diagnosticsPage.shell.currentTabIndexDiagnosticsPage
            // A tab pressed is the window's tab of this page from now on.
            onCurrentIndexChanged: diagnosticsPage.shell.currentTabIndexDiagnosticsPage = currentIndex
            background: Rectangle { color: "transparent"; radius: Theme.px(Theme.radiusLarge) }
            Repeater {
                model: [qsTr("Scanner"), qsTr("Real-time monitoring"), qsTr("Ping for games")]
                TabButton {
                    id: tab
                    required property int index
                    required property string modelData
                    readonly property bool isCurrent: TabBar.tabBar !== null && index === TabBar.tabBar.currentIndex
                    objectName: "diagnosticsTab" + index
                    width: implicitContentWidth + Theme.px(32)
                    height: modelData == qsTr("Scanner") ? Theme.px(54) : Theme.px(44)
                    anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                    contentItem: MorvaneText {
                        textStyle: Theme.textCardTitle
                        font.pixelSize: Math.max(Theme.px(Theme.fontSizeLarge), Theme.fontSizeBody)
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        text: tab.modelData
                        color: tab.isCurrent ? Theme.textPrimary : Theme.textSecondary
                    }
                    background: Rectangle {
                        radius: Theme.px(Theme.radiusLarge)
                        color: tab.isCurrent ? Theme.surface : Theme.surfaceDeepest
                        Rectangle {
                            anchors.bottom: parent.bottom
                            width: parent.width
                            height: parent.height / 3
                            color: parent.color
                        }
                    }
                    HoverHandler { cursorShape: Qt.PointingHandCursor }
                }
            }
        }
        StackLayout {
            id: stack
            Layout.fillWidth: true
            Layout.preferredWidth: parent.width
            Layout.preferredHeight: currentIndex === 0 ? scannerTab.implicitHeight
                                  : currentIndex === 1 ? realTimeTab.implicitHeight
                                  : currentIndex === 2 ? pingMonitoringTab.implicitHeight : 0
            currentIndex: bar.currentIndex
            ScannerTab {
                id: scannerTab
                Layout.fillWidth: true
                Layout.fillHeight: stack.currentIndex === 0
                page: diagnosticsPage
                selectedHistoryIndex: diagnosticsPage.scannerHistoryResultIndex
                // The tab's own spacing and the page's bottom margin make up the rest.
                bottomClearance: saveScannerResultToFile.coveredHeight - diagnosticsPage.contentBottomRoom
                onViewHistoryClicked: {
                    scannerHistoryPopup.active = true
                    diagnosticsPage.setOverlay(true)
                }
            }
            RealTimeMonitoringTab {
                id: realTimeTab
                objectName: "realTimeTab"
                Layout.fillWidth: true
                Layout.fillHeight: stack.currentIndex === 1
                spacing: Theme.px(24)
                page: diagnosticsPage
                hasInternet: diagnosticsPage.shell.hasInternet
                onLogsRequested: {
                    diagnosticsPage.setOverlay(true)
                    logsPopup.active = true
                }
            }
            // Loaded by path, so the page works before the ping check's tab exists.
            Item {
                id: pingMonitoringTab
                objectName: "pingMonitoringTab"
                Layout.fillWidth: true
                Layout.fillHeight: stack.currentIndex === 2
                readonly property var tab: pingLoader.item
                implicitHeight: tab ? tab.implicitHeight : 0
                Loader {
                    id: pingLoader
                    anchors.fill: parent
                    source: "PingMonitoringTab/PingMonitoringTab.qml"
                    onLoaded: item.hasInternet = Qt.binding(() => diagnosticsPage.shell.hasInternet)
                }
                Connections {
                    target: pingLoader.item
                    ignoreUnknownSignals: true
                    function onViewHistoryClicked() {
                        historyPopup.active = true
                        diagnosticsPage.setOverlay(true)
                    }
                    function onLibraryRequested() {
                        diagnosticsPage.setOverlay(true)
                        libraryPopup.active = true
                    }
                }
            }
        }
    }

    Component.onCompleted: {
        if (!OnBoardingController.skipShowOnboardingCarousel && !OnBoardingController.diagnosticsOnboardingShown)
            openTour()
    }

    Button {
        id: howItWorksButton
        objectName: "howItWorksButton"
        anchors.right: parent ? parent.right : undefined
        visible: !OnBoardingController.firstOnboardingCarouselUsage
        width: implicitContentWidth + 28
        contentItem: RowLayout {
            spacing: 10
            MorvaneText {
                Layout.leftMargin: Theme.px(15)
                Layout.alignment: Qt.AlignCenter
                textStyle: Theme.textCardTitle
                font.pixelSize: Math.max(Theme.px(Theme.fontSizeLarge), Theme.fontSizeSmall)
                text: qsTr("How it works")
                color: Theme.textPrimary
            }
            MorvaneText {
                Layout.alignment: Qt.AlignCenter
                textStyle: Theme.textIconSmall
                font.pixelSize: Math.max(Theme.px(Theme.fontSizeBody), Theme.fontSizeSmall)
                text: "\uf059"
                color: Theme.textPrimary
            }
        }
        background: Rectangle { color: "transparent"; radius: Theme.radiusSmall }
        HoverHandler { cursorShape: Qt.PointingHandCursor }
        onClicked: diagnosticsPage.openTour()
    }


    AmazonServersListModel { id: amazonServersListModel }

    Loader {
        id: modalOnboarding
        objectName: "modalOnboarding"
        active: false
        visible: active
        sourceComponent: ModalOnboarding { Component.onCompleted: open() }
        // The tour covers the window from its start: it may open before the connection below follows it.
        onLoaded: {
            OnBoardingController.diagnosticsOnboardingShown = true
            diagnosticsPage.setOverlay(true)
        }
        // Connected from here: the loaded tour sees nothing of this file's scope.
        Connections {
            target: modalOnboarding.item
            ignoreUnknownSignals: true
            function onClosed() { modalOnboarding.active = false }
            function onCoverWanted(shown) { diagnosticsPage.setOverlay(shown) }
        }
    }
    Loader {
        id: logsPopup
        objectName: "logsPopup"
        anchors.fill: parent
        active: false
        visible: active
        // Made with the page whenever the loader turns active: the loaded panel sees nothing of
        // this file's scope.
        Component.onCompleted: setSource("RealTimeTab/LogsPopup.qml", { page: diagnosticsPage })
        onLoaded: {
            item.windowHeight = Qt.binding(() => diagnosticsPage.shell.height)
            item.navbarHeight = Qt.binding(() => diagnosticsPage.shell.isUiVisible ? Theme.px(70) : 0)
            diagnosticsPage.setOverlay(true)
        }
        Connections {
            target: logsPopup.item
            ignoreUnknownSignals: true
            function onClosed() {
                logsPopup.active = false
                diagnosticsPage.setOverlay(false)
            }
        }
    }
    Loader {
        id: historyPopup
        objectName: "historyPopup"
        anchors.fill: parent
        active: false
        visible: active
        // Made with the page whenever the loader turns active: the loaded panel sees nothing of
        // this file's scope.
        Component.onCompleted: setSource("HistoryPopup.qml", { page: diagnosticsPage })
        onLoaded: {
            item.windowHeight = Qt.binding(() => diagnosticsPage.shell.height)
            item.navbarHeight = Qt.binding(() => diagnosticsPage.shell.isUiVisible ? Theme.px(70) : 0)
            diagnosticsPage.setOverlay(true)
        }
        Connections {
            target: historyPopup.item
            ignoreUnknownSignals: true
            function onClosed() {
                historyPopup.active = false
                diagnosticsPage.setOverlay(false)
            }
        }
    }
    Loader {
        id: libraryPopup
        objectName: "libraryPopup"
        anchors.fill: parent
        active: diagnosticsPage.openDialog
        visible: active
        source: "PingMonitoringTab/LibraryPopup.qml"
        onLoaded: { diagnosticsPage.setOverlay(true); popup.open() }
        readonly property var popup: item
        Connections {
            target: libraryPopup.item
            ignoreUnknownSignals: true
            function onClosed() {
                libraryPopup.active = false
                diagnosticsPage.setOverlay(false)
                diagnosticsPage.openDialog = false
            }
            // The page goes with the library: the cover is lifted before.
            function onGameChosen(id, name, icon, category) {
                onClosed()
                diagnosticsPage.pageStack.open(Pages.continentSelection,
                                               { appId: id, gameName: name, gameIcon: icon, category: category })
            }
        }
    }
    Loader {
        id: scannerHistoryPopup
        objectName: "scannerHistoryLoader"
        anchors.fill: parent
        active: false
        visible: active
        // Made with the page whenever the loader turns active: the loaded panel sees nothing of
        // this file's scope.
        Component.onCompleted: setSource("ScannerTab/ScannerHistoryPopup.qml", { page: diagnosticsPage })
        onLoaded: {
            diagnosticsPage.setOverlay(true)
            item.windowHeight = diagnosticsPage.shell.height
            item.navbarHeight = diagnosticsPage.shell.isUiVisible ? Theme.px(70) : 0
            item.open()
        }
        Connections {
            target: scannerHistoryPopup.item
            ignoreUnknownSignals: true
            function onClosed() {
                scannerHistoryPopup.active = false
                diagnosticsPage.setOverlay(false)
            }
            function onRequestLoadHistory(index) {
                diagnosticsPage.scannerHistoryResultIndex = index
                diagnosticsPage.shell.currentTabIndexDiagnosticsPage = 0
                diagnosticsPage.scannerTabState = "resultsPage"
                scannerTab.handleHistoryItemSelected(index)
                scannerHistoryPopup.item.close()
            }
        }
    }
    Connections {
        target: ScannerController
        function onFinished(report) {
            const tests = report.tests || []
            diagnosticsPage.lastScanHasResult = !report.error && tests.some(function (t) {
                return t.result && Object.keys(t.result).length > 0
            })
        }
    }
    Loader {
        id: scannerRunningModal
        objectName: "scannerRunningLoader"
        property bool dnsTest: diagnosticsPage.dnsTest
        property bool pingTest: diagnosticsPage.pingTest
        property bool speedTest: diagnosticsPage.speedTest
        property bool mtrTest: diagnosticsPage.mtrTest
        anchors.fill: parent
        active: diagnosticsPage.isScannerRunning
        visible: active
        // Made with the page whenever the loader turns active; the tests chosen are read when it
        // does.
        Component.onCompleted: setSource("ScannerTab/ScannerRunningModal.qml", { page: diagnosticsPage })
        Connections {
            target: scannerRunningModal.item
            ignoreUnknownSignals: true
            function onClosed() {
                diagnosticsPage.isScannerRunning = false
                diagnosticsPage.setOverlay(false)
            }
            function onViewResultsClicked() {
                diagnosticsPage.isScannerRunning = false
                // The one-time offer to show the results off waits for a scan that has results:
                // "Close" after a failed scan shows nothing and keeps it.
                if (diagnosticsPage.lastScanHasResult && !AppController.scannerModalShownFlag) {
                    diagnosticsPage.showScannerFinishModal = true
                    AppController.scannerModalShownFlag = true
                }
                diagnosticsPage.setOverlay(false)
            }
        }
        onLoaded: {
            diagnosticsPage.setOverlay(true)
            item.dnsTest = dnsTest
            item.pingTest = pingTest
            item.speedTest = speedTest
            item.mtrTest = mtrTest
            item.open()
        }
    }
    Loader {
        id: scannerFinishLoader
        objectName: "scannerFinishLoader"
        active: diagnosticsPage.showScannerFinishModal
        visible: active
        source: "ScannerTab/ScannerFinishModal.qml"
        readonly property var modal: item
        onLoaded: modal.open()
        Connections {
            target: scannerFinishLoader.item
            ignoreUnknownSignals: true
            function onClosed() {
                diagnosticsPage.showScannerFinishModal = false
                diagnosticsPage.setOverlay(false)
            }
            function onExportRequested() { scannerTab.openSaveDialog() }
        }
    }
    ExportResultButton {
        id: saveScannerResultToFile
        objectName: "saveScannerResultToFile"
        active: diagnosticsPage.scannerTabState === "resultsPage" && stack.currentIndex === 0
                && diagnosticsPage.flickable.contentY > 218
        onExportRequested: {
            AppController.track("na_scanner_export_results")
            scannerTab.openSaveDialog()
        }
    }
}
