import QtQuick
import QtTest
import morvane

// Draws the game page and the region selection in their main states at both scales into
// artefacts/gamepage-*.png for a person to look at.
TestMain {
    id: main

    FontLoader { source: "qrc:/qt/qml/morvane/content/fonts/Font-Awesome-Classic-Pro-Solid-v7.otf" }
    FontLoader { source: "qrc:/qt/qml/morvane/content/fonts/Ubuntu-Regular.ttf" }
    FontLoader { source: "qrc:/qt/qml/morvane/content/fonts/Ubuntu-Medium.ttf" }
    FontLoader { source: "qrc:/qt/qml/morvane/content/fonts/Ubuntu-Bold.ttf" }

    TestCase {
        name: "GamePageShots"
        when: windowShown

        function setController(values) {
            const defaults = { appEnabled: false, enableApplyRoutes: false, diagramVisible: false, serverUnavailable: false,
                               routeText: "", automaticFs: true, communityServerId: 0, appSessionTime: "",
                               supportsOverlay: true, proxifyLauncherAvailable: true, numTcpRoutesForUdp: 0,
                               numUdpRoutesForUdp: 1, numTcpRoutesForTcp: 2, numUdpRoutesForTcp: 0,
                               gameServers: ["Valve Frankfurt", "Valve Vienna"],
                               ipv6RoutesAvailable: true, downloadFromMorvaneCDNisAvailable: true }
            for (const key in defaults)
                GamePageController[key] = values.hasOwnProperty(key) ? values[key] : defaults[key]
        }

        function test_shots_data() {
            const states = [
                { tag: "no-route", page: "GamePage", values: {} },
                { tag: "automatic", page: "GamePage", values: { appEnabled: true, enableApplyRoutes: true, diagramVisible: true,
                                                                routeText: "Europe", appSessionTime: "05:09" } },
                { tag: "unavailable", page: "GamePage", values: { appEnabled: true, diagramVisible: true, serverUnavailable: true,
                                                                  automaticFs: false, routeText: "Frankfurt #1" } },
                { tag: "popup", page: "GamePage", popup: true, values: { enableApplyRoutes: true, routeText: "Frankfurt #1", automaticFs: false } },
                // Both sections at one route, in a window of the client's own height.
                { tag: "popup-single-routes", page: "GamePage", popup: true, windowHeight: true,
                  values: { enableApplyRoutes: true, routeText: "Frankfurt #1", automaticFs: false, numTcpRoutesForTcp: 1 } },
                { tag: "region-auto", page: "RegionSelection", values: {} },
                { tag: "region-manual", page: "RegionSelection", values: { automaticFs: false } },
                { tag: "region-community", page: "RegionSelection", values: { communityServerId: 42 } },
                { tag: "dialog-auto", page: "RegionSelection", dialog: "faqButtonAutomatic", values: {} },
                { tag: "dialog-manual", page: "RegionSelection", dialog: "faqButtonManual", values: { automaticFs: false } },
                { tag: "dialog-community", page: "RegionSelection", dialog: "faqButtonCommunity",
                  values: { communityServerId: 42 } }
            ]
            const rows = []
            for (const scale of [1, 0.75])
                for (const s of states)
                    rows.push(Object.assign({}, s, { tag: s.tag + "-" + (scale === 1 ? "full" : "compact"), scale: scale }))
            return rows
        }
        function test_shots(data) {
            main.resizeAspectRatio = data.scale
            main.width = data.scale === 1 ? 1440 : 1080
            main.height = data.windowHeight ? main.width * 9 / 16 : data.scale === 1 ? 900 : 700
            setController(data.values)
            GamePageController.communityServers = [{ id: 42, name: "Frag House", ping: 35, providerImage: "" },
                                                   { id: 43, name: "Dust Only", ping: 0, providerImage: "" }]
            GamePageController.fsSelectionController.continents = [{ regionCode: "EU" }, { regionCode: "NA" }]
            const page = main.load("qrc:/qt/qml/morvane/content/views/GamePage/" + data.page + ".qml",
                                   { appId: 7, gameName: "Counter-Strike 2", gameIcon: "", category: "game" })
            waitForRendering(page)
            if (data.popup) {
                findChild(page, "popupAdvConfigs").open()
                wait(100)
            }
            if (data.dialog) {
                const dialog = findChild(page, "whatsTheDifferenceDialog")
                dialog.open()
                tryCompare(dialog, "opened", true)
                const tab = findChild(dialog.contentItem, data.dialog)
                tab.buttonClicked()
                wait(100)
            }
            wait(50)
            grabImage(main).save("artefacts/gamepage-" + data.tag + ".png")
            main.unload()
        }
    }
}
