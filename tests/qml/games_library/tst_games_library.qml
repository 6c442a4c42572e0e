import QtQuick
import QtTest
import morvane

TestMain {
    id: main
    width: 1400
    height: 900

    TestCase {
        name: "GamesLibrary"
        when: windowShown

        function init() {
            AppController.clear()
            GameRequestController.clear()
            main.isTutorialRunning = false
            main.activeApps = []
            main.pagesLoader.navigations = []
            main.modalDisconnectionWarningDialog.active = false
            main.modalDisconnectionWarningDialog.acceptCb = null
        }

        function page() {
            var library = main.load("qrc:/qt/qml/morvane/content/views/GamesLibrary/GamesLibrary.qml", { mainWindow: main })
            waitForRendering(library)
            return library
        }
        function grid(library) { return findChild(library, "gamesRepeater") }
        function names(library) {
            var result = []
            var model = grid(library).model
            for (var row = 0; row < model.rowCount(); ++row)
                result.push(model.data(model.index(row, 0), 0x0100 + 2))
            return result
        }
        function tile(library, appId) { return findChild(grid(library), "gameTile_" + appId) }
        // Turns the game of that name on or off through the list, as the tile's menu does.
        function setEnabled(library, name, on) {
            var model = grid(library).model
            model.setData(model.index(names(library).indexOf(name), 0), on, 0x0100 + 8)
        }
        function badge(library, appId) {
            var game = tile(library, appId)
            return game ? findChild(game, "enabledBadge").visible : undefined
        }
        function search(library, text) { findChild(library, "textFieldSearchLibrary").text = text }

        function test_opening_discovers_and_lists_enabled_first() {
            var library = page()
            compare(AppController.callsTo("discoverInstalledApps").length, 1)
            var all = names(library)
            compare(all.length, 28)
            compare(all[0], "Orbit")
        }

        function test_search_caps_at_fifty_and_shows_the_empty_state() {
            var library = page()
            search(library, "blaze")
            compare(names(library), ["Blaze Rally"])
            verify(!library.searchNotFound)
            var longText = "x".repeat(60)
            search(library, longText)
            compare(findChild(library, "textFieldSearchLibrary").text, "x".repeat(50))
            verify(library.searchNotFound)
            verify(findChild(library, "librarySearchEmptyState").visible)
            verify(!findChild(library, "alphabeticalIndexListView").visible)
            compare(findChild(library, "libraryEmptyState").textNotFound, "We could not find \"" + "x".repeat(50) + "\".")
            search(library, "")
            verify(!library.searchNotFound)
            verify(findChild(library, "alphabeticalIndexListView").visible)
        }

        // [entry, category afterwards, tracked app_category or "", filter cleared]
        function test_side_menu_table() {
            var library = page()
            var model = grid(library).model
            const steps = [
                ["game", "game", "game", false],
                ["game", "", "", true],
                ["voice", "voice", "voice", false],
                ["all", "", "all", true],
                ["all", "", "", true],
            ]
            for (const [entry, category, tracked, cleared] of steps) {
                AppController.clear()
                model.filter = "a"
                var changes = 0
                var menu = findChild(library, "sideMenuList")
                var count = () => ++changes
                menu.categoryChanged.connect(count)
                mouseClick(findChild(menu, "sideMenuEntry_" + entry))
                menu.categoryChanged.disconnect(count)
                compare(model.category, category, entry)
                compare(changes, 1, entry)
                var tracks = AppController.callsTo("track")
                compare(tracks.length, tracked === "" ? 0 : 1, entry)
                if (tracked !== "")
                    compare(tracks[0][2].app_category, tracked)
                compare(model.filter, cleared ? "" : "a", entry)
            }
            compare(findChild(findChild(library, "sideMenuEntry_all"), "sideMenuText").color, Theme.red)
        }

        function test_tile_click_opens_the_game_page_or_reports_to_the_tour() {
            var library = page()
            mouseClick(findChild(tile(library, 102), "tileMouseArea"))
            compare(main.pagesLoader.navigations.length, 1)
            compare(main.pagesLoader.navigations[0].pageName, "GamePage")
            compare(main.pagesLoader.navigations[0].data.gameName, "Blaze Rally")
            compare(main.pagesLoader.navigations[0].data.category, "Game")

            main.isTutorialRunning = true
            var events = []
            library.ftueEvent.connect(payload => events.push(payload))
            mouseClick(findChild(tile(library, 102), "tileMouseArea"))
            compare(main.pagesLoader.navigations.length, 1)
            compare(events.length, 1)
            compare(events[0].type, "gameSelected")
            compare(events[0].game.appId, 102)
        }

        function test_disable_with_and_without_live_connections() {
            var library = page()
            var orbit = tile(library, 115)
            verify(findChild(orbit, "enabledBadge").visible)
            main.activeApps = ["Orbit"]
            mouseClick(findChild(orbit, "threeDotsMouseArea"))
            verify(orbit.menuOpened)
            findChild(orbit, "tileMenuDisable").clicked()
            verify(main.modalDisconnectionWarningDialog.active)
            compare(main.modalDisconnectionWarningDialog.appName, "Orbit")
            verify(findChild(orbit, "enabledBadge").visible) // nothing until the user accepts
            main.modalDisconnectionWarningDialog.acceptCb()
            tryCompare(findChild(orbit, "enabledBadge"), "visible", false)
            compare(names(library)[0], "7 Seas")

            // Without live connections the switch goes off at once, with no dialog.
            main.modalDisconnectionWarningDialog.active = false
            main.activeApps = []
            setEnabled(library, "Orbit", true)
            tryVerify(() => names(library)[0] === "Orbit" && badge(library, 115) === true)
            findChild(tile(library, 115), "tileMenuDisable").clicked()
            verify(!main.modalDisconnectionWarningDialog.active)
            tryVerify(() => names(library)[0] === "7 Seas")
            setEnabled(library, "Orbit", true)
            tryVerify(() => names(library)[0] === "Orbit")
        }

        function test_a_letter_jumps_to_its_first_tile_in_the_grid() {
            var library = page()
            var view = grid(library)
            mouseClick(findChild(library, "indexLetter_T"))
            compare(findChild(library, "alphabeticalIndexListView").currentIndex, 20)
            var model = view.model
            var row = model.getAlphabeticalIndex("T")
            compare(model.data(model.index(row, 0), 0x0100 + 2), "Tundra")
            // The enabled game sits first and names of digits come before letters: "A" is the third tile.
            compare(model.getAlphabeticalIndex("A"), 2)
            compare(model.getAlphabeticalIndex("O"), 0)
        }

        // The page made narrow and as low as its side menu lets it, so that its games stand in two
        // columns and the grid scrolls.
        function narrowPage() {
            var library = page()
            var loader = library.parent
            loader.anchors.fill = undefined
            loader.width = 620
            loader.height = 440
            waitForRendering(library)
            var view = grid(library)
            verify(view.contentHeight > 2 * view.height, "the grid must scroll well past a screen")
            return library
        }
        function tileAt(view, row) {
            view.positionViewAtIndex(row, GridView.Contain)
            return view.itemAtIndex(row)
        }
        // Every letter handed to the index, in order, while the function runs.
        function lettersDuring(view, action) {
            var letters = []
            var record = () => letters.push(view.lastLoadedLetter)
            view.lastLoadedLetterChanged.connect(record)
            action()
            view.lastLoadedLetterChanged.disconnect(record)
            return letters
        }

        // [top edge against B - 260, in the bottom row]: a tile on either end is not in it.
        function test_the_bottom_row_lies_strictly_between_two_cells_and_one_above_the_bottom() {
            var library = narrowPage()
            var view = grid(library)
            var bottom = view.y + view.height
            verify(Number.isInteger(bottom), "the grid ends on a whole pixel: " + bottom)
            var game = tileAt(view, 8)
            const edges = [[-1, false], [0, false], [1, true], [129, true], [130, false], [131, false]]
            for (const [offset, inside] of edges) {
                view.contentY = game.y - Math.round(bottom - 260 + offset)
                compare(game.isFullyVisible, inside, offset)
            }
        }

        function test_only_a_flick_moves_the_index_and_never_to_an_enabled_game() {
            var library = narrowPage()
            var view = grid(library)
            var index = findChild(library, "alphabeticalIndexListView")
            // Tiles whose top starts below B - 260 pass the bottom row on the way down: enough games
            // turned on that the last of them, Orbit, stands in such a row.
            var rowsBefore = Math.floor((view.y + view.height - 260) / 130) + 1
            var turnedOn = names(library).slice(1, 1 + Math.floor(view.width / 130) * rowsBefore)
            var onLetters = turnedOn.concat(["Orbit"]).map(name => name.charAt(0).toUpperCase())
            for (const name of turnedOn)
                setEnabled(library, name, true)
            try {
                tryVerify(() => names(library)[turnedOn.length] === "Orbit", 5000, names(library).join())
                // Moved by hand through every row, the grid leaves the index alone.
                var resting = lettersDuring(view, () => {
                    for (var y = 0; y < view.contentHeight - view.height; y += 10) {
                        view.contentY = y
                        wait(0)
                    }
                })
                compare(resting, [])
                compare(index.currentIndex, 0)

                // A drag that comes to rest before the release is no flick either.
                view.contentY = 0
                var dragged = lettersDuring(view, () => {
                    mousePress(view, 60, view.height - 20)
                    for (var step = 1; step <= 20; ++step)
                        mouseMove(view, 60, view.height - 20 - 15 * step, 10)
                    wait(300)
                    mouseRelease(view, 60, view.height - 320)
                    tryVerify(() => !view.moving)
                })
                verify(!view.flicking)
                compare(dragged, [])
                compare(index.currentIndex, 0)

                view.contentY = 0
                var flicked = lettersDuring(view, () => {
                    view.flick(0, -2500)
                    verify(view.flicking)
                    tryVerify(() => !view.moving, 10000)
                })
                verify(flicked.length >= 5, "letters seen: " + flicked)
                for (var i = 0; i < flicked.length; ++i) {
                    verify(onLetters.indexOf(flicked[i]) < 0, "an enabled game moved the index: " + flicked)
                    verify(index.model.indexOf(flicked[i]) > 0, "not a letter of the index: " + flicked)
                }
                compare(index.model[index.currentIndex], flicked[flicked.length - 1])
            } finally {
                for (const name of turnedOn)
                    setEnabled(library, name, false)
                tryVerify(() => names(library).slice(0, 2).join() === "Orbit,7 Seas")
            }
        }

        function test_request_button_tracks_before_it_opens() {
            var library = page()
            mouseClick(findChild(library, "buttonRequest"))
            compare(AppController.callsTo("track")[0][1], "game_request_initiated")
            verify(library.requestGamePopup.active)
        }
    }
}
