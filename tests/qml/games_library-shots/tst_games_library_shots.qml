import QtQuick
import QtTest
import morvane

// Draws the games library (all games, a category, a search without results, a tile's menu) and
// the overlay HUD at both scales into artefacts/library-*.png for a person to look at.
TestMain {
    id: main

    FontLoader { source: "qrc:/qt/qml/morvane/content/fonts/Font-Awesome-Classic-Pro-Solid-v7.otf" }
    FontLoader { source: "qrc:/qt/qml/morvane/content/fonts/Ubuntu-Regular.ttf" }
    FontLoader { source: "qrc:/qt/qml/morvane/content/fonts/Ubuntu-Medium.ttf" }
    FontLoader { source: "qrc:/qt/qml/morvane/content/fonts/Ubuntu-Bold.ttf" }

    Component { id: hudComponent; OverlayHud {} }
    Component { id: tableComponent; TasksTable { width: 560 * main.resizeAspectRatio; height: 260 } }

    TestCase {
        name: "GamesLibraryShots"
        when: windowShown

        function test_shots_data() {
            var states = [
                { tag: "all" },
                { tag: "category", category: "voice" },
                { tag: "no-results", search: "nothing like it" },
                { tag: "menu", menu: true },
                { tag: "request", request: true },
                { tag: "request-processes", request: true, processes: true },
                { tag: "request-private", request: true, privateServer: true },
                { tag: "request-region", request: true, region: true },
                { tag: "request-sending", request: true, sending: true },
                { tag: "request-tooltip", request: true, tooltip: true },
                { tag: "tasks-table" },
                { tag: "hud" }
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
            if (data.tag.startsWith("hud")) {
                SysMonController.fps = 144
                SysMonController.overlayPing = 23
                SysMonController.gpuUsage = 71
                SysMonController.cpuUsage = 38
                var hud = createTemporaryObject(hudComponent, main)
                hud.show()
                waitForRendering(hud.contentItem)
                wait(200)
                grabImage(hud.contentItem).save("artefacts/library-" + data.tag + ".png")
                return
            }
            if (data.tag.startsWith("tasks-table")) {
                const icon = "qrc:/qt/qml/morvane/content/assets/images/default_process.png"
                GameRequestController.model.clear()
                GameRequestController.model.append({ display: "Shooter (shooter.exe)", checkState: true })
                GameRequestController.model.append({ display: "launcher.exe (launcher.exe)", checkState: false })
                var table = createTemporaryObject(tableComponent, main)
                waitForRendering(table)
                wait(200)
                grabImage(table).save("artefacts/library-" + data.tag + ".png")
                return
            }
            var page = main.load("qrc:/qt/qml/morvane/content/views/GamesLibrary/GamesLibrary.qml", { mainWindow: main })
            waitForRendering(page)
            if (data.category)
                mouseClick(findChild(page, "sideMenuEntry_" + data.category))
            if (data.search)
                findChild(page, "textFieldSearchLibrary").text = data.search
            if (data.request) {
                const icon = "qrc:/qt/qml/morvane/content/assets/images/default_process.png"
                GameRequestController.model.clear()
                GameRequestController.model.append({ display: "Shooter (shooter.exe)", name: "Shooter",
                                                     process: "shooter.exe", decoration: icon, checkState: true })
                GameRequestController.model.append({ display: "launcher.exe (launcher.exe)", name: "",
                                                     process: "launcher.exe", decoration: icon, checkState: false })
                GameRequestController.numSelected = 1
                page.requestGamePopup.active = true
                var popup = page.requestGamePopup.item
                tryVerify(() => popup.opened)
                var name = findChild(popup.contentItem, "tfOfficialName")
                if (data.sending || data.tooltip) {
                    name.text = "Shooter"
                    findChild(popup.contentItem, "tfWebsite").text = "https://shooter.example"
                    findChild(popup.contentItem, "tfWebsite").validateNow()
                } else {
                    name.text = " "
                }
                name.validateNow()
                if (data.privateServer)
                    mouseClick(findChild(popup.contentItem, "privateButton"))
                if (data.processes)
                    mouseClick(findChild(popup.contentItem, "identifyProcess"))
                if (data.region) {
                    mouseClick(findChild(popup.contentItem, "regionBlockLabel"))
                    mouseMove(findChild(popup.contentItem, "regionBlockHelp"))
                }
                if (data.sending)
                    mouseClick(findChild(popup.contentItem, "requestButton"))
                if (data.tooltip) {
                    GameRequestController.numSelected = 0
                    GameRequestController.model.setProperty(0, "checkState", false)
                    mouseClick(findChild(popup.contentItem, "identifyProcess"))
                    mouseMove(findChild(popup.contentItem, "requestButton"))
                }
            }
            if (data.menu) {
                mouseMove(findChild(page, "gameTile_102"), 40, 40)
                mouseClick(findChild(findChild(page, "gameTile_115"), "threeDotsMouseArea"))
            }
            wait(300)
            grabImage(main).save("artefacts/library-" + data.tag + ".png")
            main.unload()
        }
    }
}
