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

    Component {
        id: dnsServer
        QtObject {
            property string name: ""
            property string primaryIp: ""
            property string secondaryIp: ""
            property int index: -1
            property int responseTimeMs: 201
            property bool isFastest: false
            readonly property int status: responseTimeMs === -1 ? DnsOptimizer.Status.NotMeasured
                                        : responseTimeMs <= 50 ? DnsOptimizer.Status.Good
                                        : responseTimeMs <= 100 ? DnsOptimizer.Status.Fair
                                        : responseTimeMs <= 200 ? DnsOptimizer.Status.Poor
                                        : DnsOptimizer.Status.Unresponsive
        }
    }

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
        // The DNS tab after a test: the current server, one that ties the fastest, and a silent one.
        function dnsTab(page) {
            DnsOptimizer.clear()
            DnsOptimizer.available = true
            DnsOptimizer.optimizedServerInUse = true
            DnsOptimizer.testTimestamp = 1766880000
            DnsOptimizer.currentServer = dnsServer.createObject(main, {
                name: "Cloudflare", primaryIp: "1.1.1.1", secondaryIp: "1.0.0.1", index: 1, responseTimeMs: 0,
                isFastest: true })
            DnsOptimizer.servers = [
                dnsServer.createObject(main, { name: "Google", primaryIp: "8.8.8.8", secondaryIp: "8.8.4.4", index: 2,
                                               responseTimeMs: 0 }),
                dnsServer.createObject(main, { name: "Quad9", primaryIp: "9.9.9.9", secondaryIp: "149.112.112.112",
                                               index: 3, responseTimeMs: 201 })]
            findChild(page, "performanceBoostTabBar").currentIndex = 2
            var tab = null
            tryVerify(function () { tab = findChild(page, "dnsOptimizerTab").tab; return !!tab && tab.isTestingDns })
            // The tab's first showing may start a test of its own after the first: finish both.
            for (var round = 0; round < 2; ++round) {
                DnsOptimizer.completeTest()
                tryVerify(function () { return !tab.isTestingDns })
                wait(50)
            }
        }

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
            shoot("dns", data.scale, null, dnsTab)
            main.unload()
            main.resizeAspectRatio = 1
        }
    }
}
