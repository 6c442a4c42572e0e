import QtQuick
import QtTest
import morvane

// The traffic shaper page over the real controller and models: what the list shows comes from
// processes the probe runs in a /proc tree of its own, and what the page chooses lands in the
// shaper's rules.
TestMain {
    id: main
    width: 1440
    height: 900

    // Three programs by their Windows-shaped images, named as the model names them.
    readonly property var programs: [
        { pid: 4101, image: "C:\\Apps\\browser.exe", name: "browser.exe" },
        { pid: 4102, image: "C:\\Apps\\zephyr.exe", name: "zephyr.exe" },
        { pid: 4103, image: "C:\\Apps\\archive.exe", name: "archive.exe" }
    ]

    TestCase {
        name: "TrafficShaperModels"
        when: windowShown

        property var page: null
        property var list: null

        function init() {
            AppController.clear()
            AppController.divertDriver = ""
            main.hasInternet = true
            ShaperProbe.reset()
            for (var i = 0; i < main.programs.length; ++i)
                ShaperProbe.run(main.programs[i].pid, main.programs[i].image)
            page = main.load("qrc:/qt/qml/morvane/content/views/TrafficShaper/TrafficShaper.qml")
            list = findChild(page, "processList")
            // The monitor's first snapshot lists the three programs.
            tryVerify(function () { var shown = names(); return shown !== null && shown.length === 3 }, 5000)
        }
        function cleanup() { main.unload() }

        function clickOn(item) {
            verify(item, "nothing to click")
            mouseClick(item, item.width / 2, item.height / 2)
        }
        // The names the list shows, top down; null while it is still placing its rows.
        function names() {
            var out = []
            for (var i = 0; i < list.count; ++i) {
                var row = list.itemAtIndex(i)
                if (!row || row.index !== i)
                    return null
                out.push(findChild(row, "processName").text)
            }
            return out
        }
        function tryNames(expected) {
            tryVerify(function () { return JSON.stringify(names()) === JSON.stringify(expected) }, 3000,
                      "the list shows " + JSON.stringify(expected) + ", not " + JSON.stringify(names()))
        }
        function rowOf(name) {
            for (var i = 0; i < list.count; ++i) {
                var row = list.itemAtIndex(i)
                if (row && findChild(row, "processName").text === name)
                    return row
            }
            return null
        }
        function choosePolicy(name, policy) {
            var box = findChild(rowOf(name), "priorityBox")
            clickOn(box)
            tryVerify(function () { return box.popup.opened })
            var entry = null
            tryVerify(function () { entry = findChild(box.popup.contentItem, "policyEntry" + policy); return entry !== null })
            clickOn(entry)
            tryVerify(function () { return !box.popup.visible })
        }
        function sortBy(row) {
            var sort = findChild(page, "sortButton")
            var popup = findChild(sort, "popupFilters")
            clickOn(sort)
            tryVerify(function () { return popup.opened })
            var option = null
            tryVerify(function () { option = findChild(popup.background, "sortOption" + row); return option !== null })
            clickOn(option)
            tryVerify(function () { return !popup.visible })
        }

        // The orders re-sort the real filter: by name both ways, and the policy order puts a
        // primary application before the secondary ones.
        function test_sort_orders() {
            sortBy(1)
            tryNames(["archive.exe", "browser.exe", "zephyr.exe"])
            sortBy(2)
            tryNames(["zephyr.exe", "browser.exe", "archive.exe"])
            choosePolicy("zephyr.exe", 1)
            sortBy(0)
            tryNames(["zephyr.exe", "archive.exe", "browser.exe"])
        }

        // A choice becomes the shaper's rule: a custom one at 80% of the global limits; the
        // slider stores its limit on release; the tab of priorities lists the rule and its
        // remove glyph sets its policy back, taking the row from that tab.
        function test_rules_reach_the_shaper() {
            choosePolicy("browser.exe", 2)
            compare(JSON.stringify(ShaperProbe.rule("C:\\Apps\\browser.exe")), JSON.stringify({ dl: 68000, policy: 2, ul: 13600 }))
            var slider = findChild(rowOf("browser.exe"), "downloadSlider")
            tryVerify(function () { return slider.visible && slider.width > 0 })
            var handle = slider.handle.width
            var x = handle / 2 + (12000 - slider.from) / (slider.to - slider.from) * (slider.availableWidth - handle)
            mousePress(slider, x, slider.height / 2)
            mouseRelease(slider, x, slider.height / 2)
            compare(ShaperProbe.rule("C:\\Apps\\browser.exe").dl, 12000)
            compare(slider.value, 12000)

            clickOn(findChild(page, "btnPriorities"))
            tryCompare(list, "count", 1)
            var close = findChild(rowOf("browser.exe"), "closeIcon")
            verify(close.visible)
            clickOn(close)
            // The policy goes back; the limits the slider stored stay with the rule.
            compare(ShaperProbe.rule("C:\\Apps\\browser.exe").policy, 0)
            tryCompare(list, "count", 0)
            verify(findChild(page, "emptyStatePriorities").visible)
        }

        // A rule above the shaper's own limits is refused: the row keeps its rule, the page says it
        // was not saved, and the selector shows the rule that stands.
        function test_refused_rule() {
            choosePolicy("archive.exe", 3)
            compare(ShaperProbe.rule("C:\\Apps\\archive.exe").policy, 3)
            // A custom rule needs 1 Mbps up at least, which no upload limit can hold.
            TrafficShaperController.setLimitsManually(10000, 0)
            choosePolicy("archive.exe", 2)
            compare(ShaperProbe.rule("C:\\Apps\\archive.exe").policy, 3)
            compare(main.toasts[main.toasts.length - 1].contentString, "Priority not changed")
            compare(findChild(rowOf("archive.exe"), "contentText").text, "Blocked")
        }

        // The search narrows the real filter by name; the reset clears every rule.
        function test_search_and_reset() {
            findChild(page, "textFieldSearchProcess").text = "zeph"
            tryNames(["zephyr.exe"])
            findChild(page, "textFieldSearchProcess").text = ""
            tryNames(["archive.exe", "browser.exe", "zephyr.exe"])
            choosePolicy("zephyr.exe", 3)
            compare(findChild(page, "btnPriorities").text, "My priorities (1 blocked app)")
            var reset = findChild(page, "buttonResetToDefault")
            // The filter counts its custom rules a turn after the change.
            tryVerify(function () { return reset.enabled })
            clickOn(reset)
            var dialog = findChild(page, "resetDialog")
            tryVerify(function () { return dialog.opened })
            clickOn(findChild(dialog.footer, "modalRightButton"))
            compare(JSON.stringify(ShaperProbe.rule("C:\\Apps\\zephyr.exe")), "{}")
            compare(findChild(rowOf("zephyr.exe"), "contentText").text, "Secondary")
            compare(findChild(page, "btnPriorities").text, "My priorities")
        }

        // "Clear" and "Confirm" empty the real controller's list, which shrinks with each removal
        // under the loop that clears it; the store keeps the empty list. The dialog dims the window.
        function test_clear_exceptions() {
            var paths = ["/opt/a/one", "/opt/b/two", "/opt/c/three"]
            for (var i = 0; i < paths.length; ++i)
                TrafficShaperController.addException({ name: paths[i].split("/").pop(), type: "Application", path: paths[i] })
            var table = findChild(page, "exceptionsTableView")
            tryCompare(table, "rows", 3)
            clickOn(findChild(page, "buttonClearConfigs"))
            var dialog = findChild(page, "clearExceptionsDialog")
            tryVerify(function () { return dialog.opened })
            verify(main.overlay)
            clickOn(findChild(dialog.footer, "modalRightButton"))
            tryVerify(function () { return !dialog.visible })
            verify(!main.overlay)
            compare(TrafficShaperController.exceptions.length, 0)
            compare(ShaperProbe.storedExceptions(), "[]")
            tryCompare(table, "rows", 0)
            verify(findChild(page, "exceptionsEmpty").visible)
        }

        // A search that finds nothing is cleared when the field loses the focus; one that finds
        // rows stays.
        function test_search_cleared_on_focus_loss() {
            var search = findChild(page, "textFieldSearchProcess")
            search.forceActiveFocus()
            search.text = "zeph"
            tryNames(["zephyr.exe"])
            findChild(page, "sortButton").forceActiveFocus()
            compare(search.text, "zeph")
            search.forceActiveFocus()
            search.text = "nothing like it"
            tryNames([])
            findChild(page, "sortButton").forceActiveFocus()
            compare(search.text, "")
            tryNames(["archive.exe", "browser.exe", "zephyr.exe"])
        }

        // While the pointer is over the list the rows keep their places: a new process, an
        // ended one and a re-sort wait until it leaves.
        function test_rows_held_under_the_pointer() {
            sortBy(1)
            tryNames(["archive.exe", "browser.exe", "zephyr.exe"])
            mouseMove(list, list.width / 2, 10)
            tryVerify(function () { return TrafficShaperController.model.holdRows })
            ShaperProbe.run(4104, "C:\\Apps\\aardvark.exe")
            ShaperProbe.end(4102)
            // A snapshot that sees both leaves the rows where the pointer came to them.
            ShaperProbe.snapshot()
            compare(JSON.stringify(names()), JSON.stringify(["archive.exe", "browser.exe", "zephyr.exe"]))
            // An order the user chooses applies at once, and holds in its turn.
            TrafficShaperController.model.sortAscending = false
            tryNames(["zephyr.exe", "browser.exe", "archive.exe"])
            verify(TrafficShaperController.model.holdRows)
            mouseMove(page, 5, 5)
            tryVerify(function () { return !TrafficShaperController.model.holdRows })
            tryNames(["browser.exe", "archive.exe", "aardvark.exe"])
        }
    }
}
