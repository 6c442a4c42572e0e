import QtQuick
import QtTest
import morvane

// Every scanner view at both scales into artefacts/scanner-*.png, for a person to look at: the
// empty tab, the results of the recorded scan from top to bottom, the dialog running, completed
// and failed, the history, the finished pop-up, the selection page and its details.
ScannerHarness {
    id: main

    FontLoader { source: "qrc:/qt/qml/morvane/content/fonts/Ubuntu-Regular.ttf" }
    FontLoader { source: "qrc:/qt/qml/morvane/content/fonts/Ubuntu-Medium.ttf" }
    FontLoader { source: "qrc:/qt/qml/morvane/content/fonts/Ubuntu-Bold.ttf" }

    TestCase {
        name: "ScannerShots"
        when: windowShown

        property string scaleName: ""
        function size(scale) {
            main.resizeAspectRatio = scale
            scaleName = scale < 1 ? "compact" : "full"
        }

        function save(tag) {
            wait(300)
            grabImage(main).save("artefacts/scanner-" + tag + "-" + scaleName + ".png")
        }
        function running(data) {
            return { isScannerRunning: true, dnsTest: true, pingTest: true, speedTest: true, mtrTest: true,
                     scannerTabState: "resultsPage" }
        }

        function test_shots_data() { return [{ tag: "full", scale: 1 }, { tag: "compact", scale: 0.75 }] }
        function test_shots(data) {
            size(data.scale)
            const report = main.reportOf(main.whole)
            let page = main.openScanner([])
            save("empty")
            page = main.openScanner([report])
            for (const y of [0, 600, 1200, 1800]) {
                page.flickable.contentY = Math.min(y, Math.max(0, page.flickable.contentHeight - page.flickable.height))
                save("results-" + y)
            }
            page.flickable.contentY = 0
            mouseClick(findChild(page, "viewHistoryButton"))
            save("history")
            page = main.openScanner([], running(), function () {
                ScannerController.playAtOnce = false
                ScannerController.scripts = [main.whole]
            })
            tryVerify(function () { return ScannerController.callsTo("start").length === 1 })
            ScannerController.emitNext(4)
            save("dialog-running")
            while (ScannerController.pending.length > 0)
                ScannerController.emitNext(1)
            save("dialog-completed")
            mouseClick(findChild(findChild(page, "scannerRunningLoader").item, "viewResultsButton"))
            save("finish-modal")
            page = main.openScanner([], running(), function () { ScannerController.scripts = [main.noSystemDns] })
            tryVerify(function () { return ScannerController.callsTo("start").length === 1 })
            save("dialog-failed")
            main.resetScanner([])
            page = main.load("qrc:/qt/qml/morvane/content/views/ConnectionDiagnostics/ScannerTab/ScannerSelection.qml",
                             { shell: main, pageStack: main.pagesLoader })
            save("selection")
            findChild(findChild(page, "pingTestCard"), "learnMore").linkActivated("#")
            save("details")
            findChild(page, "detailsPopupLoader").active = false
            main.overlay = false
        }
    }
}
