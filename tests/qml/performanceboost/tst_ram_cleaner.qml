import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtTest
import morvane

// The RAM cleaner tab over the fake optimiser: its two faces, the card's figures, a clean-up's
// start, cancel and end (a failed one says so), the allow list's rows and the error modal.
PerformanceBoostHarness {
    id: main
    width: 1440
    height: 810

    TestCase {
        name: "RamCleaner"
        when: windowShown

        function setUpRam(available) {
            RamOptimizer.clear()
            RamOptimizer.available = available
            RamOptimizer.optimizeResult = true
            RamOptimizer.ramUsed = 10340
            RamOptimizer.ramTotal = 16301
            RamOptimizer.ramOptimizationNeeded = true
            RamOptimizer.exceptions = []
        }
        function openRam(available) {
            var page = main.openPage(function () { setUpRam(available) })
            mousePress(findChild(page, "performanceBoostTab1"))
            mouseRelease(findChild(page, "performanceBoostTab1"))
            waitForRendering(page)
            return page
        }
        function tab(page) { return findChild(page, "ramCleanerTabContent") }
        function cleanup() { main.unload() }

        function test_blocked_face() {
            var page = openRam(false)
            var t = tab(page)
            verify(findChild(t, "ramBlockedState").visible)
            compare(t.implicitHeight, 492)
            compare(main.tracked("ram_cleaner_error_displayed").length, 1)
            findChild(t, "ramBlockedNotice").linkActivatedAction()
            compare(AppController.callsTo("track").map(function (c) { return c[1] }),
                    ["ram_cleaner_error_displayed", "ram_cleaner_error_info_click"])
            var modal = findChild(page, "modalRamCleaner")
            verify(modal.active)
            tryVerify(function () { return modal.item && modal.item.opened })
            verify(main.overlay)
            modal.item.close()
            tryVerify(function () { return !modal.active })
            verify(!main.overlay)
            wait(1100)
            compare(RamOptimizer.callsTo("updateStats").length, 0)
        }

        function test_figures_data() {
            return [
                { tag: "typical", used: 10340, total: 16301, texts: ["10.1 GB", "5.8 GB", "16 GB total"] },
                { tag: "no statistics yet", used: 0, total: 0, texts: ["0.0 GB", "0.0 GB", "0 GB total"] }
            ]
        }
        function test_figures(data) {
            var page = openRam(true)
            RamOptimizer.ramUsed = data.used
            RamOptimizer.ramTotal = data.total
            var card = findChild(page, "ramStatusCard")
            compare([findChild(card, "ramUsedText").text, findChild(card, "ramFreeText").text,
                     findChild(card, "ramTotalText").text], data.texts)
            tryCompare(tab(page), "implicitHeight", 188 + 24 + 328)
            verify(findChild(card, "needsCleaningChip").visible)
        }

        // The tabs not shown are made when first chosen, then kept with what they hold.
        function test_a_tab_is_made_when_first_chosen() {
            var page = main.openPage(function () { setUpRam(true) })
            waitForRendering(page)
            verify(!tab(page), "the RAM cleaner was made behind the first tab")
            verify(!findChild(page, "dnsOptimizerTab").tab, "the DNS optimiser was made behind the first tab")
            mousePress(findChild(page, "performanceBoostTab1"))
            mouseRelease(findChild(page, "performanceBoostTab1"))
            tryVerify(function () { return tab(page) !== null })
            var made = tab(page)
            mousePress(findChild(page, "performanceBoostTab0"))
            mouseRelease(findChild(page, "performanceBoostTab0"))
            tryVerify(function () { return !made.visible })
            compare(tab(page), made)
            verify(!findChild(page, "dnsOptimizerTab").tab)
        }

        // Every process's memory is added up once a second only while the tab can be seen.
        function test_figures_are_read_only_while_the_tab_shows() {
            var page = openRam(true)
            var timer = findChild(tab(page), "ramStatsTimer")
            verify(timer, "no figures timer")
            tryVerify(function () { return RamOptimizer.callsTo("updateStats").length >= 1 })
            verify(timer.running)
            mousePress(findChild(page, "performanceBoostTab0"))
            mouseRelease(findChild(page, "performanceBoostTab0"))
            tryVerify(function () { return !timer.running })
            var read = RamOptimizer.callsTo("updateStats").length
            mousePress(findChild(page, "performanceBoostTab1"))
            mouseRelease(findChild(page, "performanceBoostTab1"))
            // Read again as soon as the tab shows, not a second later.
            tryVerify(function () { return RamOptimizer.callsTo("updateStats").length > read }, 500)
            verify(timer.running)
        }

        // The figures come every second and mostly move the bar by a fraction of a pixel: only a
        // whole pixel moves it, so the page draws nothing while the memory in use barely changes.
        function test_bar_moves_by_whole_pixels() {
            var page = openRam(true)
            var bar = findChild(findChild(page, "ramStatusCard"), "ramProgressBar")
            var track = bar.parent
            var whole = Math.round(track.width * 10340 / 16301)
            tryCompare(bar, "width", whole, 2000)
            var window = bar.Window.window
            var frames = 0
            var count = function () { frames++ }
            window.frameSwapped.connect(count)
            // The window goes quiet first: on a busy machine the page's opening may still be
            // drawing its last frames when the bar has reached its width.
            var deadline = Date.now() + 10000
            var before
            do {
                before = frames
                wait(300)
            } while (frames !== before && Date.now() < deadline)
            verify(frames === before, "the window never stopped drawing")
            frames = 0
            RamOptimizer.ramUsed = 10341
            wait(700)
            window.frameSwapped.disconnect(count)
            compare(bar.width, whole)
            compare(frames, 0)
            RamOptimizer.ramUsed = 10340 + Math.ceil(16301 / track.width)
            tryCompare(bar, "width", whole + 1, 2000)
        }

        function test_completion_data() {
            return [
                { tag: "freed 52", success: true, mb: 52, severity: "success", aux: "0.1 GB of RAM is now free." },
                { tag: "freed 256", success: true, mb: 256, severity: "success", aux: "0.3 GB of RAM is now free." },
                { tag: "failed", success: false, mb: 0, severity: "error", aux: "Try again, or restart your PC." }
            ]
        }
        function test_completion(data) {
            var page = openRam(true)
            var t = tab(page)
            mouseClick(findChild(findChild(page, "ramStatusCard"), "ramCleanButton"))
            verify(t.isCleaning)
            verify(main.overlay)
            compare(RamOptimizer.callsTo("optimizeRam").length, 1)
            compare(main.tracked("ram_cleaner_used").length, 1)
            tryVerify(function () { return findChild(t, "ramCleanerPopup").opened })
            RamOptimizer.ramOptimizationDone(data.success, data.mb)
            verify(!t.isCleaning)
            verify(!main.overlay)
            var last = main.toasts[main.toasts.length - 1]
            compare(last.severity, data.severity)
            compare(last.auxMessage, data.aux)
            if (!data.success)
                verify(main.toasts.every(function (toast) { return toast.severity === "error" }))
        }

        function test_start_refused_reverts() {
            var page = openRam(true)
            var t = tab(page)
            RamOptimizer.optimizeResult = false
            mouseClick(findChild(findChild(page, "ramStatusCard"), "ramCleanButton"))
            verify(!t.isCleaning)
            verify(!main.overlay)
        }

        function test_cancel() {
            var page = openRam(true)
            var t = tab(page)
            mouseClick(findChild(findChild(page, "ramStatusCard"), "ramCleanButton"))
            var popup = findChild(t, "ramCleanerPopup")
            tryVerify(function () { return popup.opened })
            keyClick(Qt.Key_Escape)
            verify(popup.visible, "Escape leaves the cleaning card up")
            mouseClick(findChild(popup.background, "ramCancelButton"))
            compare(RamOptimizer.callsTo("abortOptimization").length, 1)
            verify(!t.isCleaning)
            verify(!main.overlay)
            compare(main.toasts.length, 0)
        }

        function test_allow_list_rows_and_delete() {
            var page = openRam(true)
            RamOptimizer.exceptions = [
                { path: "/opt/games/a.exe", name: "Game A", icon: "image://icon/%2Fopt%2Fgames%2Fa.exe" },
                { path: "/opt/tools/b.exe", name: "b.exe", icon: "image://icon/%2Fopt%2Ftools%2Fb.exe" }]
            var t = tab(page)
            verify(!findChild(t, "allowListEmptyState").visible)
            verify(findChild(t, "allowListTable").visible)
            var card = findChild(t, "allowListCard")
            verify(card.height !== 328)
            waitForRendering(t)
            var rows = findChild(t, "allowListRows")
            var bins = [rows.itemAt(0), rows.itemAt(1)]
            compare(findChild(bins[0], "allowListName").text, "Game A")
            mouseClick(findChild(bins[0], "allowListDelete"))
            compare(main.toasts[0].contentString, "Allow list updated!")
            compare(main.toasts[0].auxMessage, "Game A was removed.")
            compare(RamOptimizer.callsTo("removeExceptions")[0][1], ["/opt/games/a.exe"])
            RamOptimizer.exceptions = []
            verify(findChild(t, "allowListEmptyState").visible)
            compare(card.height, 328)
        }
    }
}
