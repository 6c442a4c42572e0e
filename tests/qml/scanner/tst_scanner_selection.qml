import QtQuick
import QtTest
import morvane

// The test selection page: the choice's keys in card order whatever the clicks' order, DNS fixed
// on, Continue's page and flags, and the details dialog of each card.
ScannerHarness {
    id: main

    TestCase {
        name: "ScannerSelection"
        when: windowShown

        function openSelection() {
            main.resetScanner([])
            main.resetFakes()
            main.width = 1440
            main.height = 1000
            main.pagesLoader.navigations = []
            return main.load("qrc:/qt/qml/morvane/content/views/ConnectionDiagnostics/ScannerTab/ScannerSelection.qml",
                             { shell: main, pageStack: main.pagesLoader })
        }
        function box(page, card) { return findChild(findChild(page, card), "checkbox") }

        function test_choice_data() {
            return [
                { tag: "defaults", clicks: [], tests: "dns_resolution,connection_performance,protocol_latency",
                  flags: [true, true, true, false] },
                { tag: "all, MTR first", clicks: ["mtrTestCard", "speedTestCard", "speedTestCard"],
                  tests: "dns_resolution,connection_performance,protocol_latency,data_routing", flags: [true, true, true, true] },
                { tag: "DNS alone, its box clicked", clicks: ["speedTestCard", "pingTestCard", "dnsTestCard"],
                  tests: "dns_resolution", flags: [true, false, false, false] }
            ]
        }
        function test_choice(data) {
            const page = openSelection()
            waitForRendering(page)
            for (const card of data.clicks)
                mouseClick(box(page, card))
            mouseClick(findChild(page, "continueScannerButton"))
            const events = main.tracked("na_scanner_continue_click")
            compare(events.length, 1)
            compare(events[0][2].tests, data.tests)
            compare(main.currentTabIndexDiagnosticsPage, 0)
            const nav = main.pagesLoader.navigations[0]
            compare(nav.pageName, "Diagnostics")
            compare(nav.popLast, true)
            compare([nav.data.dnsTest, nav.data.speedTest, nav.data.pingTest, nav.data.mtrTest], data.flags)
            compare(nav.data.scannerTabState, "resultsPage")
            compare(nav.data.isScannerRunning, true)
        }

        function test_details() {
            const page = openSelection()
            waitForRendering(page)
            const loader = findChild(page, "detailsPopupLoader")
            findChild(findChild(page, "mtrTestCard"), "learnMore").linkActivated("#")
            tryVerify(function () { return loader.item !== null && loader.item.opened })
            compare(loader.item.popupTitle, "Data Routing")
            verify(main.overlay)
            loader.item.close()
            tryVerify(function () { return !loader.active && !main.overlay })
            findChild(findChild(page, "dnsTestCard"), "learnMore").linkActivated("#")
            tryVerify(function () { return loader.item !== null && loader.item.opened })
            compare(loader.item.popupTitle, "DNS Resolution")
            verify(loader.item.popupText.indexOf("\n\nFast DNS resolution") > 0)
            loader.item.close()
            tryVerify(function () { return !loader.active })
        }
    }
}
