import QtQuick
import QtTest
import morvane

ShaperHarness {
    id: main
    width: 1440
    height: 900

    TestCase {
        name: "TrafficShaperPage"
        when: windowShown

        function init() { main.setUpShaper(true, true) }
        function cleanup() { main.unload() }

        function clickOn(item) {
            verify(item, "nothing to click")
            mouseClick(item, item.width / 2, item.height / 2)
        }
        function rowButton(page, row, policy) {
            var list = findChild(page, "processList")
            tryVerify(function () { return list.count === main.rows.length })
            return findChild(list.itemAtIndex(row), "policy" + policy)
        }
        function lastToast() { return main.toasts[main.toasts.length - 1] }

        // The card stands for the page until the shaper is on, usable and measured; its title
        // says why, and only the usable card's button turns the shaper on.
        function test_states_data() {
            return [
                { tag: "off", enabled: false, limitsSet: true, driver: "", drweb: false,
                  title: "Click to turn on Traffic Shaper", content: false },
                { tag: "never measured", enabled: true, limitsSet: false, driver: "", drweb: false,
                  title: "Click to turn on Traffic Shaper", content: false },
                { tag: "ndis", enabled: true, limitsSet: true, driver: "winpkf", drweb: false,
                  title: "Traffic Shaper is not supported in NDIS mode", content: false },
                { tag: "drweb", enabled: false, limitsSet: true, driver: "", drweb: true,
                  title: "Traffic Shaper is not compatible with the “Dr.Web” software.", content: false },
                { tag: "on", enabled: true, limitsSet: true, driver: "", drweb: false, title: "", content: true }
            ]
        }
        function test_states(data) {
            main.setUpShaper(data.enabled, data.limitsSet)
            AppController.divertDriver = data.driver
            TrafficShaperController.hasDrWebConflict = data.drweb
            var page = main.shaperPage()
            var card = findChild(page, "initialState")
            compare(findChild(page, "shaperContent").visible, data.content)
            compare(card.visible, !data.content)
            if (data.content)
                return
            compare(findChild(card, "initialStateTitle").text, data.title)
            compare(findChild(card, "turnOnButtonMousearea").enabled, !data.drweb && data.driver === "")
        }

        // Turning on a never-measured shaper opens the drawer; closing it unapplied turns the
        // shaper off again.
        function test_turn_on_without_limits_opens_drawer() {
            main.setUpShaper(false, false)
            var page = main.shaperPage()
            clickOn(findChild(page, "turnOnButtonMousearea"))
            verify(TrafficShaperController.enabled)
            var drawer = findChild(page, "bandwidthDrawer")
            tryVerify(function () { return drawer.opened })
            drawer.close()
            tryVerify(function () { return !drawer.visible })
            verify(!TrafficShaperController.enabled)
        }

        // The monitor shows use against bandwidth in whole Mbps, halves upwards, and says where
        // the limits come from; the health pill follows the ping spikes.
        function test_monitor_and_health_data() {
            return [
                { tag: "measured, stable", fromSpeedtest: true, spikes: false, basedOn: "Based on speed test on ",
                  state: "Stable" },
                { tag: "typed, unstable", fromSpeedtest: false, spikes: true, basedOn: "Manually set on ",
                  state: "Unstable" }
            ]
        }
        function test_monitor_and_health(data) {
            TrafficShaperController.limitsFromSpeedtest = data.fromSpeedtest
            TrafficShaperController.hasPingSpikes = data.spikes
            var page = main.shaperPage()
            compare(findChild(page, "downloadUsage").text, "42 Mbps")
            compare(findChild(page, "uploadUsage").text, "26 Mbps")
            compare(findChild(page, "downloadBandwidth").text, "100 Mbps")
            var stamp = Qt.formatDateTime(new Date(TrafficShaperController.limitsSetTimestamp * 1000), "dd/MM/yy - hh:mm")
            compare(findChild(page, "textBasedOn").text, data.basedOn + stamp)
            compare(findChild(page, "healthState").text, data.state)
        }

        // The second tab counts the blocked applications, with the noun of the count.
        function test_priorities_tab_label_data() {
            return [
                { tag: "none", blocked: 0, text: "My priorities" },
                { tag: "one", blocked: 1, text: "My priorities (1 blocked app)" },
                { tag: "three", blocked: 3, text: "My priorities (3 blocked apps)" }
            ]
        }
        function test_priorities_tab_label(data) {
            TrafficShaperController.model.numBlockedRules = data.blocked
            var page = main.shaperPage()
            compare(findChild(page, "btnPriorities").text, data.text)
        }

        // An empty list says why: nothing on "My priorities" yet, or no match for the search.
        function test_empty_list_data() {
            return [
                { tag: "priorities", tab: "btnPriorities", search: "", shown: "emptyStatePriorities",
                  hidden: "emptyStateSearch" },
                { tag: "search", tab: "btnRunning", search: "zzz", shown: "emptyStateSearch",
                  hidden: "emptyStatePriorities" }
            ]
        }
        function test_empty_list(data) {
            var page = main.shaperPage()
            clickOn(findChild(page, data.tab))
            findChild(page, "textFieldSearchProcess").text = data.search
            verify(!findChild(page, data.shown).visible)
            TrafficShaperController.model.clear()
            tryVerify(function () { return findChild(page, data.shown).visible })
            verify(!findChild(page, data.hidden).visible)
        }

        // The tabs switch the model's view and empty the search.
        function test_tabs_set_view_mode() {
            var page = main.shaperPage()
            var m = TrafficShaperController.model
            compare(m.viewMode, 1)
            findChild(page, "textFieldSearchProcess").text = "bro"
            compare(m.search, "bro")
            clickOn(findChild(page, "btnPriorities"))
            compare(m.viewMode, 2)
            compare(m.search, "")
            clickOn(findChild(page, "btnRunning"))
            compare(m.viewMode, 1)
        }

        // A rule the shaper takes says so; a refused one says it was not saved and leaves the
        // row's policy as it was.
        function test_policy_change_data() {
            return [
                { tag: "accepted", accepted: true, title: "Priority changed!",
                  aux: "Your preferences have been saved.", severity: "success", policy: 1 },
                { tag: "refused", accepted: false, title: "Priority not changed",
                  aux: "Your preferences could not be saved.", severity: "error", policy: 0 }
            ]
        }
        function test_policy_change(data) {
            TrafficShaperController.ruleAccepted = data.accepted
            var page = main.shaperPage()
            clickOn(rowButton(page, 0, 1))
            var calls = TrafficShaperController.callsTo("setRule")
            compare(calls.length, 1)
            compare(calls[0].slice(1), [0, 1, 0, 0])
            compare(lastToast().contentString, data.title)
            compare(lastToast().auxMessage, data.aux)
            compare(lastToast().severity, data.severity)
            compare(TrafficShaperController.model.get(0).policy, data.policy)
        }

        // A custom rule starts at 80% of the global limits.
        function test_custom_rule_limits() {
            var page = main.shaperPage()
            clickOn(rowButton(page, 0, 2))
            compare(TrafficShaperController.callsTo("setRule")[0].slice(1), [0, 2, 68000, 13600])
        }

        function openDrawer(page) {
            clickOn(findChild(page, "buttonRunSpeedTest"))
            var drawer = findChild(page, "bandwidthDrawer")
            tryVerify(function () { return drawer.opened })
            return drawer
        }

        // Typed figures count only as whole Mbps from 1 to 1,000,000, both of them.
        function test_drawer_figures_data() {
            return [
                { tag: "whole", dl: "10", ul: "10", ok: true },
                { tag: "largest", dl: "1000000", ul: "1", ok: true },
                { tag: "above largest", dl: "1000001", ul: "10", ok: false },
                { tag: "zero", dl: "0", ul: "10", ok: false },
                { tag: "negative", dl: "-5", ul: "10", ok: false },
                { tag: "fraction", dl: "10.5", ul: "10", ok: false },
                { tag: "not a number", dl: "NaN", ul: "10", ok: false },
                { tag: "exponent", dl: "1e3", ul: "10", ok: false },
                { tag: "spaces", dl: " 10", ul: "10", ok: false },
                { tag: "one missing", dl: "10", ul: "", ok: false },
                { tag: "none, no measurement", dl: "", ul: "", ok: false }
            ]
        }
        function test_drawer_figures(data) {
            var drawer = openDrawer(main.shaperPage())
            findChild(drawer.contentItem, "downloadField").text = data.dl
            findChild(drawer.contentItem, "uploadField").text = data.ul
            compare(findChild(drawer.contentItem, "applyButton").enabled, data.ok)
        }

        // An accepted apply closes the drawer with the figures in kbps; a refused one keeps it
        // open and says so.
        function test_drawer_apply_data() {
            return [{ tag: "accepted", accepted: true }, { tag: "refused", accepted: false }]
        }
        function test_drawer_apply(data) {
            TrafficShaperController.limitsAccepted = data.accepted
            var drawer = openDrawer(main.shaperPage())
            findChild(drawer.contentItem, "downloadField").text = "10"
            findChild(drawer.contentItem, "uploadField").text = "12"
            clickOn(findChild(drawer.contentItem, "applyButton"))
            compare(TrafficShaperController.callsTo("setLimitsFromBandwidth")[0].slice(1), [10000, 12000])
            if (data.accepted) {
                tryVerify(function () { return !drawer.visible })
                compare(main.toasts.length, 0)
            } else {
                wait(300)
                verify(drawer.opened)
                compare(lastToast().severity, "error")
                compare(lastToast().auxMessage, "Your preferences could not be saved.")
            }
        }

        // A finished speed test alone lets "Apply" take its result.
        function test_drawer_speedtest_result() {
            var drawer = openDrawer(main.shaperPage())
            var apply = findChild(drawer.contentItem, "applyButton")
            verify(!apply.enabled)
            TrafficShaperController.speedtestFinished(true)
            verify(apply.enabled)
            clickOn(apply)
            compare(TrafficShaperController.callsTo("setLimitsFromSpeedtestResult").length, 1)
        }

        // Each exception shows its name; its remove button removes that row.
        function test_exceptions() {
            var page = main.shaperPage()
            var list = findChild(page, "exceptionsList")
            tryVerify(function () { return list.count === 2 })
            tryVerify(function () { return list.itemAtIndex(1) !== null })
            clickOn(findChild(list.itemAtIndex(1), "removeException1"))
            compare(TrafficShaperController.callsTo("removeException")[0].slice(1), [1])
        }

        // With none listed, the panel offers to add one and the list header is gone.
        function test_no_exceptions() {
            TrafficShaperController.exceptions = []
            var page = main.shaperPage()
            verify(!findChild(page, "clearExceptionsButton").visible)
            compare(findChild(page, "exceptionsList").count, 0)
            verify(findChild(page, "exceptionsEmpty").visible)
        }

        // "Reset priorities" and "Clear all" act only once confirmed; "Clear all" removes every
        // exception by its row.
        function test_confirmations_data() {
            return [
                { tag: "reset, confirmed", opener: "buttonResetToDefault", dialog: "resetDialog",
                  button: "modalRightButton", call: "resetRules", count: 1 },
                { tag: "reset, cancelled", opener: "buttonResetToDefault", dialog: "resetDialog",
                  button: "modalLeftButton", call: "resetRules", count: 0 },
                { tag: "clear, confirmed", opener: "clearExceptionsButton", dialog: "clearExceptionsDialog",
                  button: "modalRightButton", call: "removeException", count: 2 },
                { tag: "clear, cancelled", opener: "clearExceptionsButton", dialog: "clearExceptionsDialog",
                  button: "modalLeftButton", call: "removeException", count: 0 }
            ]
        }
        function test_confirmations(data) {
            var page = main.shaperPage()
            clickOn(findChild(page, data.opener))
            var dialog = findChild(page, data.dialog)
            tryVerify(function () { return dialog.opened })
            compare(TrafficShaperController.callsTo(data.call).length, 0)
            clickOn(findChild(dialog.footer, data.button))
            tryVerify(function () { return !dialog.visible })
            var calls = TrafficShaperController.callsTo(data.call)
            compare(calls.length, data.count)
            if (data.call === "removeException" && data.count > 0)
                compare(calls.map(function (c) { return c[1].name }), ["backup.exe", "stream.exe"])
        }

        // The page runs the process monitor while it is shown.
        function test_process_monitor() {
            main.shaperPage()
            compare(TrafficShaperController.callsTo("startProcessMonitor").length, 1)
            main.unload()
            wait(0)
            compare(TrafficShaperController.callsTo("stopProcessMonitor").length, 1)
        }
    }
}
