import QtQuick
import QtTest
import morvane

DiagnosticsHarness {
    id: main

    TestCase {
        name: "LogsPopup"
        when: windowShown

        // What each row shows: its chip (none for a line without a server), message and dimming.
        function rows(popup, list) {
            return list.model.map(function (line) {
                var chip = popup.chipFor(line.server)
                return [line.server === "" ? "" : chip.name, line.message,
                        chip.name === "Server removed" ? 0.5 : 1]
            })
        }

        function test_lines_with_their_servers_newest_on_top() {
            var page = main.openPage(1, function () {
                DiagnosticsController.enabled = true
                DiagnosticsController.awsEndpoint = "eu-west-1.cloud.test"
                DiagnosticsController.addLogLine("01/02/2025  10:00:00", "", "Monitoring started")
                DiagnosticsController.addLogLine("01/02/2025  10:00:01", "gateway", "Gateway: 10.0.0.1")
                DiagnosticsController.addLogLine("01/02/2025  10:00:02", "ap-south-1.cloud.test", "Packet loss detected")
                DiagnosticsController.addLogLine("01/02/2025  10:00:03", "gone.test", "Spike detected (90 ms)")
            })
            mouseClick(findChild(page, "viewLogsButton"))
            compare(main.overlay, true)
            compare(main.tracked("na_real_time_logs").length, 1)
            var loader = findChild(page, "logsPopup")
            tryCompare(loader.item, "opened", true)
            var list = findChild(loader.item.contentItem, "statisticsListView")
            compare(rows(loader.item, list), [["", "Monitoring started", 0.5], ["Gateway", "Gateway: 10.0.0.1", 1],
                                 ["Amazon AWS", "Packet loss detected", 1],
                                 ["Server removed", "Spike detected (90 ms)", 0.5]])
            DiagnosticsController.addLogLine("01/02/2025  10:00:04", "127.0.0.1", "Packet loss detected")
            compare(list.count, 5)
            compare(rows(loader.item, list)[4][0], "Internet")
            DiagnosticsController.logMessage({ server: "x" })
            compare(list.count, 5)
            loader.item.close()
            tryCompare(loader, "active", false)
            compare(main.overlay, false)
        }
    }
}
