import QtQuick
import QtTest
import PingGames
import morvane

// The games library grid: only games with ping measurement, the count, the search over names
// and tags with its cut and its no-match state, the categories, and a chosen game handed to the
// host with its category's label.
TestMain {
    id: main

    readonly property var games: [
        { id: 1, name: "Alpha Strike", tags: "shooter" },
        { id: 2, name: "Beta Racer", tags: "cars" },
        { id: 3, name: "Chat Room", category: "Voice", tags: "talk" },
        { id: 4, name: "No Ping Game", gamePing: false }
    ]

    TestCase {
        name: "LibraryGrid"
        when: windowShown

        function loadGrid(list) {
            PingGames.setGames(list === undefined ? main.games : list)
            var host = main.load(Qt.resolvedUrl("LibraryHost.qml"))
            tryVerify(function () { return host.grid !== null })
            return host
        }
        function cleanup() {
            main.unload()
            main.overlay = false
            main.pagesLoader.navigations = []
            main.pagesLoader.currentPage = "HomePage"
            AppController.clear()
        }
        function count(host) { return findChild(host.grid, "gamesRepeater").count }

        function test_search_data() {
            return [
                { tag: "name, any case", text: "alpha", count: 1, notFound: false },
                { tag: "tags", text: "cars", count: 1, notFound: false },
                { tag: "no ping game is never listed", text: "No Ping", count: 0, notFound: true },
                { tag: "nothing", text: "zzz", count: 0, notFound: true },
                { tag: "cleared", text: "", count: 3, notFound: false }
            ]
        }
        function test_search(data) {
            var host = loadGrid()
            compare(findChild(host.grid, "titlesNumber").text, "3 results")
            var field = findChild(host.grid, "librarySearchField")
            field.text = "x"
            field.text = data.text
            compare(count(host), data.count)
            compare(host.grid.searchNotFound, data.notFound)
            compare(findChild(host.grid, "titlesNumber").visible, !data.notFound)
            var message = findChild(findChild(host.grid, "librarySearchNotFound"), "emptyStateMessage")
            compare(findChild(host.grid, "librarySearchNotFound").visible, data.notFound)
            if (data.notFound)
                verify(message.text.indexOf("\"" + data.text + "\"") >= 0)
        }

        function test_search_is_cut_at_fifty() {
            var host = loadGrid()
            var field = findChild(host.grid, "librarySearchField")
            field.text = "b".repeat(60)
            compare(field.text.length, 50)
            compare(host.grid.model.filter.length, 50)
        }

        function chooseCategory(host, key) {
            mouseClick(findChild(host.grid, "categoryButton"))
            var popup = findChild(host.grid, "categoryPopup")
            tryVerify(function () { return popup.opened })
            mouseClick(findChild(findChild(popup.background, "option_" + key), "nameMouseArea"))
            return popup
        }

        function test_categories() {
            var host = loadGrid()
            var popup = chooseCategory(host, "voice")
            verify(popup.opened)
            compare(popup.currentIndex, 3)
            compare(count(host), 1)
            compare(findChild(host.grid, "titlesNumber").text, "1 results")
            popup.close()
            findChild(host.grid, "librarySearchField").text = "zzz"
            verify(host.grid.searchNotFound)
            chooseCategory(host, "")
            compare(findChild(host.grid, "librarySearchField").text, "")
            compare(count(host), 3)
            verify(!host.grid.searchNotFound)
        }

        function test_category_without_games_shows_zero() {
            var host = loadGrid()
            chooseCategory(host, "emulator")
            compare(count(host), 0)
            compare(findChild(host.grid, "titlesNumber").text, "0 results")
            verify(!findChild(host.grid, "librarySearchNotFound").visible)
        }

        function test_no_ping_game_at_all() {
            var host = loadGrid([{ id: 4, name: "No Ping Game", gamePing: false }])
            verify(host.grid.noPingGamesAvailable)
            verify(findChild(host.grid, "libraryNoPingGames").visible)
            verify(!findChild(host.grid, "librarySearchField").enabled)
            verify(!findChild(host.grid, "categoryMouseArea").enabled)
        }

        function test_choosing_a_game() {
            var host = loadGrid()
            var grid = findChild(host.grid, "gamesRepeater")
            tryVerify(function () { return findChild(grid, "gameTile_2") !== null })
            mouseClick(findChild(findChild(grid, "gameTile_2"), "appMouseArea"))
            compare(AppController.callsTo("trackApp"), [["trackApp", "pfg_selectedgame_click", 2]])
            compare(host.chosen, [[2, "Beta Racer", "image://appicon/2", "Game"]])
            verify(!host.library.active)
        }

        function test_close_icon() {
            var host = loadGrid()
            mouseClick(findChild(host.grid, "closeLibraryArea"))
            verify(!host.library.active)
            compare(host.chosen, [])
        }
    }
}
