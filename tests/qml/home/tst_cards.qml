import QtQuick
import QtTest
import morvane
import "HomeCase.js" as HomeCase

TestMain {
    id: main

    readonly property string views: "qrc:/qt/qml/morvane/content/views/HomePage/"

    // The cards size themselves from the page's hardware strip, which they find by this id.
    Item { id: flickableHardwareInfo; width: 1000 }

    TestCase {
        name: "HomeCards"
        when: windowShown

        function cleanup() { HomeCase.end(main) }

        function test_gauge_colours_data() {
            return [
                { tag: "cpu 40", type: "CPU", usage: 40, colour: "#22EBA3" }, { tag: "cpu 41", type: "CPU", usage: 41, colour: "#FF800B" },
                { tag: "gpu 70", type: "GPU", usage: 70, colour: "#FF800B" }, { tag: "gpu 71", type: "GPU", usage: 71, colour: "#EC4046" },
                { tag: "ram 30", type: "RAM", usage: 30, colour: "#22EBA3" }, { tag: "ram 31", type: "RAM", usage: 31, colour: "#FF800B" },
                { tag: "ram 50", type: "RAM", usage: 50, colour: "#FF800B" }, { tag: "ram 51", type: "RAM", usage: 51, colour: "#EC4046" },
                { tag: "lower case", type: "cpu", usage: 90, colour: "transparent" }
            ]
        }
        function test_gauge_colours(data) {
            var card = main.load(main.views + "HardwareInfoCard.qml")
            var colour = card.getColorBasedOnUsageAndType(data.usage, data.type)
            verify(Qt.colorEqual(colour, data.colour), colour + " is not " + data.colour)
        }

        function test_hardware_card_texts_data() {
            return [
                { tag: "named", props: { hardwareName: "Test CPU", hardwareFrequency: "3600", hardwareUsage: 42, hardwareType: "CPU" },
                  name: "Test CPU", freq: "3600 MHz", pct: "42%" },
                { tag: "no name shows the type", props: { hardwareFrequency: "0", hardwareType: "GPU" },
                  name: "GPU", freq: "0 MHz", pct: "0%" }
            ]
        }
        function test_hardware_card_texts(data) {
            var card = main.load(main.views + "HardwareInfoCard.qml", data.props)
            compare(findChild(card, "nameText").text, data.name)
            compare(findChild(card, "frequencyText").text, data.freq)
            compare(findChild(card, "percentageText").text, data.pct)
        }

        function test_memory_card_data() {
            return [
                { tag: "worked example", total: 16270, usage: 57, texts: ["9.1 GB", "57%", "6.9 GB", "43%", "16 GB"] },
                { tag: "before the first reading", total: 0, usage: 0, texts: ["0.0 GB", "0%", "0.0 GB", "100%", "0 GB"] },
                { tag: "half a gibibyte up", total: 15872, usage: 100, texts: ["16.0 GB", "100%", "0.0 GB", "0%", "16 GB"] },
                { tag: "just under", total: 15871, usage: 50, texts: ["7.5 GB", "50%", "7.5 GB", "50%", "15 GB"] },
                { tag: "whole figures keep a decimal", total: 8192, usage: 50, texts: ["4.0 GB", "50%", "4.0 GB", "50%", "8 GB"] }
            ]
        }
        function test_memory_card(data) {
            var card = main.load(main.views + "RAMInfoCard.qml", { hardwareTotal: data.total, hardwareUsage: data.usage })
            compare([card.usedGBText.text, card.inUseDisplay.text, card.availableGBText.text, card.availableDisplay.text,
                     card.totalDisplay.text], data.texts)
            var bar = findChild(card, "ramProgressBar")
            compare(bar.contentItem.width, bar.width * data.usage / 100)
        }

        function test_recent_apps_events() {
            RecentAppsController.recentApps = []
            AppController.clear()
            var card = main.load(main.views + "RecentApps.qml")
            verify(!findChild(card, "recentAppsError").visible)
            waitForRendering(card)
            var optimize = findChild(card, "optimizeButton")
            verify(optimize.visible)
            mouseClick(optimize)
            compare(AppController.callsTo("track"), [["track", "home_recentapp_optimize"]])
            main.isTutorialRunning = true
            mouseClick(optimize)
            main.isTutorialRunning = false
            compare(AppController.callsTo("track").length, 1, "no event while the tour runs")

            RecentAppsController.recentApps = [{ id: 7, name: "Seven", category: "game", routeSelection: 0,
                                                 serverUnavailable: false, icon: "", enabled: false }]
            waitForRendering(card)
            var area = findChild(card, "externalMouseArea")
            verify(area)
            mouseClick(area)
            compare(AppController.callsTo("trackApp"), [["trackApp", "home_recentapp_routeconfig", 7]])
            RecentAppsController.recentApps = []
        }

        function test_recent_apps_error_mode() {
            var card = main.load(main.views + "RecentApps.qml", { isErrorMode: true })
            verify(findChild(card, "recentAppsError").visible)
            verify(findChild(card, "goToConnectionsButton").visible, "the bar stays above the error block")
        }
    }
}
