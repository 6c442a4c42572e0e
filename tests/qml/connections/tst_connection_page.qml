import QtQuick
import QtTest
import morvane

TestMain {
    id: main

    readonly property string pageUrl: "qrc:/qt/qml/morvane/content/views/ConnectionPage/ConnectionPage.qml"

    function app(id, name) {
        return { id: id, name: name, category: "Game", routeSelection: "auto", serverUnavailable: false,
                 icon: "image://appicon/" + id, enabled: true }
    }
    function apps(count) {
        var list = []
        for (var i = 1; i <= count; ++i)
            list.push(app(i, "App " + i))
        return list
    }
    function liveConnection() {
        return { name: "Counter-Strike 2", server: "Frankfurt #1", gameServer: "Germany\n127.10.1.5:27015",
                 protocol: "UDP", sent: [1024, 100], received: [2048, 200], ping: "42", id: 7,
                 appId: 730, appIcon: "image://appicon/730", countryCode: "DE" }
    }

    TestCase {
        name: "ConnectionPage"
        when: windowShown

        function init() {
            AppController.hasEnabledApps = false
            main.hasInternet = true
            main.isTutorialRunning = false
            main.shouldShowFtueCompletionModal = false
            main.resizeAspectRatio = 1
            main.guidedTourOpens = 0
            RecentAppsController.recentApps = []
            connectionsModel.clearAll()
            pagesLoader.navigations = []
        }
        function cleanup() { main.unload() }

        function loaders(page) {
            return {
                empty: findChild(page, "connectionsEmptyStateLoader"),
                waiting: findChild(page, "connectionsWaitingLoader"),
                table: findChild(page, "connectionsTableLoader"),
                offline: findChild(page, "offlineLoader")
            }
        }

        function test_state_under_the_bar_data() {
            return [
                { tag: "offline, nothing enabled", internet: false, enabled: false, rows: false, shown: "offline" },
                { tag: "offline with live rows", internet: false, enabled: true, rows: true, shown: "offline" },
                { tag: "nothing configured", internet: true, enabled: false, rows: false, shown: "empty" },
                { tag: "waiting for a connection", internet: true, enabled: true, rows: false, shown: "waiting" },
                { tag: "live connections", internet: true, enabled: true, rows: true, shown: "table" },
                { tag: "rows left after switching off", internet: true, enabled: false, rows: true, shown: "" }
            ]
        }
        function test_state_under_the_bar(data) {
            main.hasInternet = data.internet
            AppController.hasEnabledApps = data.enabled
            if (data.rows)
                connectionsModel.addApp(liveConnection())
            var page = main.load(pageUrl)
            var all = loaders(page)
            for (var key in all) {
                compare(all[key].active, key === data.shown, key)
                compare(all[key].visible, key === data.shown, key)
            }
        }

        function test_waiting_card_gives_way_to_the_table_and_back() {
            AppController.hasEnabledApps = true
            var page = main.load(pageUrl)
            var all = loaders(page)
            verify(all.waiting.active)
            connectionsModel.addApp(liveConnection())
            verify(all.table.active)
            verify(!all.waiting.active)
            verify(all.table.height > 0)
            compare(all.table.height, all.table.item.implicitHeight)
            connectionsModel.clearAll()
            verify(all.waiting.active)
            AppController.hasEnabledApps = false
            verify(all.empty.active)
            main.hasInternet = false
            verify(all.offline.active)
            verify(!all.empty.active)
            tryCompare(all.offline, "height", 480)
            // The card stays inside its loader, clear of the bar above.
            var card = findChild(all.offline.item, "offlineSurface")
            verify(card)
            verify(card.y >= 0 && card.y + card.height <= all.offline.height)
        }

        function test_preferred_height_data() {
            return [
                { tag: "no recent apps, large", count: 0, scale: 1, height: 487 },
                { tag: "no recent apps, small", count: 0, scale: 0.75, height: 365.25 },
                { tag: "three apps, large", count: 3, scale: 1, height: 477 },
                { tag: "one app, small", count: 1, scale: 0.75, height: 357.75 },
                { tag: "four apps, large", count: 4, scale: 1, height: 363 },
                { tag: "seven apps, small", count: 7, scale: 0.75, height: 272.25 }
            ]
        }
        function test_preferred_height(data) {
            RecentAppsController.recentApps = apps(data.count)
            main.resizeAspectRatio = data.scale
            var page = main.load(pageUrl)
            var column = findChild(page, "containerRoot")
            fuzzyCompare(column.calculatePreferredHeight(), data.height, 0.001)
            fuzzyCompare(loaders(page).empty.height, data.height, 0.001)
        }

        function test_height_follows_the_list() {
            var page = main.load(pageUrl)
            var empty = loaders(page).empty
            compare(empty.height, 487)
            RecentAppsController.recentApps = apps(4)
            tryCompare(empty, "height", 363)
        }

        function test_scrolls_only_when_the_column_is_too_tall() {
            var page = main.load(pageUrl)
            var column = findChild(page, "containerRoot")
            var columnHeight = column.height
            main.height = columnHeight + 100
            compare(page.parent.height, columnHeight + 100)
            verify(!page.scrollEnabled)
            main.height = columnHeight + 99
            verify(page.scrollEnabled)
            main.height = 810
        }

        function test_tutorial_button() {
            var page = main.load(pageUrl)
            var button = findChild(page, "startGuidedTourButton")
            verify(button.visible)
            mouseClick(button)
            compare(main.guidedTourOpens, 1)
            mouseMove(button, 5, 5)
            tryCompare(button.background, "color", Qt.color("#191D24"))
            main.isTutorialRunning = true
            verify(!button.visible)
            main.isTutorialRunning = false
            verify(button.visible)
        }

        function dialogOf(page) {
            var loader = findChild(page, "ftueCompletionModalLoader")
            return loader.active ? loader.item : null
        }
        // The dialog lives in the window's overlay: its buttons are found from the dialog.
        function pressButton(dialog, name) {
            var button = findChild(dialog.contentItem, name)
            verify(button, name)
            tryVerify(() => button.visible && button.width > 0, 1000, name)
            mouseClick(button)
        }

        function test_finishing_dialog_when_flag_set_before_the_page() {
            main.shouldShowFtueCompletionModal = true
            var page = main.load(pageUrl)
            var dialog = dialogOf(page)
            verify(dialog)
            verify(!main.shouldShowFtueCompletionModal)
            compare(dialog.titleText, "You configured your first application!")
            compare(dialog.primaryButtonText, "Add another game")
            compare(dialog.secondaryButtonText, "Enjoy now")
            verify(dialog.isFinishVariant)
            verify(!dialog.startTutorialOnSecondaryAction)
            verify(!dialog.showAnimation)
            compare(dialog.headerPrimaryText, "ALL SET,")
            compare(dialog.headerSecondaryText, "ENJOY!")
            compare(dialog.descriptionText,
                    "Now, all you need is to open the game and enjoy the full experience of Morvane.")
            tryCompare(dialog, "opened", true)
            pressButton(dialog, "startButton")
            tryVerify(() => !findChild(page, "ftueCompletionModalLoader").active)
            compare(main.toasts.length, 1)
            compare(main.toasts[0].contentString, "Routes applied successfully!")
            compare(main.toasts[0].severity, "success")
            compare(main.toasts[0].autohideTimeoutSec, 5)
            verify(main.toasts[0].isSnackBar)
            compare(main.toasts[0].buttonMessage, "")
            compare(main.toasts[0].auxMessage, "Start the game and enjoy a stable connection.")
            // Reopening the page does not show it again: the flag was consumed.
            page = main.load(pageUrl)
            verify(!dialogOf(page))
        }

        function test_finishing_dialog_when_flag_raised_on_the_page() {
            var page = main.load(pageUrl)
            verify(!dialogOf(page))
            main.shouldShowFtueCompletionModal = true
            var dialog = dialogOf(page)
            verify(dialog)
            verify(!main.shouldShowFtueCompletionModal)
            tryCompare(dialog, "opened", true)
            // Raised again while open: the same dialog stays.
            main.shouldShowFtueCompletionModal = true
            compare(dialogOf(page), dialog)
            keyClick(Qt.Key_Escape)
            tryVerify(() => !findChild(page, "ftueCompletionModalLoader").active)
            compare(main.toasts.length, 1)
            compare(pagesLoader.navigations.length, 0)
        }

        function test_add_another_game_opens_the_library() {
            main.shouldShowFtueCompletionModal = true
            var page = main.load(pageUrl)
            var dialog = dialogOf(page)
            tryCompare(dialog, "opened", true)
            pressButton(dialog, "exploreButton")
            compare(pagesLoader.navigations.length, 1)
            compare(pagesLoader.navigations[0].pageSource, "views/GamesLibrary/GamesLibrary.qml")
            compare(pagesLoader.navigations[0].pageName, "GamesLibrary")
        }
    }
}
