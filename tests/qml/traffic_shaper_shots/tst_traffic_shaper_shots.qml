import QtQuick
import QtTest
import morvane
import "../traffic_shaper"

// Draws the traffic shaper page (off, on with its processes and exceptions, the drawer's
// steps with refused figures, the sort and policy pop-ups) at both scales into artefacts/traffic-shaper-*.png
// for a person to look at.
ShaperHarness {
    id: main

    TestCase {
        name: "TrafficShaperShots"
        when: windowShown

        function test_shots_data() {
            var states = [
                { tag: "off", enabled: false }, { tag: "on", enabled: true },
                { tag: "drawer", enabled: true, drawer: "intro" },
                { tag: "drawer-measuring", enabled: true, drawer: "measuring" },
                { tag: "drawer-completed", enabled: true, drawer: "completed" },
                { tag: "drawer-failed", enabled: true, drawer: "failed" },
                { tag: "no-priorities", enabled: true, emptyTab: true },
                { tag: "sort", enabled: true, open: "popupFilters" },
                { tag: "selector", enabled: true, open: "priorityBox" },
                { tag: "ndis", enabled: true, driver: "winpkf" },
                { tag: "drweb", enabled: false, drweb: true },
                { tag: "search-empty", enabled: true, search: "nothing like it" },
                { tag: "exceptions", enabled: true, bottom: true },
                { tag: "exceptions-empty", enabled: true, bottom: true, noExceptions: true },
                { tag: "clear-dialog", enabled: true, bottom: true, dialog: "buttonClearConfigs" },
                { tag: "reset-dialog", enabled: true, dialog: "buttonResetToDefault" }
            ]
            var rows = []
            for (var scale of [1, 0.75])
                for (var s of states)
                    rows.push(Object.assign({}, s, { tag: s.tag + "-" + (scale === 1 ? "full" : "compact"), scale: scale }))
            return rows
        }
        function test_shots(data) {
            main.resizeAspectRatio = data.scale
            main.width = data.scale === 1 ? 1440 : 1080
            main.height = data.scale === 1 ? 900 : 700
            main.setUpShaper(data.enabled, true)
            AppController.divertDriver = data.driver || ""
            TrafficShaperController.hasDrWebConflict = !!data.drweb
            if (data.noExceptions)
                TrafficShaperController.exceptions = []
            // The native model lists optimized applications first.
            TrafficShaperController.model.move(1, 0, 1)
            var page = main.shaperPage()
            waitForRendering(page)
            if (data.open === "popupFilters") {
                var sort = findChild(page, "sortButton")
                mouseClick(sort, sort.width / 2, sort.height / 2)
                tryVerify(function () { return findChild(sort, "popupFilters").opened })
            } else if (data.open === "priorityBox") {
                var list = findChild(page, "processList")
                tryVerify(function () { return list.itemAtIndex(1) !== null })
                var box = findChild(list.itemAtIndex(1), "priorityBox")
                mouseClick(box, box.width / 2, box.height / 2)
                tryVerify(function () { return box.popup.opened })
            }
            if (data.search)
                findChild(page, "textFieldSearchProcess").text = data.search
            if (data.bottom) {
                var flick = findChild(page, "pageFlickable")
                tryVerify(function () { return flick.contentHeight > flick.height })
                flick.contentY = flick.contentHeight - flick.height
            }
            if (data.dialog) {
                var opener = findChild(page, data.dialog)
                tryVerify(function () { return opener.enabled || data.dialog !== "buttonResetToDefault" })
                opener.clicked()
            }
            if (data.emptyTab) {
                TrafficShaperController.model.clear()
                var tab = findChild(page, "btnPriorities")
                mouseClick(tab, tab.width / 2, tab.height / 2)
            }
            if (data.drawer) {
                var drawer = findChild(page, "bandwidthDrawer")
                drawer.open()
                tryVerify(function () { return drawer.opened })
                if (data.drawer !== "intro") {
                    var start = findChild(drawer.contentItem, "startTestBtn")
                    mouseClick(start, start.width / 2, start.height / 2)
                    TrafficShaperController.speedtestIsp = "Fibre Networks Ltd"
                    TrafficShaperController.speedtestPublicIp = "203.0.113.7"
                    TrafficShaperController.speedtestInterface = "Ethernet 2"
                    TrafficShaperController.speedtestState = 2
                    TrafficShaperController.speedtestStateChanged()
                    TrafficShaperController.speedtestDownloadSpeed = 287.6
                    TrafficShaperController.speedtestDownloadSpeedChanged()
                }
                if (data.drawer === "completed" || data.drawer === "failed") {
                    TrafficShaperController.speedtestUploadSpeed = 41.2
                    TrafficShaperController.speedtestFinished(data.drawer === "completed")
                    var section = findChild(drawer.contentItem, "inaccurateDataSection")
                    tryVerify(function () { return section.width > 0 })
                    section.expanded = true
                    findChild(drawer.contentItem, "downloadField").text = "100"
                    findChild(drawer.contentItem, "uploadField").text = data.drawer === "failed" ? "0" : ""
                }
            }
            wait(400)
            grabImage(main).save("artefacts/traffic-shaper-" + data.tag + ".png")
            main.unload()
        }
    }
}
