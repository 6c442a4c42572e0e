import QtQuick
import QtTest
import morvane
import "../diagnostics"

// Draws the Network Analyzer's real-time tab with its cards, the tour, the log and the
// own-server form at both scales into artefacts/diagnostics-*.png for a person to look at.
DiagnosticsHarness {
    id: main

    FontLoader { source: "qrc:/qt/qml/morvane/content/fonts/Ubuntu-Regular.ttf" }
    FontLoader { source: "qrc:/qt/qml/morvane/content/fonts/Ubuntu-Medium.ttf" }
    FontLoader { source: "qrc:/qt/qml/morvane/content/fonts/Ubuntu-Bold.ttf" }

    TestCase {
        name: "DiagnosticsShots"
        when: windowShown

        function feed(server, base) {
            const now = Date.now()
            for (let i = 60; i >= 0; --i) {
                DiagnosticsFeed.add(server, now - i * 1000, base + (i * 7) % 13)
                DiagnosticsFeed.add(server.jitterSource, now - i * 1000, (i * 3) % 5)
            }
            DiagnosticsFeed.add(server.packetLossSource, now - 20000, 0)
            server.avgPing = base + 6; server.minPing = base; server.maxPing = base + 12
            server.avgJitter = 2; server.minJitter = 0; server.maxJitter = 4; server.spikes = 1
            server.packetLossPerc = 1.5
            server.rttMeasured(base)
        }
        function shoot(tag, scale, prepare, act) {
            main.resizeAspectRatio = scale
            main.width = scale < 1 ? 1080 : 1440
            main.height = scale < 1 ? 608 : 810
            var page = main.openPage(1, prepare)
            if (act)
                act(page)
            wait(400)
            grabImage(main).save("artefacts/diagnostics-" + tag + "-" + (scale < 1 ? "compact" : "full") + ".png")
        }
        function monitoring() {
            OnBoardingController.skipShowOnboardingCarousel = true
            DiagnosticsController.enabled = true
        }

        function test_shots_data() { return [{ tag: "full", scale: 1 }, { tag: "compact", scale: 0.75 }] }
        function test_shots(data) {
            shoot("cards", data.scale, monitoring, function (page) {
                for (var i = 0; i < 3; ++i)
                    feed(DiagnosticsController.servers[i], 20 + 15 * i)
                page.flickable.contentY = 150
            })
            shoot("form", data.scale, monitoring, function (page) {
                var slot = findChild(page, "realTimeTab").addServerSlot
                slot.openForm()
                slot.field.text = "game.example.test"
                page.flickable.contentY = 200
            })
            // The error panel of a host already monitored, with its picture.
            shoot("form-error", data.scale, monitoring, function (page) {
                var slot = findChild(page, "realTimeTab").addServerSlot
                slot.openForm()
                slot.field.text = "gateway"
                findChild(slot, "addServerButton").clicked()
                page.flickable.contentY = 200
            })
            shoot("logs", data.scale, function () {
                monitoring()
                DiagnosticsController.addLogLine("01/02/2025  10:00:00", "", "Monitoring started")
                DiagnosticsController.addLogLine("01/02/2025  10:00:01", "gateway", "Gateway: 10.0.0.1")
                DiagnosticsController.addLogLine("01/02/2025  10:00:02", "127.0.0.1", "Packet loss detected")
                DiagnosticsController.addLogLine("01/02/2025  10:00:03", "gone.test", "Spike detected (90 ms)")
            }, function (page) { mouseClick(findChild(page, "viewLogsButton")) })
            shoot("tour", data.scale, function () { OnBoardingController.skipShowOnboardingCarousel = false })
        }
    }
}
