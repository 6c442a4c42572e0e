import QtQuick
import QtTest
import morvane

// The scanner tab's views and the road of a scan: which view a new tab shows, Run scanner's
// steps, the progress dialog over the recorded scans, the results it leaves and the history.
ScannerHarness {
    id: main

    TestCase {
        name: "ScannerTab"
        when: windowShown

        function visibleChild(page, name) {
            const item = findChild(page, name)
            return item && item.visible ? item : null
        }

        function test_viewOnCreation() {
            // No history, nothing running: the empty state, export and history disabled.
            let page = main.openScanner([])
            compare(page.scannerTabState, "initialPage")
            verify(visibleChild(page, "emptyState"))
            verify(!visibleChild(page, "resultsPageRect"))
            verify(!findChild(page, "exportButton").enabled)
            verify(!findChild(page, "viewHistoryButton").enabled)
            // A stored report: the tab shows the entry at the selected index with its tests' flags.
            const report = main.reportOf(main.whole)
            const pingAndDns = main.withTests(report, [main.record(report, "dns"), main.record(report, "ping")])
            page = main.openScanner([report, pingAndDns], { scannerHistoryResultIndex: 0 })
            compare(page.scannerTabState, "resultsPage")
            verify(page.dnsTest && page.pingTest && !page.speedTest && !page.mtrTest)
            const results = findChild(page, "resultsPage")
            verify(results.dnsResultsLoaded && results.pingResultsLoaded && !results.mtrResultsLoaded)
            verify(findChild(page, "viewHistoryButton").enabled)
            // A scan to run: the results page at once, its flags as given, nothing loaded.
            page = main.openScanner([report], { isScannerRunning: true, dnsTest: true, mtrTest: true,
                                                 scannerTabState: "resultsPage" },
                                    function () { ScannerController.playAtOnce = false; ScannerController.scripts = [main.whole] })
            compare(page.scannerTabState, "resultsPage")
            verify(!findChild(page, "resultsPage").dnsResultsLoaded)
            verify(page.dnsTest && page.mtrTest && !page.pingTest)
        }

        // Offline: the offline card alone, the state kept; back online, the results again.
        function test_offline() {
            const page = main.openScanner([main.reportOf(main.whole)])
            main.hasInternet = false
            verify(visibleChild(page, "offlineLoader"))
            verify(!visibleChild(page, "scannerTabHeader") && !visibleChild(page, "resultsPageRect"))
            compare(findChild(page, "scannerTab").spacing, 0)
            compare(page.scannerTabState, "resultsPage")
            main.hasInternet = true
            verify(visibleChild(page, "resultsPageRect") && !visibleChild(page, "offlineLoader"))
        }

        // Scrolled to its end, the results page's last card ends above the floating export button.
        function test_endOfResultsClearOfExportButton_data() {
            return [{ tag: "full", scale: 1 }, { tag: "compact", scale: 0.75 }]
        }
        function test_endOfResultsClearOfExportButton(data) {
            const scale = main.resizeAspectRatio
            main.resizeAspectRatio = data.scale
            const page = main.openScanner([main.reportOf(main.whole)])
            const results = findChild(page, "resultsPage")
            tryVerify(function () { return results.mtrResultsLoaded && results.dnsResultsLoaded })
            const flickable = page.flickable
            tryVerify(function () { return flickable.contentHeight > flickable.height + 219 })
            flickable.contentY = flickable.contentHeight - flickable.height
            const button = findChild(page, "saveScannerResultToFile")
            tryVerify(function () { return button.active && button.item !== null })
            const rect = findChild(page, "resultsPageRect")
            const cardsEnd = rect.mapToItem(page, 0, rect.height).y
            main.resizeAspectRatio = scale
            verify(cardsEnd <= button.y, "the cards end at " + cardsEnd + ", the button starts at " + button.y)
        }

        function test_runScannerOrder() {
            const page = main.openScanner([main.reportOf(main.whole)])
            const results = findChild(page, "resultsPage")
            verify(results.speedTestResultsLoaded)
            mouseClick(findChild(page, "runScannerButton"))
            const nav = main.pagesLoader.navigations[main.pagesLoader.navigations.length - 1]
            compare(nav.pageSource, "../content/views/ConnectionDiagnostics/ScannerTab/ScannerSelection.qml")
            compare(nav.pageName, "ScannerSelection")
            compare(nav.data.pageStack, main.pagesLoader)
            compare(page.scannerTabState, "initialPage")
            verify(!results.speedTestResultsLoaded && !results.speedTest)
            compare(main.tracked("na_scanner_runscanner_click").length, 1)
        }

        // The dialog and the results over the recorded whole scan, one event at a time.
        function test_wholeScanStepByStep() {
            const page = main.openScanner([], { isScannerRunning: true, dnsTest: true, pingTest: true, speedTest: true,
                                                mtrTest: true, scannerTabState: "resultsPage" },
                                          function () { ScannerController.playAtOnce = false; ScannerController.scripts = [main.whole] })
            const dialog = findChild(page, "scannerRunningLoader").item
            tryVerify(function () { return ScannerController.callsTo("start").length === 1 })
            compare(ScannerController.callsTo("start")[0].slice(1), [true, true, true, true])
            const title = findChild(dialog, "scannerTitle")
            const fill = findChild(dialog, "progressFill")
            const results = findChild(page, "resultsPage")
            compare(title.text, "Verifying DNS Resolution")
            // Five cells of 88: the first step's bar ends in the middle of its cell.
            tryCompare(fill, "width", 88 - 44)
            ScannerController.emitNext(2)  // current test, the DNS record
            compare(title.text, "Checking Protocol Latency")
            verify(results.dnsResultsLoaded)
            ScannerController.emitNext(4)  // current test, ping's record, current test, first phase
            compare(title.text, "Measuring Connection Performance")
            compare(findChild(dialog, "infoDetails").text, "Fetching configuration...")
            while (ScannerController.pending.length > 0 && ScannerController.pending[0][0] !== "finished")
                ScannerController.emitNext(1)
            compare(title.text, "Scanner completed")
            verify(!results.mtrResultsLoaded === false)
            const historyButton = findChild(page, "viewHistoryButton")
            verify(!historyButton.enabled)
            ScannerController.emitNext(1)
            verify(!results.scannerRunning)
            compare(results.historyData.length, 1)
            // The session's first scan is stored history at once.
            verify(historyButton.enabled)
            tryCompare(fill, "width", 440)
            const view = findChild(dialog, "viewResultsButton")
            verify(view.enabled)
            verify(!findChild(dialog, "cancelButton").visible)
            mouseClick(view)
            verify(!page.isScannerRunning)
            verify(page.showScannerFinishModal)
            verify(AppController.scannerModalShownFlag)
            compare(page.scannerTabState, "resultsPage")
            // The finished pop-up hands over to the tab's export, and goes.
            const finishLoader = findChild(page, "scannerFinishLoader")
            tryVerify(function () { return finishLoader.item !== null && finishLoader.item.opened })
            mouseClick(findChild(finishLoader.item.contentItem, "exportResult"))
            compare(main.tracked("na_scanner_modal_click").length, 1)
            const tab = findChild(page, "scannerTab")
            verify(tab.isSaving)
            tryVerify(function () { return !page.showScannerFinishModal })
            findChild(page, "saveResultToFile").reject()
            verify(!tab.isSaving)
        }

        // The recorded failure, and the same with the error before the end: the dialog's failure
        // view, the page back at its start, the report kept.
        function test_failedScan_data() {
            const swapped = main.noSystemDns.slice()
            swapped.splice(swapped.length - 2, 2, swapped[swapped.length - 1], swapped[swapped.length - 2])
            return [{ tag: "end first", script: main.noSystemDns }, { tag: "error first", script: swapped }]
        }
        function test_failedScan(data) {
            const page = main.openScanner([], { isScannerRunning: true, dnsTest: true, pingTest: true,
                                                scannerTabState: "resultsPage" },
                                          function () { ScannerController.scripts = [data.script] })
            const dialog = findChild(page, "scannerRunningLoader").item
            tryCompare(findChild(dialog, "scannerTitle"), "text", "Scanner failed!")
            compare(findChild(dialog, "infoDetails").text, "Cannot determine the system DNS servers")
            compare(findChild(dialog, "viewResultsButton").contentItem.text, "Close")
            verify(!findChild(dialog, "cancelButton").visible)
            compare(page.scannerTabState, "initialPage")
            const results = findChild(page, "resultsPage")
            verify(!results.dnsTest && !results.scannerRunning)
            compare(results.historyData[0].error, "Cannot determine the system DNS servers")
            // Close is the only way on; it leaves as View results does, but the one-time finish
            // pop-up (whose export would picture an empty result) waits for a scan with results.
            verify(!AppController.scannerModalShownFlag)
            mouseClick(findChild(dialog, "viewResultsButton"))
            verify(!page.isScannerRunning)
            compare(main.tracked("na_scanner_viewresults_click").length, 1)
            verify(!page.showScannerFinishModal)
            verify(!AppController.scannerModalShownFlag)
        }

        function test_cancel() {
            const page = main.openScanner([], { isScannerRunning: true, dnsTest: true, scannerTabState: "resultsPage" },
                                          function () { ScannerController.playAtOnce = false; ScannerController.scripts = [main.whole] })
            const dialog = findChild(page, "scannerRunningLoader").item
            tryVerify(function () { return ScannerController.callsTo("start").length === 1 })
            ScannerController.emitNext(1)
            let failedWhenStopped
            ScannerController.finished.connect(function () { failedWhenStopped = dialog.scannerFailed })
            mouseClick(findChild(dialog, "cancelButton"))
            compare(failedWhenStopped, true)
            compare(ScannerController.callsTo("stop").length, 1)
            compare(page.scannerTabState, "initialPage")
            compare(main.tracked("na_scanner_cancelresults_click").length, 1)
            verify(!page.isScannerRunning)
        }

        // The history pop-up: newest first, a failed scan marked and not to be chosen, a choice shown.
        function test_history() {
            const report = main.reportOf(main.whole)
            const failed = main.withTests(report, [main.record(report, "dns"), { test: "ping", result: {}, duration: 1 }],
                                          report.timestamp + 60)
            const page = main.openScanner([report, failed])
            const historyButton = findChild(page, "viewHistoryButton")
            verify(historyButton.enabled)
            mouseClick(historyButton)
            const loader = findChild(page, "scannerHistoryLoader")
            tryVerify(function () { return loader.item !== null && loader.item.opened })
            const list = loader.item.contentItem
            tryVerify(function () { return findChild(list, "historyRow1") !== null })
            verify(findChild(list, "historyRow0").anyTestFailed)
            verify(findChild(findChild(list, "historyRow0"), "failedBadge").visible)
            verify(!findChild(list, "historyRow1").anyTestFailed)
            verify(!findChild(list, "viewHistoryEntry0").enabled)
            mouseClick(findChild(list, "viewHistoryEntry1"))
            compare(page.scannerHistoryResultIndex, 1)
            compare(page.scannerTabState, "resultsPage")
            verify(page.mtrTest && page.speedTest)
            verify(findChild(page, "resultsPage").mtrResultsLoaded)
            compare(findChild(page, "lastResultTitle").text, "Result from history")
            tryVerify(function () { return !loader.active && !main.overlay })
        }
    }
}
