import QtQuick
import QtTest
import morvane

// The bandwidth drawer on the page over the fake controller, whose speed test the cases play
// signal by signal as the native one emits them.
ShaperHarness {
    id: main
    width: 1440
    height: 900

    TestCase {
        name: "BandwidthDrawer"
        when: windowShown

        function init() {
            main.setUpShaper(true, true)
            MultiInternetController.enableMultiInternet = false
        }
        function cleanup() { main.unload() }

        function clickOn(item) {
            verify(item, "nothing to click")
            mouseClick(item, item.width / 2, item.height / 2)
        }
        function part(drawer, name) { return findChild(drawer.contentItem, name) }
        function tracked(name) {
            return AppController.callsTo("track").filter(function (c) { return c[1] === name }).length
        }
        function lastToast() { return main.toasts[main.toasts.length - 1] }
        function openDrawer() {
            var page = main.shaperPage()
            clickOn(findChild(page, "buttonRunSpeedTest"))
            var drawer = findChild(page, "bandwidthDrawer")
            tryVerify(function () { return drawer.opened })
            return drawer
        }
        // Starts the test from the introduction and plays its end: `ending` lists the
        // controller's closing signals in their order.
        function runTest(drawer, ending) {
            clickOn(part(drawer, "startTestBtn"))
            TrafficShaperController.speedtestState = 2
            TrafficShaperController.speedtestStateChanged()
            TrafficShaperController.speedtestState = 6
            TrafficShaperController.speedtestStateChanged()
            TrafficShaperController.speedtestDownloadSpeed = 300.2
            TrafficShaperController.speedtestUploadSpeed = 39.6
            TrafficShaperController.speedtestState = 9
            TrafficShaperController.speedtestStateChanged()
            for (var i = 0; i < ending.length; ++i) {
                if (ending[i] === "error")
                    TrafficShaperController.speedtestError("no server")
                else
                    TrafficShaperController.speedtestFinished(ending[i] === "success")
            }
        }
        function expand(drawer) {
            var section = part(drawer, "inaccurateDataSection")
            // The page lays itself out anew once the test has ended.
            tryVerify(function () { return section.width > 0 })
            clickOn(part(drawer, "inaccurateTitle"))
            verify(section.expanded)
            return section
        }

        // The introduction first; its button starts one test, shows the measurement at once and
        // waits, disabled, for the test's end. Escape leaves the drawer open.
        function test_start() {
            var drawer = openDrawer()
            var start = part(drawer, "startTestBtn")
            verify(part(drawer, "page0").visible)
            compare(start.text, "Ok, start test")
            verify(start.enabled)
            compare(part(drawer, "stepBar1").color, Theme.surfaceHighlight)
            keyClick(Qt.Key_Escape)
            verify(drawer.opened)
            clickOn(start)
            compare(tracked("traffic_run_speedtest"), 1)
            compare(TrafficShaperController.callsTo("startSpeedtest").length, 1)
            verify(part(drawer, "page1Item").visible)
            verify(!part(drawer, "page0").visible)
            compare(part(drawer, "stepBar1").color, Theme.redAction)
            compare(start.text, "Apply")
            verify(!start.enabled)
            compare(part(drawer, "statusText").text, "Testing your connection...")
            verify(!part(drawer, "inaccurateDataSection").visible)
        }

        // How a test ends: the error comes last, so a failing test ends failed whatever the
        // finish said, with one error event; a finish without error fails without one.
        function test_endings_data() {
            return [
                { tag: "success", ending: ["success"], failed: false, errors: 0, title: "Inaccurate data?" },
                { tag: "failure with error", ending: ["failure", "error"], failed: true, errors: 1,
                  title: "Do you want to set it manually?" },
                { tag: "success then error", ending: ["success", "error"], failed: true, errors: 1,
                  title: "Do you want to set it manually?" },
                { tag: "failure alone", ending: ["failure"], failed: true, errors: 0,
                  title: "Do you want to set it manually?" }
            ]
        }
        function test_endings(data) {
            var drawer = openDrawer()
            runTest(drawer, data.ending)
            verify(drawer.isTestFinished)
            compare(drawer.testFailed, data.failed)
            compare(tracked("traffic_speedtest_error"), data.errors)
            compare(part(drawer, "errorPanel").visible, data.failed)
            compare(part(drawer, "gaugeRow").visible, !data.failed)
            compare(part(drawer, "inaccurateTitle").text, data.title)
            // Apply needs no typing after a success and both figures after a failure.
            compare(part(drawer, "startTestBtn").enabled, !data.failed)
            if (!data.failed)
                compare(part(drawer, "statusText").text, "Test completed")
        }

        // Live speeds in whole Mbps, halves upwards; the network facts are copied when the test
        // fetches its servers, and later changes are not shown.
        function test_live_figures() {
            var drawer = openDrawer()
            clickOn(part(drawer, "startTestBtn"))
            compare(part(drawer, "ispText").text, " - ")
            verify(!part(drawer, "primaryNetworkBadge").visible)
            MultiInternetController.enableMultiInternet = true
            TrafficShaperController.speedtestIsp = "Fibre & Co"
            TrafficShaperController.speedtestPublicIp = "203.0.113.7"
            TrafficShaperController.speedtestInterface = "eth0"
            TrafficShaperController.speedtestState = 2
            TrafficShaperController.speedtestStateChanged()
            TrafficShaperController.speedtestIsp = "Other"
            compare(part(drawer, "ispText").text, "Fibre & Co")
            compare(part(drawer, "ipText").text, "203.0.113.7")
            compare(part(drawer, "interfaceText").text, "eth0")
            verify(part(drawer, "primaryNetworkBadge").visible)
            var cases = [[87.5, 88], [87.49, 87]]
            for (var i = 0; i < cases.length; ++i) {
                TrafficShaperController.speedtestDownloadSpeed = cases[i][0]
                TrafficShaperController.speedtestDownloadSpeedChanged()
                compare(part(drawer, "downloadSpeedCurrentGauge").currentValue, cases[i][1])
            }
        }

        // Retry logs once, goes back to measuring at once and asks for a new test; what was
        // typed stays.
        function test_retry() {
            var drawer = openDrawer()
            runTest(drawer, ["failure", "error"])
            expand(drawer)
            part(drawer, "downloadField").text = "40"
            clickOn(part(drawer, "retryButton"))
            compare(tracked("traffic_speedtest_error_retry"), 1)
            compare(TrafficShaperController.callsTo("startSpeedtest").length, 2)
            verify(!part(drawer, "errorPanel").visible)
            verify(!part(drawer, "inaccurateDataSection").visible)
            compare(part(drawer, "statusText").text, "Testing your connection...")
            TrafficShaperController.speedtestFinished(false)
            compare(part(drawer, "downloadField").text, "40")
        }

        // The manual card opens and folds on its own area only; the fields and the warning take
        // their clicks.
        function test_manual_card() {
            var drawer = openDrawer()
            runTest(drawer, ["success"])
            var section = part(drawer, "inaccurateDataSection")
            verify(!section.expanded)
            tryCompare(section, "height", 100)
            expand(drawer)
            clickOn(part(drawer, "downloadField"))
            clickOn(part(drawer, "warningBox"))
            verify(section.expanded)
            tryVerify(function () { return section.height > 100 })
            clickOn(part(drawer, "detailsText"))
            verify(!section.expanded)
        }

        // A filled field counts only as a whole number of Mbps from 1 to 1,000,000; after a
        // success an empty one keeps the measurement, after a failure both must be filled.
        function test_drawer_figures_data() {
            var rows = [
                { tag: "whole", dl: "10", ul: "10", ok: true, okFailed: true },
                { tag: "largest", dl: "1000000", ul: "1", ok: true, okFailed: true },
                { tag: "above largest", dl: "1000001", ul: "10", ok: false, okFailed: false },
                { tag: "zero", dl: "0", ul: "10", ok: false, okFailed: false },
                { tag: "negative", dl: "-5", ul: "10", ok: false, okFailed: false },
                { tag: "fraction", dl: "10.5", ul: "10", ok: false, okFailed: false },
                { tag: "with unit", dl: "100 Mbps", ul: "10", ok: false, okFailed: false },
                { tag: "not a number", dl: "NaN", ul: "10", ok: false, okFailed: false },
                { tag: "exponent", dl: "1e3", ul: "10", ok: false, okFailed: false },
                { tag: "spaces", dl: " 10", ul: "10", ok: false, okFailed: false },
                { tag: "blank", dl: " ", ul: "10", ok: false, okFailed: false },
                { tag: "one missing", dl: "10", ul: "", ok: true, okFailed: false },
                { tag: "none", dl: "", ul: "", ok: true, okFailed: false }
            ]
            var out = []
            for (var r of rows) {
                out.push(Object.assign({}, r, { tag: r.tag + ", measured", failed: false, expected: r.ok }))
                out.push(Object.assign({}, r, { tag: r.tag + ", failed", failed: true, expected: r.okFailed }))
            }
            return out
        }
        function test_drawer_figures(data) {
            var drawer = openDrawer()
            runTest(drawer, data.failed ? ["failure", "error"] : ["success"])
            expand(drawer)
            part(drawer, "downloadField").text = data.dl
            part(drawer, "uploadField").text = data.ul
            compare(part(drawer, "startTestBtn").enabled, data.expected)
        }

        // Apply hands typed figures in kbps, one empty field keeping its measured figure, or the
        // test's own result when none is typed; accepted, the page goes to its list; refused,
        // the drawer stays open and says so.
        function test_drawer_apply_data() {
            return [
                { tag: "typed, accepted", dl: "10", ul: "12", accepted: true, call: "setLimitsFromBandwidth",
                  args: [10000, 12000], manual: 1 },
                { tag: "upload only", dl: "", ul: "50", accepted: true, call: "setLimitsFromBandwidth",
                  args: [300000, 50000], manual: 1 },
                { tag: "measured", dl: "", ul: "", accepted: true, call: "setLimitsFromSpeedtestResult",
                  args: [], manual: 0 },
                { tag: "typed, refused", dl: "10", ul: "12", accepted: false, call: "setLimitsFromBandwidth",
                  args: [10000, 12000], manual: 1 }
            ]
        }
        function test_drawer_apply(data) {
            TrafficShaperController.limitsAccepted = data.accepted
            TrafficShaperController.model.viewMode = 2
            var drawer = openDrawer()
            runTest(drawer, ["success"])
            expand(drawer)
            part(drawer, "downloadField").text = data.dl
            part(drawer, "uploadField").text = data.ul
            clickOn(part(drawer, "startTestBtn"))
            var calls = TrafficShaperController.callsTo(data.call)
            compare(calls.length, 1)
            compare(calls[0].slice(1), data.args)
            compare(tracked("traffic_drawer_manual_bandwidth"), data.manual)
            if (data.accepted) {
                tryVerify(function () { return !drawer.visible })
                compare(main.toasts.length, 0)
                compare(TrafficShaperController.model.viewMode, 1)
            } else {
                wait(300)
                verify(drawer.opened)
                compare(lastToast().severity, "error")
                compare(lastToast().auxMessage, "Your preferences could not be saved.")
            }
        }

        // Cancel stops a running test; with limits set it leaves the shaper on.
        function test_cancel_running() {
            var drawer = openDrawer()
            clickOn(part(drawer, "startTestBtn"))
            TrafficShaperController.speedtestRunning = true
            clickOn(part(drawer, "cancelButton"))
            tryVerify(function () { return !drawer.visible })
            compare(TrafficShaperController.callsTo("stopSpeedtest").length, 1)
            verify(TrafficShaperController.enabled)
        }

        // Every opening starts at the introduction with the manual card folded and empty.
        function test_reopen_starts_anew() {
            var drawer = openDrawer()
            runTest(drawer, ["success"])
            expand(drawer)
            part(drawer, "downloadField").text = "10"
            clickOn(part(drawer, "cancelButton"))
            tryVerify(function () { return !drawer.visible })
            drawer.open()
            tryVerify(function () { return drawer.opened })
            verify(part(drawer, "page0").visible)
            verify(!part(drawer, "inaccurateDataSection").expanded)
            compare(part(drawer, "downloadField").text, "")
            compare(part(drawer, "ispText").text, " - ")
        }
    }
}
