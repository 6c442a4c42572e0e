import QtQuick
import QtTest
import CommunityServersModel
import CommunityWorld
import morvane

// The community servers page over the real list and filter models (CommunityWorld fills the
// registry): the order, the search, the genres, the grid, the cards and their actions.
TestMain {
    id: main

    width: 1440
    height: 900

    // Four servers of game 7 and one of game 8, made 100 apart: the newest is 5.
    readonly property var servers: [
        { id: 1, name: "Alpha Retakes", gameName: "Seven", genres: ["fps", "Retakes"], createdAt: 100,
          website: "https://alpha.example/" },
        { id: 2, name: "Beta surf", gameName: "Seven", genres: ["Surf"], createdAt: 200, online: false },
        { id: 3, name: "Gamma Arena", gameName: "Seven", genres: ["FPS"], createdAt: 300, optimized: true },
        { id: 4, name: "Delta", gameName: "Seven", genres: ["BattleRoyale"], createdAt: 400 },
        { id: 5, name: "Epsilon Lobby", appId: 8, gameName: "Eight Arena", genres: ["moba"], createdAt: 500 }
    ]

    TestCase {
        name: "CommunityServersPage"
        when: windowShown

        function init() {
            AppController.clear()
            main.pagesLoader.navigations = []
            main.resizeAspectRatio = 1
            main.width = 1440
        }
        function cleanup() { main.unload() }

        function open(list) {
            CommunityWorld.load(list === undefined ? main.servers : list)
            var page = main.load("qrc:/qt/qml/morvane/content/views/CommunityServers/CommunityServers.qml")
            verify(page)
            waitForRendering(page)
            return page
        }
        function grid(page) { return findChild(page, "cardContainer") }
        // The ids of the cards in the grid's order.
        function shownIds(page) {
            var repeater = findChild(page, "cardRepeater")
            var ids = []
            for (var i = 0; i < repeater.count; ++i)
                ids.push(repeater.itemAt(i).serverId)
            return ids
        }
        function card(page, id) { return findChild(page, "serverCard_" + id) }
        function clickOn(item) { mouseClick(item, item.width / 2, item.height / 2) }
        function chooseSort(page, option) {
            clickOn(findChild(page, "sortButton"))
            var popup = findChild(page, "sortFilterPopup")
            tryVerify(function () { return popup.opened })
            clickOn(findChild(findChild(popup.background, "sortOption_" + option), "sortButtonMouseArea"))
            tryVerify(function () { return !popup.visible })
        }
        function type(page, text) {
            var field = findChild(page, "textFieldSearch")
            field.forceActiveFocus()
            field.text = text
        }

        function test_role_numbers() {
            compare([CommunityServersModel.Id, CommunityServersModel.Name, CommunityServersModel.CreatedAt,
                     CommunityServersModel.Genres, CommunityServersModel.Region, CommunityServersModel.Website,
                     CommunityServersModel.Favorite], [257, 258, 259, 263, 264, 272, 275])
        }

        // The page opens newest first; each choice sorts by its role and order and moves the check mark.
        function test_sort_data() {
            return [
                { tag: "Recent", option: "recent", ids: [1, 2, 3, 4, 5] },
                { tag: "A-Z", option: "a-z", ids: [1, 2, 4, 5, 3] },
                { tag: "Z-A", option: "z-a", ids: [3, 5, 4, 2, 1] },
                { tag: "Newest", option: "newest", ids: [5, 4, 3, 2, 1] }
            ]
        }
        function test_sort(data) {
            var page = open()
            compare(shownIds(page), [5, 4, 3, 2, 1])
            compare(findChild(page, "sortButtonText").text, "Newest")
            chooseSort(page, data.option)
            compare(shownIds(page), data.ids)
            compare(findChild(page, "sortButtonText").text, data.tag)
            clickOn(findChild(page, "sortButton"))
            var popup = findChild(page, "sortFilterPopup")
            tryVerify(function () { return popup.opened })
            for (var option of ["newest", "recent", "favorites", "a-z", "z-a"])
                compare(findChild(findChild(popup.background, "sortOption_" + option), "checkmarkIcon").visible,
                        option === data.option, option)
        }

        // A heart stores the server's id at once, moves it up under "Favorites" and is red after a restart.
        function test_favorite() {
            var page = open()
            chooseSort(page, "favorites")
            var before = shownIds(page)
            clickOn(findChild(card(page, 2), "favoritesIconMouseArea"))
            compare(CommunityWorld.storedFavorites(), "[2]")
            compare(shownIds(page)[0], 2)
            compare(shownIds(page).length, before.length)
            var heart = findChild(card(page, 2), "favoritesIcon")
            compare(heart.font.family, Theme.iconFont)
            compare(heart.color, Theme.redAction)
            main.unload()
            CommunityWorld.restart()
            page = main.load("qrc:/qt/qml/morvane/content/views/CommunityServers/CommunityServers.qml")
            heart = findChild(card(page, 2), "favoritesIcon")
            compare(heart.font.family, Theme.iconFont)
            clickOn(findChild(card(page, 2), "favoritesIconMouseArea"))
            compare(CommunityWorld.storedFavorites(), "[]")
            compare(heart.font.family, Theme.iconFontRegular)
            compare(heart.color, Theme.textSecondary)
        }

        // Chips narrow by one genre, ignoring case; "All" clears it and reports "All".
        function test_genre_data() {
            return [
                { tag: "FPS", key: "FPS", genre: "FPS", ids: [3, 1] },
                { tag: "BattleRoyale", key: "BattleRoyale", genre: "BattleRoyale", ids: [4] },
                { tag: "Moba", key: "Moba", genre: "Moba", ids: [5] },
                { tag: "Horror", key: "Horror", genre: "Horror", ids: [] },
                { tag: "All", key: "All", genre: "", ids: [5, 4, 3, 2, 1] }
            ]
        }
        function test_genre(data) {
            var page = open()
            verify(findChild(page, "genreChip_All").isSelected)
            var chip = findChild(page, "genreChip_" + data.key)
            var carousel = findChild(page, "carousel")
            carousel.contentX = Math.max(0, Math.min(chip.x - 20, carousel.contentWidth - carousel.width))
            waitForRendering(page)
            clickOn(chip)
            compare(shownIds(page), data.ids)
            verify(chip.isSelected)
            compare(findChild(page, "genreChip_All").isSelected, data.key === "All")
            var tracked = AppController.callsTo("track")
            compare(tracked.length, 1)
            compare(tracked[0][1], "click_cs_genre_filter")
            compare(tracked[0][2], { genre: data.key })
            compare(findChild(page, "emptyState").visible, data.ids.length === 0)
            compare(grid(page).visible, data.ids.length > 0)
        }

        // The text goes to the model as typed: case ignored, server or game name, blanks kept.
        function test_search_data() {
            return [
                { tag: "capitals", text: "ALPHA", ids: [1] },
                { tag: "small letters", text: "beta", ids: [2] },
                { tag: "game name", text: "eight", ids: [5] },
                { tag: "trailing blank", text: "Delta ", ids: [] },
                { tag: "inner blank", text: "a r", ids: [1] },
                { tag: "blanks only", text: "  ", ids: [] },
                { tag: "emptied", text: "", ids: [5, 4, 3, 2, 1] }
            ]
        }
        function test_search(data) {
            var page = open()
            type(page, "x")
            type(page, data.text)
            compare(shownIds(page), data.ids)
            compare(page.isEmptyState, data.ids.length === 0)
            compare(findChild(page, "emptyState").visible, data.ids.length === 0)
        }

        // One "click_cs_search" for each time the field takes the focus, none while it keeps it.
        function test_search_focus_event() {
            var page = open()
            var field = findChild(page, "textFieldSearch")
            clickOn(field)
            keyClick(Qt.Key_A)
            clickOn(field)
            compare(AppController.callsTo("track").length, 1)
            findChild(page, "sortButton").forceActiveFocus()
            clickOn(field)
            compare(AppController.callsTo("track").map(function (c) { return c[1] }),
                    ["click_cs_search", "click_cs_search"])
        }

        // max(1, floor((W + 24) / 324)) cards a row, 24 apart both ways.
        function test_grid_width_data() {
            return [
                { tag: "623", width: 623, perRow: 1 }, { tag: "624", width: 624, perRow: 2 },
                { tag: "947", width: 947, perRow: 2 }, { tag: "948", width: 948, perRow: 3 }
            ]
        }
        function test_grid_width(data) {
            main.width = data.width + 72
            var page = open()
            tryCompare(grid(page), "width", data.width)
            var repeater = findChild(page, "cardRepeater")
            var firstRow = 0
            for (var i = 0; i < repeater.count; ++i)
                if (repeater.itemAt(i).y === 0)
                    ++firstRow
            compare(firstRow, data.perRow)
            compare(repeater.itemAt(data.perRow).y, 374 + 24)
            if (data.perRow > 1)
                compare(repeater.itemAt(1).x, 300 + 24)
        }

        // Optimised before available before unavailable; the green frame only when optimised;
        // "Optimize server" only while online, "Configure" once optimised.
        function test_card_state_data() {
            return [
                { tag: "optimized offline", online: false, optimized: true, status: "Optimized", frame: true,
                  optimize: false, configure: true },
                { tag: "optimized online", online: true, optimized: true, status: "Optimized", frame: true,
                  optimize: false, configure: true },
                { tag: "available", online: true, optimized: false, status: "Available", frame: false,
                  optimize: true, enabled: true, configure: false },
                { tag: "unavailable", online: false, optimized: false, status: "Unavailable", frame: false,
                  optimize: true, enabled: false, configure: false }
            ]
        }
        function test_card_state(data) {
            var page = open([{ id: 9, name: "Nine", online: data.online, optimized: data.optimized }])
            var item = card(page, 9)
            compare(findChild(findChild(item, "statusTag"), "statusText").text, data.status)
            compare(findChild(item, "blurredBorder").visible, data.frame)
            compare(findChild(item, "cardFace").border.width, data.frame ? 1 : 0)
            var optimize = findChild(item, "optimizeRoutesButton")
            compare(optimize.visible, data.optimize)
            compare(findChild(item, "configureRoutesButton").visible, data.configure)
            if (data.optimize)
                compare(optimize.enabled, data.enabled)
        }

        // Past 25 UTF-16 units the title shows the whole name on hover, with the hand cursor.
        function test_title_tooltip_data() {
            var astral = ""
            for (var i = 0; i < 13; ++i)
                astral += "\ud83c\udfae"
            return [
                { tag: "25 units", name: "Twenty-five characters ok", long: false },
                { tag: "26 units", name: "Twenty-six characters long", long: true },
                { tag: "13 astral characters", name: astral, long: true }
            ]
        }
        function test_title_tooltip(data) {
            var page = open([{ id: 9, name: data.name }])
            var area = findChild(card(page, 9), "titleTextMouseArea")
            mouseMove(area, 4, area.height / 2)
            tryCompare(area, "containsMouse", true)
            compare(findChild(card(page, 9), "titleToolTip").visible, data.long)
            compare(area.cursorShape, data.long ? Qt.PointingHandCursor : Qt.ArrowCursor)
        }

        // A missing or broken picture or logo gives way to the card's own, which stays.
        function test_fallbacks_data() {
            var logo = "qrc:/qt/qml/morvane/content/assets/images/logo-morvane.png"
            return [
                { tag: "none", image: "", providerImage: "" },
                { tag: "broken", image: "file:///nonexistent/server.png", providerImage: "file:///nonexistent/logo.png" },
                { tag: "own", image: logo, providerImage: logo, kept: true }
            ]
        }
        function test_fallbacks(data) {
            var page = open([{ id: 9, name: "Nine", image: data.image, providerImage: data.providerImage }])
            var picture = findChild(card(page, 9), "imgCard")
            var logo = findChild(card(page, 9), "providerLogo")
            tryVerify(function () { return picture.status === Image.Ready && logo.status === Image.Ready })
            compare(String(picture.source), data.kept ? data.image
                    : "qrc:/qt/qml/morvane/content/assets/images/communityServers/default_server.png")
            compare(String(logo.source), data.kept ? data.providerImage
                    : "qrc:/qt/qml/morvane/content/assets/images/logo-morvane.png")
            compare(picture.height, 144)
            compare(logo.height, 16)
        }

        // A sort hands the cards to other rows: each shows its own row's picture and logo, the
        // failed one's fallback staying with that server, and the status tag's width with its row.
        function test_sort_keeps_each_rows_pictures() {
            var logo = "qrc:/qt/qml/morvane/content/assets/images/logo-morvane.png"
            var fallback = "qrc:/qt/qml/morvane/content/assets/images/communityServers/default_server.png"
            var page = open([
                { id: 1, name: "Alpha", createdAt: 100, optimized: true, image: logo, providerImage: logo },
                { id: 2, name: "Beta", createdAt: 200, online: false,
                  image: "file:///nonexistent/server.png", providerImage: "file:///nonexistent/logo.png" }
            ])
            compare(shownIds(page), [2, 1])
            var check = function () {
                for (var id of [1, 2]) {
                    var picture = findChild(card(page, id), "imgCard")
                    var providerLogo = findChild(card(page, id), "providerLogo")
                    tryVerify(function () { return picture.status === Image.Ready && providerLogo.status === Image.Ready })
                    compare(String(picture.source), id === 1 ? logo : fallback, "picture of " + id)
                    compare(String(providerLogo.source), logo, "logo of " + id)
                    var tag = findChild(card(page, id), "statusTag")
                    var label = findChild(tag, "statusText")
                    tryVerify(function () { return Math.abs(tag.width - label.contentWidth - 24) <= 1 }, 2000,
                              "tag of " + id + ": " + tag.width + " for " + label.text)
                }
            }
            check()
            chooseSort(page, "a-z")
            compare(shownIds(page), [1, 2])
            check()
            chooseSort(page, "newest")
            compare(shownIds(page), [2, 1])
            check()
        }

        // Both buttons record the same event told apart by button_status and open the game's page
        // with the server; a disabled one does neither.
        function test_actions_data() {
            return [
                { tag: "optimize", button: "optimizeRoutesButton", online: true, optimized: false, status: "optimize" },
                { tag: "configure", button: "configureRoutesButton", online: false, optimized: true, status: "configure" },
                { tag: "offline", button: "optimizeRoutesButton", online: false, optimized: false }
            ]
        }
        function test_actions(data) {
            var page = open([{ id: 9, name: "Nine", online: data.online, optimized: data.optimized }])
            clickOn(findChild(card(page, 9), data.button))
            var tracked = AppController.callsTo("trackApp")
            if (!data.status) {
                compare(tracked.length, 0)
                compare(main.pagesLoader.navigations.length, 0)
                return
            }
            compare(tracked.length, 1)
            compare(tracked[0].slice(1), ["click_cs_optimize_game", 7,
                                          { server_name: "Nine", server_id: 9, button_status: data.status }])
            compare(main.pagesLoader.navigations.length, 1)
            var opened = main.pagesLoader.navigations[0]
            compare(opened.pageName, Pages.gamePage)
            compare(opened.data, { appId: 7, gameName: "Seven", gameIcon: "image://appicon/7", category: "Game",
                                   communityServerId: 9 })
        }

        // Only a web page leaves the program; anything else opens nothing and is logged.
        function test_website_data() {
            return [
                { tag: "https", website: "https://servers.example/nine", opened: true },
                { tag: "http", website: "http://servers.example/nine", opened: true },
                { tag: "file", website: "file:///etc/passwd", opened: false },
                { tag: "empty", website: "", opened: false }
            ]
        }
        function test_website(data) {
            var page = open([{ id: 9, name: "Nine", website: data.website }])
            if (!data.opened)
                ignoreWarning(new RegExp("Refusing to open a non-web address"))
            clickOn(findChild(card(page, 9), "websiteButton"))
            var opened = AppController.callsTo("openUrl")
            compare(opened.length, data.opened ? 1 : 0)
            if (data.opened)
                compare(opened[0][1], data.website)
            compare(AppController.callsTo("track").length, 0)
        }

        function test_header_button() {
            var page = open()
            clickOn(findChild(page, "wantYourServerHereButton"))
            compare(AppController.callsTo("track")[0][1], "click_cs_cta")
            compare(AppController.callsTo("openUrl")[0][1], "https://morvane.test/community-network")
        }

        // No server: the empty state in place of the grid, whose link opens the games library.
        function test_empty_state() {
            var page = open([])
            verify(page.isEmptyState)
            compare(page.serverRegions, [])
            verify(findChild(page, "emptyState").visible)
            verify(!grid(page).visible)
            var block = findChild(page, "emptyStateBlock")
            block.linkActivatedAction()
            compare(main.pagesLoader.navigations[0].pageName, Pages.gamesLibrary)
            compare(main.pagesLoader.navigations[0].popLast, true)
        }

        // A reload of the whole list while the page is open corrects the empty state and the regions.
        function test_model_reset() {
            var page = open()
            tryCompare(page, "serverRegions", [CommunityWorld.regionText()])
            CommunityWorld.empty()
            verify(page.isEmptyState)
            compare(page.serverRegions, [])
            CommunityWorld.reload()
            verify(!page.isEmptyState)
            compare(page.serverRegions.length, 1)
            compare(shownIds(page), [5, 4, 3, 2, 1])
        }

        // The page scrolls exactly when what it holds is taller than what it shows, header included.
        function test_scroll_enabled_data() {
            return [
                { tag: "column fits, header does not", count: 1, height: 620, scroll: true },
                { tag: "all fits", count: 1, height: 1400, scroll: false },
                { tag: "three rows", count: 12, height: 1400, scroll: true }
            ]
        }
        function test_scroll_enabled(data) {
            main.height = data.height
            var list = []
            for (var i = 1; i <= data.count; ++i)
                list.push({ id: i, name: "Server " + i, createdAt: i })
            var page = open(list)
            var flick = findChild(page, "pageFlickable")
            tryCompare(page, "scrollEnabled", flick.contentHeight > flick.height)
            compare(page.scrollEnabled, data.scroll, flick.contentHeight + " over " + flick.height)
            main.height = 900
        }

        // "Done" with no chip applies no region; a chip then "Done" applies one, "Clear" none.
        function test_region_filter() {
            var page = open()
            var button = findChild(page, "filterButton")
            verify(!button.visible)
            var popup = findChild(page, "filterPopup")
            var model = button.serversModel
            popup.open()
            tryVerify(function () { return popup.opened })
            clickOn(findChild(popup.background, "doneButton"))
            compare(model.regions, [])
            verify(!button.applied)
            compare(shownIds(page).length, 5)
            popup.open()
            tryVerify(function () { return popup.opened })
            clickOn(findChild(popup.background, "regionChip"))
            clickOn(findChild(popup.background, "doneButton"))
            compare(model.regions, [CommunityWorld.regionText()])
            verify(button.applied)
            compare(findChild(page, "filterBadgeText").text, "1")
            compare(shownIds(page).length, 5)
            popup.open()
            tryVerify(function () { return popup.opened })
            clickOn(findChild(popup.background, "clearButton"))
            compare(model.regions, [])
        }
    }
}
