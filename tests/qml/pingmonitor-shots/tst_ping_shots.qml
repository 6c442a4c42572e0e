import QtQuick
import QtTest
import PingGames
import morvane
import "../pingmonitor/PingCase.js" as PingCase

// Draws the ping tab with a result, the games library panel, the continent selection page and
// the ping modal running and failed, at both scales, into artefacts/pingmonitor-*.png.
TestMain {
    id: main

    FontLoader { source: "qrc:/qt/qml/morvane/content/fonts/Font-Awesome-Classic-Pro-Solid-v7.otf" }
    FontLoader { source: "qrc:/qt/qml/morvane/content/fonts/Ubuntu-Regular.ttf" }
    FontLoader { source: "qrc:/qt/qml/morvane/content/fonts/Ubuntu-Medium.ttf" }
    FontLoader { source: "qrc:/qt/qml/morvane/content/fonts/Ubuntu-Bold.ttf" }

    readonly property string folder: "qrc:/qt/qml/morvane/content/views/ConnectionDiagnostics/PingMonitoringTab/"

    TestCase {
        name: "PingShots"
        when: windowShown

        function test_shots_data() {
            var rows = []
            for (var scale of [1, 0.75])
                for (var state of ["tab", "tab-empty", "library", "continents", "modal-running", "modal-failed"])
                    rows.push({ tag: state + "-" + (scale === 1 ? "full" : "compact"), state: state, scale: scale })
            return rows
        }
        function test_shots(data) {
            main.resizeAspectRatio = data.scale
            main.width = data.scale === 1 ? 1440 : 1080
            main.height = data.scale === 1 ? 900 : 700
            PingGames.setGames([{ id: 1, name: "Alpha Strike" }, { id: 2, name: "Beta Racer" },
                                { id: 3, name: "A game with a rather long name to wrap" }, { id: 5, name: "Delta" }])
            GamesPingController.history = data.state === "tab-empty" ? [] : [PingCase.run(9, "Alpha Strike", [
                PingCase.server("Frankfurt", "DE", 40), PingCase.server("Paris", "FR", 95),
                PingCase.server("São Paulo", "BR", 180), PingCase.server("Dallas", "US", 0),
                PingCase.server("Tokyo", "JP", 0, { alias: "" })])]
            GamesPingController.continents = { 9: [{ continent: "EU", cities: ["Frankfurt", "Paris"] },
                                                   { continent: "SA", cities: ["São Paulo"] },
                                                   { continent: "NA", cities: ["Dallas", "Miami", "Chicago", "Seattle",
                                                                                "Los Angeles", "New York", "Atlanta", "Denver"] }] }
            GamesPingController.startAnswer = data.state !== "modal-failed"
            GamesPingController.progress = 0
            main.overlay = false
            if (data.state.startsWith("tab") || data.state === "library") {
                var host = main.load(Qt.resolvedUrl("../pingmonitor/TabHost.qml"))
                tryVerify(function () { return host.tab !== null })
                if (data.state === "library")
                    mouseClick(findChild(host.tab, "openLibraryButton"))
            } else {
                var page = main.load(main.folder + "ContinentSelection.qml",
                                     { appId: 9, gameName: "Alpha Strike", gameIcon: "image://appicon/9" })
                waitForRendering(page)
                mouseClick(findChild(page, "serverRegionCaptionArea"))
                if (data.state.startsWith("modal")) {
                    mouseClick(findChild(page, "buttonContinue"))
                    GamesPingController.progress = 60
                }
            }
            wait(400)
            grabImage(main).save("artefacts/pingmonitor-" + data.tag + ".png")
        }
    }
}
