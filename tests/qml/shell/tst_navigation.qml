import QtQuick
import QtTest
import morvane

TestMain {
    id: harness

    TestCase {
        name: "Navigation"
        when: windowShown

        readonly property url standIn: Qt.resolvedUrl("StandInPage.qml")
        property var loader: null

        function init() {
            harness.isAnyServerUnavailable = false
            harness.resetRouteSettings = false
            harness.pendingAsiaAutomaticFSDialog = false
            harness.serversUnavailable = []
            harness.minimumWidth = 0
            GamePageController.appId = 5
            GamePageController.fsSelectionController.serversFilter = "abc"
            loader = harness.load("qrc:/qt/qml/morvane/content/PagesLoader.qml")
        }

        function names() { return loader.pageStack.map(function (e) { return e.pageName }) }

        // The pages are not under test: one small page stands in for each.
        function open(name, data, popLast) { loader.navigate(standIn, name, data, popLast) }

        function test_starts_on_sign_in() {
            compare(names(), ["Login"])
            compare(loader.currentPage, "")
            verify(loader.item !== null)
        }

        function test_same_page_twice_does_nothing() {
            open("HomePage")
            open("HomePage")
            compare(names(), ["Login", "HomePage"])
        }

        function test_game_pages() {
            open("GamePage", { appId: 1 })
            open("GamePage", { appId: 1 })
            compare(names(), ["Login", "GamePage"], "the game shown is not opened again")
            open("GamePage", { appId: 2 })
            compare(names(), ["Login", "GamePage"], "another game replaces the game page")
            compare(loader.pageStack[1].data.appId, 2)
        }

        function test_sidebar_click_trims_to_the_bottom_two() {
            open("LoadingScreen")
            open("HomePage")
            open("GamePage", { appId: 3 })
            open("Help", null, true)
            compare(names(), ["Login", "LoadingScreen", "Help"])
        }

        function test_minimum_widths_data() {
            return [{ tag: "home", page: "HomePage", width: 810 }, { tag: "settings", page: "GeneralSettings", width: 950 },
                    { tag: "game", page: "GamePage", width: 1000 }, { tag: "help", page: "Help", width: 720 },
                    { tag: "region keeps the last", page: "RegionSelection", width: 810 }]
        }
        function test_minimum_widths(data) {
            open("HomePage")
            open(data.page, data.page === "GamePage" ? { appId: 1 } : null)
            compare(harness.minimumWidth, data.width)
        }

        function test_every_navigation_clears_server_filter_and_game() {
            open("Help")
            compare(GamePageController.fsSelectionController.serversFilter, "")
            compare(GamePageController.appId, -1)
        }

        function test_unsaved_routes_ask_first() {
            open("GamePage", { appId: 1 })
            harness.resetRouteSettings = true
            open("Help", { kept: false })
            compare(names(), ["Login", "GamePage"])
            verify(loader.dialogConfirmation.active)
            var dialog = loader.dialogConfirmation.item
            mouseClick(findChild(dialog, "modalRightButton"))
            compare(names(), ["Login", "GamePage", "Help"])
            compare(loader.pageStack[2].data, null, "the first call's data is not kept")
            verify(!harness.resetRouteSettings)
            tryCompare(loader.dialogConfirmation, "active", false)
        }

        function test_region_selection_never_asks() {
            open("GamePage", { appId: 1 })
            harness.resetRouteSettings = true
            open("RegionSelection")
            verify(!loader.dialogConfirmation.active)
            compare(names(), ["Login", "GamePage", "RegionSelection"])
        }

        function test_go_back() {
            open("Diagnostics", { tab: 2 })
            open("Help")
            loader.goBack()
            compare(names(), ["Login", "Diagnostics"])
            compare(loader.currentPage, "Diagnostics")
            loader.goBack()
            loader.goBack()
            compare(names(), ["Login"], "the last page stays")
        }

        function test_logged_out_resets_to_sign_in() {
            open("LoadingScreen")
            open("HomePage")
            open("Profile")
            compare(harness.minimumWidth, 950)
            harness.isSidebarNavbarVisible = true
            loader.onLoggedOut()
            compare(names(), ["Login"])
            compare(loader.pageStack[0].data.isLoading, false)
            verify(!harness.isSidebarNavbarVisible)
            compare(harness.minimumWidth, 720, "the sign-in page does not keep the profile page's minimum")
        }

        // A page whose document is missing or cannot be made leaves the page shown, the stack
        // and what a navigation resets as they were; the log names the page.
        function test_page_that_cannot_be_made_data() {
            return [
                { tag: "missing document", source: "views/NotBuilt/NotBuilt.qml", name: "NotBuilt" },
                { tag: "broken document", source: Qt.resolvedUrl("BrokenPage.qml"), name: "Broken" }
            ]
        }
        function test_page_that_cannot_be_made(data) {
            open("HomePage")
            var shown = loader.item
            GamePageController.appId = 5
            GamePageController.fsSelectionController.serversFilter = "abc"
            ignoreWarning(new RegExp("\\[PagesLoader\\] Cannot open the page " + data.name + ": "))
            loader.navigate(data.source, data.name, null, true)
            compare(names(), ["Login", "HomePage"])
            compare(loader.currentPage, "HomePage")
            compare(loader.item, shown)
            compare(harness.minimumWidth, 810)
            compare(GamePageController.appId, 5)
            compare(GamePageController.fsSelectionController.serversFilter, "abc")
            loader.goBack()
            compare(loader.currentPage, "Login", "going back still finds the page below")
        }

        function test_invalid_page_name_still_navigates() {
            loader.navigate(standIn, 42)
            compare(loader.pageStack.length, 2)
        }
    }
}
