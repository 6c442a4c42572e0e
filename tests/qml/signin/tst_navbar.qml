import QtQuick
import QtTest
import morvane

TestMain {
    id: harness
    isTutorialStarted: false
    isTutorialRunning: false
    property bool isUiVisible: true
    hasInternet: true

    QtObject { id: sidebar; property string state: "close" }
    TextMetrics { id: lastWords; text: "looking for?" }

    TestCase {
        name: "Navbar"
        when: windowShown

        property var bar: null

        function init() {
            AppController.clear()
            GamePageController.clear()
            AppController.proxyRunning = false
            harness.isTutorialStarted = false
            harness.isTutorialRunning = false
            harness.hasInternet = true
            harness.resetRouteSettings = false
            harness.pagesLoader.currentPage = "HomePage"
            harness.pagesLoader.navigations = []
            harness.pagesLoader.backs = 0
            bar = harness.load("qrc:/qt/qml/morvane/content/views/Shared/Navbar.qml")
            bar.width = 1200
            bar.height = 70
            waitForRendering(bar)
        }

        function field() { return findChild(bar, "navbarSearch") }
        function popup() { return findChild(bar, "navbarSearchPopup") }

        function search(text) {
            field().forceActiveFocus()
            field().text = text
        }

        function test_search_text_is_cut_at_fifty_characters() {
            var pasted = "x".repeat(60)
            search(pasted)
            compare(field().text, pasted.substring(0, 50))
            compare(bar.searchedText, pasted.substring(0, 50))
            verify(bar.gameIsNotFound)
            compare(findChild(popup().contentItem, "notFoundMessage").text, "We could not find \"" + "x".repeat(50) + "\".")
        }

        function test_matches_and_misses_data() {
            return [
                { tag: "case ignored, inside the name", text: "STRIKE", found: true },
                { tag: "a few letters", text: "ta", found: true },
                { tag: "nonsense", text: "zzqq", found: false }
            ]
        }
        function test_matches_and_misses(data) {
            search(data.text)
            verify(popup().opened)
            compare(bar.gameIsNotFound, !data.found)
            compare(findChild(popup().contentItem, "notFoundTitle").visible, !data.found)
            if (!data.found)
                compare(findChild(popup().contentItem, "notFoundTitle").text, "No results")
        }

        function test_blank_text_closes_the_results() {
            search("dota")
            verify(popup().opened)
            field().text = "   "
            verify(!popup().opened)
            verify(!findChild(bar, "navbarSearchClear").visible)
        }

        function test_a_result_opens_its_game_page() {
            search("dota")
            var row = findChild(popup().contentItem, "searchResult_Dota 2")
            verify(row)
            tryVerify(function () { return row.width > 0 && row.visible })
            mouseClick(row)
            var navigations = harness.pagesLoader.navigations
            compare(navigations.length, 1)
            compare(navigations[0].pageName, "GamePage")
            compare(navigations[0].pageSource, "views/GamePage/GamePage.qml")
            compare(navigations[0].data.appId, 5)
            compare(navigations[0].data.gameName, "Dota 2")
            compare(navigations[0].data.category, "Game")
            tryVerify(function () { return !popup().opened })
            compare(field().text, "", "closing the results clears the search")
        }

        function test_unsaved_routes_are_confirmed_first() {
            harness.resetRouteSettings = true
            search("fort")
            var row = findChild(popup().contentItem, "searchResult_Fortnite")
            tryVerify(function () { return row.visible })
            mouseClick(row)
            compare(harness.pagesLoader.navigations.length, 0)
            var dialog = findChild(row, "navbarRoutesConfirmation")
            tryVerify(function () { return dialog.opened })
            dialog.rightButtonSetRoutesClicked()
            compare(harness.resetRouteSettings, false)
            compare(GamePageController.continentSet, false)
            compare(harness.pagesLoader.navigations.length, 1)
            compare(harness.pagesLoader.navigations[0].data.appId, 9)
        }

        // However narrow the pop-up, the hint's last line holds its last two words.
        function test_hint_never_ends_on_a_lone_word_data() {
            return [{ tag: "a little short", cut: 2 }, { tag: "a word short", cut: 30 }, { tag: "half", cut: 110 }]
        }
        function test_hint_never_ends_on_a_lone_word(data) {
            var panel = harness.load("qrc:/qt/qml/morvane/content/views/Shared/NavbarNotFound.qml", { popupWidth: 1000 })
            var hint = findChild(panel, "notFoundHint")
            compare(hint.lineCount, 1)
            var lastLine = -1
            hint.lineLaidOut.connect(function (line) {
                if (line.isLast)
                    lastLine = line.implicitWidth
            })
            panel.popupWidth = (hint.implicitWidth - data.cut) / 0.85
            tryVerify(function () { return hint.lineCount > 1 && lastLine > 0 })
            lastWords.font = hint.font
            verify(lastLine >= lastWords.width * 0.9, "the last line holds " + lastLine + " px, \"looking for?\" "
                   + lastWords.width)
        }

        function test_request_application_opens_the_library() {
            search("nothing like it")
            mouseClick(findChild(popup().contentItem, "requestApplication"))
            var navigations = harness.pagesLoader.navigations
            compare(navigations.length, 1)
            compare(navigations[0].pageName, "GamesLibrary")
            compare(navigations[0].data.shouldOpenRequestPopup, true)
        }

        function test_proxy_switch_data() {
            return [
                { tag: "off starts", running: false, page: "HomePage", calls: ["startProxy"], backs: 0 },
                { tag: "on stops", running: true, page: "HomePage", calls: ["stopProxy"], backs: 0 },
                { tag: "on region selection stops and goes back", running: true, page: "RegionSelection",
                  calls: ["stopProxy"], backs: 1 }
            ]
        }
        function test_proxy_switch(data) {
            AppController.proxyRunning = data.running
            harness.pagesLoader.currentPage = data.page
            var toggle = findChild(bar, "proxySwitch")
            mouseClick(toggle)
            var calls = AppController.calls.map(function (c) { return c[0] }).filter(function (n) {
                return n === "startProxy" || n === "stopProxy" })
            compare(calls, data.calls)
            compare(harness.pagesLoader.backs, data.backs)
            compare(toggle.checked, data.running, "the switch waits for the controller")
            AppController.proxyRunning = !data.running
            compare(toggle.checked, !data.running)
        }

        function test_switch_ignores_clicks_offline() {
            harness.hasInternet = false
            mouseClick(findChild(bar, "proxySwitch"))
            compare(AppController.callsTo("startProxy"), [])
        }

        function test_tour_shade_takes_every_click() {
            harness.isTutorialStarted = true
            harness.isTutorialRunning = true
            verify(findChild(bar, "navbarTourShade").visible)
            mouseClick(findChild(bar, "proxySwitch"))
            compare(AppController.callsTo("startProxy"), [])
        }

        function test_focus_sends_the_search_event() {
            field().forceActiveFocus()
            compare(AppController.callsTo("track"), [["track", "topbar_search_client"]])
        }
    }
}
