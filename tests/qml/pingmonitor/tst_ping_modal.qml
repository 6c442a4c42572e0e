import QtQuick
import QtTest
import morvane

// The ping game modal over its continent selection page: progress, the complete state before
// and after the result, View results, the failed state with Retry, and Cancel, which ends the
// run without storing it.
TestMain {
    id: main

    readonly property string page: "qrc:/qt/qml/morvane/content/views/ConnectionDiagnostics/PingMonitoringTab/ContinentSelection.qml"
    readonly property var result: ({ timestamp: 1709629620, appId: 40, appName: "Forty", isp: "Loopback Networks",
                                     duration: 3000, servers: [{ city: "Frankfurt", country: "DE", avgPing: 30 }] })

    TestCase {
        name: "PingModal"
        when: windowShown

        function init() {
            GamesPingController.continents = { 40: [{ continent: "EU", cities: ["Frankfurt"] }] }
            GamesPingController.progress = 0
            main.pagesLoader.navigations = []
        }
        function cleanup() {
            main.unload()
            main.overlay = false
            GamesPingController.startAnswer = true
            GamesPingController.clear()
            AppController.clear()
        }
        // The page with its only row ticked and "Continue" pressed: the modal of that run.
        function startRun(answer) {
            GamesPingController.startAnswer = answer
            var page = main.load(main.page, { appId: 40, gameName: "Forty", gameIcon: "image://appicon/40" })
            mouseClick(findChild(page, "serverRegionCaptionArea"))
            mouseClick(findChild(page, "buttonContinue"))
            var loader = findChild(page, "pingGameModal")
            tryVerify(function () { return loader.item && loader.item.opened })
            return loader
        }
        function text(modal, name) { return findChild(modal.contentItem, name).text }
        function button(modal, name) { return findChild(modal.footer, name) }

        function test_progress_then_result() {
            var modal = startRun(true).item
            compare(text(modal, "labelSubText"), "Searching ping for selected game regions")
            verify(findChild(modal.contentItem, "pingGameImage").visible)
            GamesPingController.progress = 40
            compare(modal.progress, 0.4)
            GamesPingController.progress = 100
            compare(text(modal, "labelSubText"), "Region ping test completed")
            compare(text(modal, "labelSubtitle"), "View region ping results.")
            compare(findChild(modal.contentItem, "emojiPing").text, "\uf58c")
            verify(!button(modal, "viewResultsButton").enabled)
            GamesPingController.finished(main.result)
            verify(modal.isPingFinished)
            verify(button(modal, "viewResultsButton").enabled)
        }

        function test_view_results_opens_the_diagnostics_page() {
            var loader = startRun(true)
            var modal = loader.item
            GamesPingController.progress = 100
            GamesPingController.finished(main.result)
            mouseClick(button(modal, "viewResultsButton"))
            var navigations = main.pagesLoader.navigations
            compare(navigations.length, 1)
            compare(navigations[0].pageName, "Diagnostics")
            compare(navigations[0].pageSource, "views/ConnectionDiagnostics/Diagnostics.qml")
            compare(navigations[0].data, { isPingMonitoringEmpty: false, pingServers: main.result.servers,
                                           gameName: "Forty", gameIcon: "image://appicon/40",
                                           timestamp: 1709629620, appName: "Forty", isp: "Loopback Networks", appId: 40 })
            verify(!loader.active)
            verify(!main.overlay)
        }

        function test_cancel_ends_the_run_without_storing_it() {
            var loader = startRun(true)
            GamesPingController.progress = 40
            mouseClick(button(loader.item, "cancelButton"))
            compare(GamesPingController.callsTo("cancel").length, 1)
            compare(GamesPingController.callsTo("stop").length, 0)
            tryVerify(function () { return !loader.active })
            verify(!main.overlay)
            compare(main.pagesLoader.navigations.length, 0)
        }

        function test_failed_start() {
            var loader = startRun(false)
            var modal = loader.item
            verify(modal.hasError)
            compare(text(modal, "labelSubText"), "Region ping test failed")
            compare(findChild(modal.contentItem, "emojiPing").text, "\ue36a")
            compare(button(modal, "cancelButton").text, "Close")
            verify(!button(modal, "viewResultsButton").visible)
            verify(button(modal, "retryButton").visible)
            GamesPingController.progress = 60
            compare(modal.progress, 0)
            mouseClick(button(modal, "retryButton"))
            compare(main.pagesLoader.navigations[0].pageName, "ContinentSelection")
            compare(main.pagesLoader.navigations[0].data.gameIcon, "image://appicon/0")
            tryVerify(function () { return !loader.active })
            verify(!main.overlay)
        }

        function test_escape_leaves_it_open() {
            var modal = startRun(true).item
            keyClick(Qt.Key_Escape)
            verify(modal.opened)
        }
    }
}
