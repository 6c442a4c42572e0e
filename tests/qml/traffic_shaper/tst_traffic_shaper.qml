import QtQuick
import QtTest
import morvane
import "../LinkColour.js" as LinkColour

ShaperHarness {
    id: main
    width: 1440
    height: 900

    TestCase {
        name: "TrafficShaperPage"
        when: windowShown

        function init() { main.setUpShaper(true, true) }
        function cleanup() { main.unload() }

        // Scrolls the page until the item is in the window, as a user would, and clicks it.
        function clickOn(item) {
            verify(item, "nothing to click")
            var flick = findChild(main, "pageFlickable")
            if (flick && item.Window.window === main.Window.window) {
                var y = item.mapToItem(flick.contentItem, 0, 0).y
                if (y + item.height > flick.contentY + flick.height || y < flick.contentY)
                    flick.contentY = Math.max(0, Math.min(y - 100, flick.contentHeight - flick.height))
            }
            mouseClick(item, item.width / 2, item.height / 2)
        }
        function rowItem(page, row) {
            var list = findChild(page, "processList")
            tryVerify(function () { return list.count === main.rows.length && list.itemAtIndex(row) !== null })
            return list.itemAtIndex(row)
        }
        // Opens the row's selector and clicks the entry of `policy`.
        function choosePolicy(page, row, policy) {
            var box = findChild(rowItem(page, row), "priorityBox")
            clickOn(box)
            tryVerify(function () { return box.popup.opened })
            var entry = null
            tryVerify(function () { entry = findChild(box.popup.contentItem, "policyEntry" + policy); return entry !== null })
            clickOn(entry)
            tryVerify(function () { return !box.popup.visible })
            return box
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

        // The NDIS card's link draws in the theme's link colour, white on the dark card, not the
        // rich text's default blue: read from the rendered picture.
        function test_ndis_link_colour() {
            AppController.divertDriver = "winpkf"
            var page = main.shaperPage()
            var text = findChild(page, "initialStateDescription")
            tryVerify(function () { return text.visible && text.width > 0 && text.height > 0 })
            var counts = LinkColour.countLinkPixels(grabImage(main), text, main)
            compare(counts.blue, 0, "blue pixels in the link")
            verify(counts.white > 20, "the link's white pixels: " + counts.white)
        }

        // Turning on a never-measured shaper opens the drawer; cancelling it turns the shaper
        // off again.
        function test_turn_on_without_limits_opens_drawer() {
            main.setUpShaper(false, false)
            var page = main.shaperPage()
            clickOn(findChild(page, "turnOnButtonMousearea"))
            verify(TrafficShaperController.enabled)
            var drawer = findChild(page, "bandwidthDrawer")
            tryVerify(function () { return drawer.opened })
            clickOn(findChild(drawer.contentItem, "cancelButton"))
            tryVerify(function () { return !drawer.visible })
            verify(!TrafficShaperController.enabled)
            compare(TrafficShaperController.callsTo("stopSpeedtest").length, 1)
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
            choosePolicy(page, 0, 1)
            var calls = TrafficShaperController.callsTo("setRule")
            compare(calls.length, 1)
            compare(calls[0].slice(1), [0, 1, 0, 0])
            compare(lastToast().contentString, data.title)
            compare(lastToast().auxMessage, data.aux)
            compare(lastToast().severity, data.severity)
            compare(TrafficShaperController.model.get(0).policy, data.policy)
            // The selector shows what the row holds, also after a refusal.
            compare(findChild(rowItem(page, 0), "contentText").text, data.tag === "accepted" ? "Primary" : "Secondary")
        }

        // Positions are not policies: policy 0 is the second entry. The selector follows the
        // model's own changes, and neither they nor the row's current entry send a rule.
        function test_selector_follows_model() {
            var page = main.shaperPage()
            var box = findChild(rowItem(page, 0), "priorityBox")
            compare(box.currentIndex, 1)
            compare(findChild(box, "contentText").text, "Secondary")
            TrafficShaperController.model.setProperty(0, "policy", 3)
            compare(findChild(box, "contentText").text, "Blocked")
            TrafficShaperController.model.setProperty(0, "policy", 0)
            choosePolicy(page, 0, 0)
            compare(TrafficShaperController.callsTo("setRule").length, 0)
            compare(main.toasts.length, 0)
            // A policy no entry has leaves the selector blank.
            TrafficShaperController.model.setProperty(0, "policy", 9)
            compare(box.currentIndex, -1)
            compare(findChild(box, "contentText").text, "")
            verify(!findChild(box, "contentIcon").visible)
        }

        // A row's cells by its state: an optimized row has its tag instead of a selector and
        // bars even under a custom rule; a blocked one shows no figures; a custom one sliders;
        // a rule without a running process is "Inactive"; only the system group has a count.
        function test_row_cells_data() {
            return [
                { tag: "secondary", set: {}, selector: true, figures: true, sliders: false, inactive: false, badge: false },
                { tag: "optimized custom", set: { optimized: true, policy: 2 }, selector: false, figures: true,
                  sliders: false, inactive: false, badge: false },
                { tag: "blocked", set: { policy: 3 }, selector: true, figures: false, sliders: false, inactive: false,
                  badge: false },
                { tag: "custom", set: { policy: 2 }, selector: true, figures: true, sliders: true, inactive: false,
                  badge: false },
                { tag: "primary, not running", set: { policy: 1, numProcesses: 0 }, selector: true, figures: true,
                  sliders: false, inactive: true, badge: false },
                { tag: "secondary, not running", set: { numProcesses: 0 }, selector: true, figures: true,
                  sliders: false, inactive: false, badge: false },
                { tag: "system group", set: { id: "@winapp", numProcesses: 12 }, selector: true, figures: true,
                  sliders: false, inactive: false, badge: true }
            ]
        }
        function test_row_cells(data) {
            var m = TrafficShaperController.model
            for (var key in data.set)
                m.setProperty(0, key, data.set[key])
            var row = rowItem(main.shaperPage(), 0)
            compare(findChild(row, "priorityBox").visible, data.selector)
            compare(findChild(row, "optimizedTag").visible, !data.selector)
            compare(findChild(row, "optimizedBgImage").visible, !data.selector)
            compare(findChild(row, "downloadFigures").visible, data.figures)
            compare(findChild(row, "uploadFigures").visible, data.figures)
            if (data.figures) {
                compare(findChild(row, "downloadSlider").visible, data.sliders)
                compare(findChild(row, "downloadBar").visible, !data.sliders)
            }
            compare(findChild(row, "inactiveTag").visible, data.inactive)
            compare(findChild(row, "processBadge").visible, data.badge)
            if (data.badge)
                compare(findChild(row, "processBadge").children[0].text, "12")
        }

        // A row without a picture, or with one that cannot be read, shows the default one.
        function test_row_icon_data() {
            return [
                { tag: "none", decoration: "", shown: "default-game-icon.png" },
                { tag: "unreadable", decoration: "qrc:/qt/qml/morvane/missing-icon.png", shown: "default-game-icon.png" },
                { tag: "readable", decoration: "qrc:/qt/qml/morvane/content/assets/images/icons/windows.png",
                  shown: "windows.png" }
            ]
        }
        function test_row_icon(data) {
            TrafficShaperController.model.setProperty(0, "decoration", data.decoration)
            var icon = findChild(rowItem(main.shaperPage(), 0), "appIcon")
            tryVerify(function () { return icon.status === Image.Ready })
            verify(String(icon.source).endsWith(data.shown), String(icon.source))
        }

        // Speeds in whole Mbps, halves upwards.
        function test_speed_figures_data() {
            return [{ tag: "499", kbps: 499, text: "0 Mbps" }, { tag: "500", kbps: 500, text: "1 Mbps" },
                    { tag: "1499", kbps: 1499, text: "1 Mbps" }]
        }
        function test_speed_figures(data) {
            TrafficShaperController.model.setProperty(0, "downloadSpeed", data.kbps)
            compare(findChild(rowItem(main.shaperPage(), 0), "downloadValueText").text, data.text)
        }

        // A slider stores its limit when let go, in kbps, never below 1 Mbps; a row without a
        // limit starts at 1 Mbps.
        function test_limit_sliders_data() {
            return [
                { tag: "download moved", name: "downloadSlider", stored: 7000, to: 12000, written: 12000, role: 265 },
                { tag: "upload moved", name: "uploadSlider", stored: 1000, to: 5000, written: 5000, role: 266 },
                { tag: "none stored, untouched", name: "downloadSlider", stored: 0, to: -1, written: 1000, role: 265 }
            ]
        }
        function test_limit_sliders(data) {
            var m = TrafficShaperController.model
            m.setProperty(3, data.role === 265 ? "downloadLimit" : "uploadLimit", data.stored)
            var slider = findChild(rowItem(main.shaperPage(), 3), data.name)
            verify(slider.visible)
            compare(slider.value, data.stored > 0 ? data.stored : 1000)
            var target = data.to > 0 ? data.to : slider.value
            var handle = slider.handle.width
            var x = slider.leftPadding + handle / 2
                    + (target - slider.from) / (slider.to - slider.from) * (slider.availableWidth - handle)
            mousePress(slider, x, slider.height / 2)
            tryVerify(function () { return slider.pressed })
            compare(TrafficShaperController.callsTo("setData").length, 0)
            verify(findChild(slider, "limitTip").visible)
            mouseRelease(slider, x, slider.height / 2)
            compare(TrafficShaperController.callsTo("setData")[0].slice(1), [3, data.written, data.role])
            compare(findChild(slider, "limitTip").title, "Limited to %1 Mbps".arg(data.written / 1000))
        }

        // "My priorities" alone shows the remove glyph; it sets the row back to the default
        // policy and says so to the usage log.
        function test_remove_rule() {
            var page = main.shaperPage()
            verify(!findChild(rowItem(page, 2), "closeIcon").visible)
            clickOn(findChild(page, "btnPriorities"))
            var close = findChild(rowItem(page, 2), "closeIcon")
            verify(close.visible)
            clickOn(close)
            compare(TrafficShaperController.callsTo("setData")[0].slice(1), [2, 0, 260])
            compare(AppController.callsTo("track").map(function (c) { return c[1] }).indexOf("traffic_remove_rule") >= 0, true)
        }

        // The banner stands where optimized apps will, on the first tab with nothing searched;
        // "Other apps" heads the rest there, and under a search only after an optimized row.
        function test_banner_and_header_data() {
            return [
                { tag: "none optimized", optimized: 0, search: "", tab: "btnRunning", banner: true, header: 36 },
                { tag: "none optimized, searched", optimized: 0, search: "o", tab: "btnRunning", banner: false,
                  header: 0 },
                { tag: "one optimized, searched", optimized: 1, search: "o", tab: "btnRunning", banner: false,
                  header: 36 },
                { tag: "priorities", optimized: 0, search: "", tab: "btnPriorities", banner: false, header: 0 }
            ]
        }
        function test_banner_and_header(data) {
            var m = TrafficShaperController.model
            m.numOptimized = data.optimized
            m.setProperty(1, "optimized", false)
            var page = main.shaperPage()
            clickOn(findChild(page, data.tab))
            findChild(page, "textFieldSearchProcess").text = data.search
            compare(findChild(page, "optimizedEmptyState").visible, data.banner)
            var list = findChild(page, "processList")
            // The head stands above the first row of the rest: every row here is one of them.
            tryVerify(function () { return list.itemAtIndex(0) !== null })
            tryCompare(list.itemAtIndex(0), "y", data.header)
        }

        function sortOption(sort, row) {
            var popup = findChild(sort, "popupFilters")
            var option = null
            tryVerify(function () { option = findChild(popup.background, "sortOption" + row); return option !== null })
            return option
        }
        // Each order sets the role, then the direction, closes the pop-up, moves the check mark
        // and logs its label; choosing the current one again does all of it once more.
        function test_sort_orders_data() {
            return [
                { tag: "priority", row: 0, role: 260, asc: true, option: "Priority (Default)" },
                { tag: "z-a", row: 2, role: 257, asc: false, option: "Application (Z-A)" },
                { tag: "download high", row: 3, role: 263, asc: false, option: "Download (High - Low)" },
                { tag: "upload low", row: 6, role: 264, asc: true, option: "Upload (Low - High)" }
            ]
        }
        function test_sort_orders(data) {
            var page = main.shaperPage()
            var sort = findChild(page, "sortButton")
            var popup = findChild(sort, "popupFilters")
            for (var round = 1; round <= 2; ++round) {
                clickOn(sort)
                tryVerify(function () { return popup.opened })
                clickOn(sortOption(sort, data.row))
                tryVerify(function () { return !popup.visible })
                var m = TrafficShaperController.model
                compare(m.sortRole, data.role)
                compare(m.sortAscending, data.asc)
                compare(sort.currentIndex, data.row)
                var orders = AppController.callsTo("track").filter(function (c) { return c[1] === "traffic_order_by" })
                compare(orders.length, round)
                compare(orders[round - 1][2], { selected_option: data.option })
            }
        }

        // A click on the button while the pop-up is open closes it for good; the next opens it.
        // Opening takes the focus from the search field.
        function test_sort_button_toggles() {
            var page = main.shaperPage()
            var sort = findChild(page, "sortButton")
            var popup = findChild(sort, "popupFilters")
            var search = findChild(page, "textFieldSearchProcess")
            search.forceActiveFocus()
            clickOn(sort)
            tryVerify(function () { return popup.opened })
            verify(!search.activeFocus)
            clickOn(sort)
            tryVerify(function () { return !popup.visible })
            wait(100)
            verify(!popup.visible)
            clickOn(sort)
            tryVerify(function () { return popup.opened })
        }

        // Escape closes the sort pop-up, which takes the focus as it opens.
        function test_sort_popup_escape() {
            var sort = findChild(main.shaperPage(), "sortButton")
            var popup = findChild(sort, "popupFilters")
            clickOn(sort)
            tryVerify(function () { return popup.opened })
            keyClick(Qt.Key_Escape)
            tryVerify(function () { return !popup.visible })
        }

        // A page made over a model already sorted otherwise starts it at the policy again,
        // with the check mark there.
        function test_sort_check_mark_at_creation() {
            var m = TrafficShaperController.model
            m.sortRole = 264
            m.sortAscending = false
            var sort = findChild(main.shaperPage(), "sortButton")
            compare(m.sortRole, 260)
            compare(sort.currentIndex, 0)
        }

        // The clear glyph empties the search and takes its focus away.
        function test_search_clear() {
            var page = main.shaperPage()
            var search = findChild(page, "textFieldSearchProcess")
            var clear = findChild(page, "closeIconButton")
            verify(!clear.visible)
            search.forceActiveFocus()
            search.text = "bro"
            verify(clear.visible)
            clickOn(clear)
            compare(search.text, "")
            compare(TrafficShaperController.model.search, "")
            verify(!search.activeFocus)
            verify(!clear.visible)
        }

        // A custom rule starts at 80% of the global limits.
        function test_custom_rule_limits() {
            var page = main.shaperPage()
            choosePolicy(page, 0, 2)
            compare(TrafficShaperController.callsTo("setRule")[0].slice(1), [0, 2, 68000, 13600])
        }

        // The table lists each exception under its three headers; a row's bin removes that row.
        function test_exceptions() {
            var page = main.shaperPage()
            var table = findChild(page, "exceptionsTableView")
            tryCompare(table, "rows", 2)
            verify(findChild(page, "exceptionsTable").visible)
            verify(!findChild(page, "exceptionsEmpty").visible)
            var header = findChild(page, "exceptionsTableHeader")
            compare(header.model, ["Application", "Type", "Local", ""])
            var cell = null
            tryVerify(function () { cell = findChild(table, "exceptionCell_1_0"); return cell !== null })
            compare(cell.cellText, "stream.exe")
            compare(findChild(page, "exceptionsTitle").text, "Add exception")
            compare(findChild(page, "exceptionsSubtitle").text, "Choose apps to bypass speed limits")
            compare(findChild(page, "buttonClearConfigs").text, "Clear")
            var bin = null
            tryVerify(function () { bin = findChild(table, "removeException1"); return bin !== null })
            clickOn(bin)
            compare(TrafficShaperController.callsTo("removeException")[0].slice(1), [1])
        }

        // A file chosen in the dialog is stored by its own path, not the URL's encoding.
        function test_exception_from_file_data() {
            return [
                { tag: "plain", url: "file:///opt/games/game.exe", path: "/opt/games/game.exe", name: "game.exe" },
                { tag: "encoded", url: "file:///opt/My%20Games/50%25%20%231.exe", path: "/opt/My Games/50% #1.exe",
                  name: "50% #1.exe" },
                { tag: "not a file", url: "https://example.test/a.exe", path: "", name: "" }
            ]
        }
        function test_exception_from_file(data) {
            findChild(main.shaperPage(), "exceptionsPanel").addFromUrl(data.url)
            var calls = TrafficShaperController.callsTo("addException")
            compare(calls.length, data.path === "" ? 0 : 1)
            var events = AppController.callsTo("track").filter(function (c) { return c[1] === "ts_exe_file_added" })
            compare(events.length, calls.length)
            if (data.path !== "") {
                compare(calls[0][1].path, data.path)
                compare(calls[0][1].name, data.name)
                compare(calls[0][1].type, "Application")
            }
        }

        // With none listed, the panel offers to add one and the table is gone; both buttons stay.
        function test_no_exceptions() {
            TrafficShaperController.exceptions = []
            var page = main.shaperPage()
            verify(findChild(page, "buttonClearConfigs").visible)
            verify(findChild(page, "addExceptionButton").visible)
            compare(findChild(page, "exceptionsTableView").rows, 0)
            verify(!findChild(page, "exceptionsTable").visible)
            verify(findChild(page, "exceptionsEmpty").visible)
        }

        // "Reset priorities" and "Clear" act only once confirmed, with the window dimmed while they
        // ask; "Clear" removes every exception by its row.
        function test_confirmations_data() {
            return [
                { tag: "reset, confirmed", opener: "buttonResetToDefault", dialog: "resetDialog",
                  button: "modalRightButton", call: "resetRules", count: 1 },
                { tag: "reset, cancelled", opener: "buttonResetToDefault", dialog: "resetDialog",
                  button: "modalLeftButton", call: "resetRules", count: 0 },
                { tag: "clear, confirmed", opener: "buttonClearConfigs", dialog: "clearExceptionsDialog",
                  button: "modalRightButton", call: "removeException", count: 2 },
                { tag: "clear, cancelled", opener: "buttonClearConfigs", dialog: "clearExceptionsDialog",
                  button: "modalLeftButton", call: "removeException", count: 0 }
            ]
        }
        function test_confirmations(data) {
            var page = main.shaperPage()
            clickOn(findChild(page, data.opener))
            var dialog = findChild(page, data.dialog)
            tryVerify(function () { return dialog.opened })
            verify(main.overlay, "the window is dimmed under the dialog")
            if (data.dialog === "resetDialog") {
                compare(dialog.headerText, "Reset priorities to default")
                compare(dialog.subBodyText, "Do you want to continue?")
                compare(findChild(dialog.footer, "modalRightButton").text, "Yes, reset")
            }
            compare(TrafficShaperController.callsTo(data.call).length, 0)
            clickOn(findChild(dialog.footer, data.button))
            tryVerify(function () { return !dialog.visible })
            verify(!main.overlay)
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
