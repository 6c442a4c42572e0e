import QtCore
import QtQuick
import QtTest
import morvane
import "../diagnostics"
import "captured_scans.js" as Captured

// The diagnostics page with the scanner's fake reset per case: the recorded scans at hand, a
// history the case chooses, and the page opened on the scanner tab.
DiagnosticsHarness {
    id: main

    readonly property var whole: Captured.scans.wholeScan
    readonly property var noSystemDns: Captured.scans.noSystemDns
    // The recorded scan's report, as the history stores it.
    function reportOf(scan) { return scan.filter(function (e) { return e[0] === "finished" })[0][1] }
    // A copy of a report with other records (a failed test's result is empty).
    function withTests(report, tests, timestamp) {
        const copy = JSON.parse(JSON.stringify(report))
        copy.tests = tests
        if (timestamp !== undefined)
            copy.timestamp = timestamp
        return copy
    }
    function record(report, name) { return report.tests.filter(function (t) { return t.test === name })[0] }

    // A file name in the temporary folder.
    function tempPath(name) {
        return String(StandardPaths.writableLocation(StandardPaths.TempLocation)).replace("file://", "") + "/" + name
    }
    function resetScanner(history) {
        ScannerController.clear()
        ScannerController.history = history || []
        ScannerController.scripts = []
        ScannerController.pending = []
        ScannerController.playAtOnce = true
        ScannerController.currentTest = 0
        AppController.scannerModalShownFlag = false
        ProfileController.ipAddress = "192.0.2.10"
    }
    // The page on the scanner tab, after prepare() and with data as its initial properties.
    function openScanner(history, data, prepare) {
        resetScanner(history)
        resetFakes()
        if (prepare)
            prepare()
        main.currentTabIndexDiagnosticsPage = 0
        main.width = main.resizeAspectRatio < 1 ? 1080 : 1440
        main.height = main.resizeAspectRatio < 1 ? 700 : 930
        return main.load(pageUrl, data || {})
    }
}
