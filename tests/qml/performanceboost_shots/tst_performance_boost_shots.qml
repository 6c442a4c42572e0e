import QtQuick
import QtTest
import morvane
import "../performanceboost"

// Draws the PC boost page at both scales into artefacts/performanceboost-*.png for a person to
// look at: the tweaks with a mix of profiles and marks, the High-performance confirmation, the
// RAM cleaner idle, cleaning and blocked, its error modal and its add-app drawer's two tabs.
PerformanceBoostHarness {
    id: main

    FontLoader { source: "qrc:/qt/qml/morvane/content/fonts/Ubuntu-Regular.ttf" }
    FontLoader { source: "qrc:/qt/qml/morvane/content/fonts/Ubuntu-Medium.ttf" }
    FontLoader { source: "qrc:/qt/qml/morvane/content/fonts/Ubuntu-Bold.ttf" }
    FontLoader { source: "qrc:/qt/qml/morvane/content/fonts/Font-Awesome-Classic-Pro-Solid-v7.otf" }

    TestCase {
        name: "PerformanceBoostShots"
        when: windowShown

        function shoot(tag, scale, prepare, act) {
            main.resizeAspectRatio = scale
            main.width = scale < 1 ? 1080 : 1440
            main.height = scale < 1 ? 608 : 810
            var page = main.openPage(prepare)
            if (act)
                act(page)
            wait(400)
            grabImage(main).save("artefacts/performanceboost-" + tag + "-" + (scale < 1 ? "compact" : "full") + ".png")
        }

        function ram(available) {
            RamOptimizer.clear()
            RamOptimizer.available = available
            RamOptimizer.ramUsed = 10340
            RamOptimizer.ramTotal = 16301
            RamOptimizer.ramOptimizationNeeded = true
            RamOptimizer.exceptions = available ? [
                { path: "C:\\Games\\Arena\\arena.exe", name: "Arena", icon: "" },
                { path: "C:\\Program Files\\Voice\\voice.exe", name: "voice.exe", icon: "" }] : []
        }
        function drawer(page) {
            ramTab(page)
            var loader = findChild(page, "addAppDrawer")
            loader.active = true
            tryVerify(function () { return loader.item && loader.item.opened })
            return loader.item
        }
        function ramTab(page) { findChild(page, "performanceBoostTabBar").currentIndex = 1 }

        function test_shots_data() { return [{ tag: "full", scale: 1 }, { tag: "compact", scale: 0.75 }] }
        function test_shots(data) {
            shoot("tweaks", data.scale, function () {
                FpsBoostController.newFeatureAvailable = true
                FpsBoostController.maxGamesPriority = true
                FpsBoostController.disableCoreParking = true
            })
            shoot("cards", data.scale, null, function (page) { page.flickable.contentY = 400 })
            shoot("confirmation", data.scale, null, function (page) {
                findChild(page, "systemTweaksTab").showNetworkDialog("high")
            })
            shoot("ram", data.scale, function () { ram(true) }, ramTab)
            shoot("ram-cleaning", data.scale, function () { ram(true) }, function (page) {
                ramTab(page)
                findChild(findChild(page, "ramStatusCard"), "ramCleanButton").clicked()
            })
            shoot("ram-blocked", data.scale, function () { ram(false) }, ramTab)
            shoot("ram-error", data.scale, function () { ram(false) }, function (page) {
                ramTab(page)
                findChild(page, "modalRamCleaner").active = true
            })
            ProcessProbe.run(4201, "/opt/games/Arena/arena.exe")
            ProcessProbe.run(4202, "/opt/tools/voice.exe")
            shoot("drawer-processes", data.scale, function () { ram(true) }, function (page) {
                drawer(page)
                tryVerify(function () { return ProcessPicker.model.rowCount() === 2 })
                ProcessPicker.model.setData(ProcessPicker.model.index(0, 0), true, Qt.CheckStateRole)
            })
            shoot("drawer-files", data.scale, function () { ram(true) }, function (page) {
                var d = drawer(page)
                d.isRunningProcessTab = false
                d.addFile("file:///opt/games/Arena/arena.exe")
                d.addFile("file:///opt/games/A%20very%20long%20folder%20name%20that%20goes%20on/and%20on%20and%20on/"
                          + "deeper%20still%20for%20the%20ellipsis/launcher.exe")
            })
            ProcessProbe.end(4201)
            ProcessProbe.end(4202)
            main.unload()
            main.resizeAspectRatio = 1
        }
    }
}
