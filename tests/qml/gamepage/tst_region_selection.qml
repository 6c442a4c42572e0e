import QtQuick
import QtTest
import QtQuick.Controls
import morvane

TestMain {
    id: main

    readonly property var europe: [{ regionCode: "EU" }, { regionCode: "NA" }]
    readonly property var servers: [
        { display: "Frankfurt #1", id: 1201, countryCode: "DE", ping: "12", isUpdatePingButton: false },
        { display: "Amsterdam #2", id: 1202, countryCode: "NL", ping: "-", isUpdatePingButton: true }
    ]

    TestCase {
        name: "RegionSelection"
        when: windowShown

        function init() {
            const c = GamePageController
            c.clear()
            AppController.clear()
            c.automaticFs = true
            c.communityServerId = 0
            c.autoFsContinent = ""
            c.autoFsRegion = 0
            c.continentSet = false
            c.availableFsRegions = []
            c.communityServers = []
            c.regionSelectionAvailable = false
            c.worldwideSelectionAvailable = true
            c.continentSelectionAvailable = true
            c.groupRegionsByContinent = false
            c.availableContinents = ["EU", "NA"]
            c.fsSelectionController.continents = main.europe
            c.fsSelectionController.selectedContinent = ""
            c.fsSelectionController.serversFilter = ""
            c.fsSelectionController.servers.clear()
            for (const s of main.servers)
                c.fsSelectionController.servers.append(s)
            main.resizeAspectRatio = 1
            main.isTutorialRunning = false
            main.resetRouteSettings = false
            main.finalServerId = 0
            main.pagesLoader.navigations = []
            main.pagesLoader.backs = 0
            main.pagesLoader.pageStack = [{ pageName: "GamePage" }, { pageName: "RegionSelection" }]
        }
        function cleanup() { main.unload() }

        function page() {
            const p = main.load("qrc:/qt/qml/morvane/content/views/GamePage/RegionSelection.qml",
                                { appId: 7, gameName: "Counter-Strike 2", category: "game" })
            verify(p)
            // The lists take their sizes when the layouts are polished, on the next frame.
            tryVerify(function () { return findChild(p, "serversDropdownAuto").width > 0 || !findChild(p, "serversDropdownAuto").visible })
            waitForRendering(p)
            return p
        }
        function cardStates(p) {
            return p.tabItems.map(function (t) { return t.type + (t.selected ? "*" : "") + (t.enabled ? "" : "-")
                                                        + (t.visible ? "" : "(hidden)") })
        }
        function clickText(root, text) {
            const found = findText(root, text)
            verify(found, text)
            mouseClick(found)
        }
        function findText(item, text) {
            if (item.visible === false)
                return null
            if (item.text === text)
                return item
            const kids = item.children || []
            for (let i = 0; i < kids.length; ++i) {
                const hit = findText(kids[i], text)
                if (hit)
                    return hit
            }
            if (item.contentItem && item.contentItem !== item)
                return findText(item.contentItem, text)
            return null
        }

        // The server-type cards, their choice and their order, by what the controller offers.
        function test_cards_data() {
            return [
                { tag: "automatic chosen", auto: true, cs: 0, world: true, continent: true, community: [],
                  cards: ["automatic*", "manual", "community-(hidden)"] },
                { tag: "manual chosen", auto: false, cs: 0, world: true, continent: true, community: [],
                  cards: ["automatic", "manual*", "community-(hidden)"] },
                { tag: "community chosen", auto: true, cs: 42, world: true, continent: true, community: [{ id: 42, name: "Frag", ping: 30 }],
                  cards: ["automatic", "manual", "community*"] },
                { tag: "no automatic offered", auto: true, cs: 0, world: false, continent: false, community: [{ id: 42, name: "Frag", ping: 30 }],
                  cards: ["manual", "community*", "automatic-"] }
            ]
        }
        function test_cards(data) {
            GamePageController.automaticFs = data.auto
            GamePageController.communityServerId = data.cs
            GamePageController.worldwideSelectionAvailable = data.world
            GamePageController.continentSelectionAvailable = data.continent
            GamePageController.communityServers = data.community
            const p = page()
            compare(cardStates(p), data.cards)
            compare(findChild(p, "serversDropdownAuto").visible, data.cards.indexOf("automatic*") >= 0)
        }

        function test_tour_picks_first_available_card() {
            GamePageController.worldwideSelectionAvailable = false
            GamePageController.continentSelectionAvailable = false
            main.isTutorialRunning = true
            const p = page()
            compare(cardStates(p), ["manual*", "automatic-", "community-(hidden)"])
        }

        function test_card_click_selects_and_tells_the_tour() {
            const p = page()
            const events = []
            p.ftueEvent.connect(function (e) { events.push(e) })
            mouseClick(findChild(p, "card_manual"))
            compare(cardStates(p), ["automatic", "manual*", "community-(hidden)"])
            verify(findChild(p, "serversDropdownManual").visible)
            verify(!findChild(p, "serversDropdownAuto").visible)
            compare(events, [{ type: "routeTypeSelected", routeType: "manual" }])
        }

        function test_region_entries_data() {
            return [
                { tag: "worldwide only", world: true, continent: false, regions: [],
                  filtered: ["WD", "AF", "AS", "NA", "SA", "EU", "OC"], offered: ["WD"] },
                { tag: "continents only", world: false, continent: true, regions: [],
                  filtered: ["AF", "AS", "NA", "SA", "EU", "OC"], offered: ["NA", "EU"] },
                { tag: "custom regions", world: true, continent: true,
                  regions: [{ id: 1, name: "Paris", continent: "EU" }, { id: 2, name: "Berlin", continent: "EU" },
                            { id: 3, name: "Ohio", continent: "NA" }, { id: 4, name: "Milan", continent: "EU" }],
                  filtered: ["EU", "EU", "NA", "EU"], offered: ["EU", "NA"] }
            ]
        }
        function test_region_entries(data) {
            GamePageController.worldwideSelectionAvailable = data.world
            GamePageController.continentSelectionAvailable = data.continent
            GamePageController.regionSelectionAvailable = data.regions.length > 0
            GamePageController.availableFsRegions = data.regions
            const p = page()
            compare(p.filteredFsRegions.map(function (e) { return e.regionCode }), data.filtered)
            compare(p.continentFiltered.map(function (e) { return e.regionCode }), data.offered)
        }

        // The main road: Manual, Europe, a server; the pick is written and the page goes back.
        function test_manual_pick() {
            GamePageController.automaticFs = false
            const p = page()
            const dropdown = findChild(p, "serversDropdownManual")
            verify(dropdown.visible)
            clickText(dropdown, "Europe")
            compare(GamePageController.fsSelectionController.selectedContinent, "EU")
            compare(dropdown.stack.currentIndex, 1)
            clickText(dropdown, "Frankfurt #1")
            compare(main.finalServerId, 1201)
            verify(!GamePageController.automaticFs)
            verify(main.resetRouteSettings)
            compare(GamePageController.callsTo("setSelectedStaticFs"), [["setSelectedStaticFs", 1201]])
            compare(main.pagesLoader.backs, 1)
        }

        function test_update_ping_pick_stays() {
            GamePageController.automaticFs = false
            const p = page()
            const dropdown = findChild(p, "serversDropdownManual")
            clickText(dropdown, "Europe")
            const ping = findText(dropdown, "Update ping")
            verify(ping.font.underline)
            clickText(dropdown, "Amsterdam #2")
            compare(main.finalServerId, 1202)
            compare(main.pagesLoader.backs, 0)
            compare(main.pagesLoader.navigations.length, 0)
        }

        function test_leaving_to_a_new_game_page() {
            GamePageController.automaticFs = false
            main.pagesLoader.pageStack = [{ pageName: "HomePage" }, { pageName: "RegionSelection" }]
            const p = page()
            const dropdown = findChild(p, "serversDropdownManual")
            clickText(dropdown, "Europe")
            clickText(dropdown, "Frankfurt #1")
            compare(main.pagesLoader.navigations[0].data,
                    { appId: 7, gameName: "Counter-Strike 2", gameIcon: "image://appicon/7", category: "game" })
        }

        // An automatic continent is one pick: written once, one tour event, one return.
        function test_automatic_continent_pick() {
            const p = page()
            const events = []
            p.ftueEvent.connect(function (e) { events.push(e.type) })
            const dropdown = findChild(p, "serversDropdownAuto")
            let picks = 0
            dropdown.serverSelectionChanged.connect(function () { picks++ })
            clickText(dropdown, "Europe")
            compare(picks, 1)
            compare(events, ["routeSelected"])
            compare(main.pagesLoader.backs, 1)
            compare(GamePageController.autoFsContinent, "EU")
            verify(GamePageController.continentSet)
            verify(GamePageController.automaticFs)
            compare(GamePageController.callsTo("setSelectedStaticFs"), [["setSelectedStaticFs", -1]])
        }

        function test_community_sorted_and_picked() {
            GamePageController.communityServerId = 9
            GamePageController.communityServers = [{ id: 8, name: "Eighty", ping: 80 }, { id: 9, name: "Twenty", ping: 20 },
                                                   { id: 10, name: "Fifty", ping: 50 }]
            const p = page()
            const dropdown = findChild(p, "serversDropdownCommunity")
            compare(dropdown.continents.map(function (s) { return s.ping }), [20, 50, 80])
            compare(GamePageController.callsTo("updateCommunityServersPing").length, 1)
            verify(findText(dropdown, "20 ms"))
            clickText(dropdown, "Fifty")
            compare(GamePageController.communityServerId, 10)
            compare(main.finalServerId, 10)
            compare(main.pagesLoader.backs, 1)
        }

        // Search: case, length cut, the empty state's quoted text and a reset.
        function test_search_data() {
            return [
                { tag: "capitals", text: "EUROPE", shown: ["EU"], empty: false },
                { tag: "whole world by its name", text: "all reg", shown: ["WD"], empty: false },
                { tag: "nothing", text: "<b>x</b> & y", shown: [], empty: true }
            ]
        }
        function test_search(data) {
            const p = page()
            const dropdown = findChild(p, "serversDropdownAuto")
            dropdown.searchField.text = data.text
            verify(dropdown.isSearchingMode)
            compare(dropdown.continents.map(function (e) { return e.regionCode }), data.shown)
            compare(dropdown.isEmptyState, data.empty)
            const empty = findChild(dropdown, "searchEmptyState")
            compare(empty.visible, data.empty)
            if (data.empty)
                compare(empty.textNotFound, "<span>We could not find \"&lt;b&gt;x&lt;/b&gt; &amp; y\".</span>")
            dropdown.searchField.text = ""
            verify(!dropdown.isSearchingMode)
            compare(dropdown.continents.length, p.continentFiltered.length)
        }

        function test_search_is_cut_at_fifty() {
            GamePageController.automaticFs = false
            const p = page()
            const dropdown = findChild(p, "serversDropdownManual")
            dropdown.searchField.text = "f".repeat(60)
            compare(dropdown.searchField.text.length, 50)
            compare(GamePageController.fsSelectionController.serversFilter, "f".repeat(50))
            compare(dropdown.stack.currentIndex, 1)
        }

        function test_hiding_resets_the_shared_filter() {
            GamePageController.automaticFs = false
            const p = page()
            const dropdown = findChild(p, "serversDropdownManual")
            dropdown.searchField.text = "frank"
            mouseClick(findChild(p, "card_automatic"))
            compare(GamePageController.fsSelectionController.serversFilter, "")
            compare(GamePageController.fsSelectionController.selectedContinent, "")
            verify(!dropdown.isSearchingMode)
            compare(dropdown.searchField.text, "frank")
        }

        function test_explanations_open_one_at_a_time() {
            const p = page()
            const auto = findChild(p, "automaticDropdown")
            const manual = findChild(p, "manualDropdown")
            mouseClick(findChild(auto, "rectangleAutoMouseArea"))
            verify(auto.rectTextDropdown.visible)
            compare(findChild(auto, "iconChevronDown").rotation, 180)
            mouseClick(findChild(manual, "rectangleAutoMouseArea"))
            verify(!auto.rectTextDropdown.visible)
            verify(manual.rectTextDropdown.visible)
            mouseClick(findChild(manual, "rectangleAutoMouseArea"))
            verify(!manual.rectTextDropdown.visible)
            verify(!findChild(p, "communityDropdown").visible)
        }

        // New pings re-sort a list; while the pointer is over it the rows keep their places, with the
        // new values in them, so the next click picks the entry the user aimed at. The new order
        // shows once the pointer leaves.
        function test_rows_stay_under_the_pointer_data() {
            const unmeasured = function (id, name) {
                return { id: id, name: name, continent: "EU", ping: 0, isUpdatePingButton: true }
            }
            const measured = function (id, name, ping) {
                return { id: id, name: name, continent: "EU", ping: ping, isUpdatePingButton: false }
            }
            return [
                { tag: "custom regions", list: "customRegionsRootListView",
                  before: [unmeasured(1, "Asia"), unmeasured(2, "Europe"), unmeasured(3, "Oceania")],
                  after: [measured(2, "Europe", 40), unmeasured(1, "Asia"), unmeasured(3, "Oceania")],
                  aimed: "Europe", shows: "40 ms", left: ["Europe", "Asia", "Oceania"] },
                { tag: "regions of a continent", list: "availableFsRegionsContinentsListView", grouped: true,
                  before: [unmeasured(1, "Berlin"), unmeasured(2, "Madrid"), unmeasured(3, "Paris")],
                  after: [measured(3, "Paris", 30), measured(2, "Madrid", 50), unmeasured(1, "Berlin")],
                  aimed: "Paris", shows: "30 ms", left: ["Paris", "Madrid", "Berlin"] },
                { tag: "community servers", list: "continentsListView", community: true,
                  before: [{ id: 41, name: "Alpha", ping: 0 }, { id: 42, name: "Bravo", ping: 0 },
                           { id: 43, name: "Charlie", ping: 0 }],
                  after: [{ id: 41, name: "Alpha", ping: 0 }, { id: 42, name: "Bravo", ping: 20 },
                          { id: 43, name: "Charlie", ping: 0 }],
                  aimed: "Bravo", shows: "20 ms", left: ["Alpha", "Charlie", "Bravo"] }
            ]
        }
        function test_rows_stay_under_the_pointer(data) {
            const c = GamePageController
            if (data.community) {
                c.communityServerId = 41
                c.communityServers = data.before
            } else {
                c.regionSelectionAvailable = true
                c.groupRegionsByContinent = !!data.grouped
                c.availableFsRegions = data.before
            }
            const p = page()
            const dropdown = findChild(p, data.community ? "serversDropdownCommunity" : "serversDropdownAuto")
            verify(dropdown.visible)
            if (data.grouped)
                clickText(dropdown, "Europe")
            const list = findChild(dropdown, data.list)
            verify(list.visible)
            const rowName = function (y) {
                const row = list.itemAt(10, y + list.contentY)
                return row ? row.modelData.name : ""
            }
            const names = function () {
                const shown = []
                for (let i = 0; i < list.count; ++i)
                    shown.push(rowName(i * list.itemAtIndex(0).height + 5))
                return shown
            }
            const y = data.before.findIndex(function (e) { return e.name === data.aimed }) * list.itemAtIndex(0).height + 10
            mouseMove(list, 20, y)
            compare(rowName(y), data.aimed)

            if (data.community)
                c.communityServers = data.after
            else
                c.availableFsRegions = data.after
            waitForRendering(list)
            compare(rowName(y), data.aimed)
            const row = list.itemAt(10, y + list.contentY)
            verify(findText(row, data.shows), data.shows)

            mouseMove(p, 2, 2)
            tryCompare(dropdown.stack, "holdingRows", false)
            compare(names(), data.left)
        }

        // A first click on a custom region whose ping is unknown chooses it and keeps the list open for
        // its ping: the list shows the choice, and a second click is not needed to make it.
        function test_first_click_on_a_custom_region_shows_it_chosen() {
            const c = GamePageController
            c.regionSelectionAvailable = true
            c.availableFsRegions = [{ id: 1, name: "Asia", continent: "AS", ping: 0, isUpdatePingButton: true },
                                    { id: 2, name: "Europe", continent: "EU", ping: 0, isUpdatePingButton: true }]
            const p = page()
            const dropdown = findChild(p, "serversDropdownAuto")
            clickText(dropdown, "Europe")
            compare(c.autoFsRegion, 2)
            compare(main.pagesLoader.backs, 0, "the list stays for the ping")
            const marked = function (id) {
                const row = findChild(dropdown, "customRegion_" + id)
                const mark = row ? findChild(row, "chosenMark") : null
                return !!mark && mark.visible
            }
            tryVerify(function () { return marked(2) }, 1000, "Europe shows chosen")
            verify(!marked(1))
        }

        function test_compact_window() {
            main.resizeAspectRatio = 0.75
            const p = page()
            verify(!findChild(p, "rectangleFAQ").visible)
            verify(p.scrollEnabled)
        }
    }

    TestCase {
        name: "ServerTypeCard"
        when: windowShown

        Component {
            id: cardComponent
            CardServerSelection { width: 320; height: 162 }
        }

        function test_looks_data() {
            return [
                { tag: "selected automatic", selected: true, enabled: true, type: "automatic",
                  dot: true, badge: "Recommended", text: "aux" },
                { tag: "manual", selected: false, enabled: true, type: "manual", dot: false, badge: "", text: "aux" },
                { tag: "selected and unavailable", selected: true, enabled: false, type: "manual", dot: true,
                  badge: "Not Available", text: "This Game does not have manual server selection." }
            ]
        }
        function test_looks(data) {
            main.isTutorialRunning = false
            const card = createTemporaryObject(cardComponent, main, { selected: data.selected, enabled: data.enabled,
                                                                      type: data.type, cardTitle: "T", cardAuxText: "aux" })
            let clicks = 0
            card.mouseAreaClicked.connect(function () { clicks++ })
            compare(findChild(card, "selectionDot").visible, data.dot)
            compare(findChild(card, "statusBadge").visible, data.badge !== "")
            if (data.badge !== "")
                compare(findChild(card, "recTextAuto").text, data.badge)
            compare(findChild(card, "cardDescription").text, data.text)
            verify(Qt.colorEqual(card.border.color, data.selected ? "#22EBA3" : "transparent"))
            main.isTutorialRunning = true
            verify(Qt.colorEqual(card.border.color, "transparent"))
            main.isTutorialRunning = false
            mouseClick(card)
            mouseClick(card)
            compare(clicks, data.enabled ? 2 : 0)
        }
    }

    TestCase {
        name: "DifferenceDialog"
        when: windowShown

        Component {
            id: dialogComponent
            ModalWhatsTheDifference {
                faqTexts: ({ auto: { title: "A", primaryText: "a", secondaryText: "<b>x</b>" },
                             manual: { title: "M", primaryText: "m", secondaryText: "y" },
                             community: { title: "C", primaryText: "c", secondaryText: "z" } })
            }
        }

        function test_tabs_and_link() {
            AppController.clear()
            const dialog = createTemporaryObject(dialogComponent, main)
            dialog.open()
            tryCompare(dialog, "opened", true)
            compare(findChild(dialog.contentItem, "faqTitle").text, "A")
            for (const [name, title] of [["faqButtonManual", "M"], ["faqButtonCommunity", "C"], ["faqButtonCommunity", "C"]]) {
                mouseClick(findChild(dialog.contentItem, name))
                compare(findChild(dialog.contentItem, "faqTitle").text, title)
                const selected = ["faqButtonAutomatic", "faqButtonManual", "faqButtonCommunity"].filter(function (n) {
                    return findChild(dialog.contentItem, n).isSelected
                })
                compare(selected, [name])
            }
            const link = findChild(dialog.footer, "labelFindOutMore")
            link.linkActivated("https://morvane.test/knowledgebase")
            compare(AppController.callsTo("openUrl"), [["openUrl", "https://morvane.test/knowledgebase"]])
            verify(link.text.indexOf("href=\"https://morvane.test/knowledgebase\"") > 0)
            keyClick(Qt.Key_Escape)
            verify(dialog.opened, "Escape does not close it")
            mouseClick(findChild(dialog.header, "closeButton"))
            tryCompare(dialog, "opened", false)
        }
    }
}
