import QtQuick
import QtTest
import morvane

// The continent selection page: its rows from the game's continents or custom regions, the
// ticks and the select-all box, "Continue" starting the measurement under the ping modal,
// a change of game in place and the empty state.
TestMain {
    id: main

    readonly property string page: "qrc:/qt/qml/morvane/content/views/ConnectionDiagnostics/PingMonitoringTab/ContinentSelection.qml"

    TestCase {
        name: "ContinentSelection"
        when: windowShown

        function init() {
            GamesPingController.continents = {
                40: [{ continent: "NA", cities: ["Dallas", "Miami"] }, { continent: "EU", cities: ["Frankfurt"] }],
                41: [{ continent: "AS" }]
            }
            GamesPingController.customRegions = {
                50: [{ id: 12, name: "West", continent: "EU", cities: ["Paris"] },
                     { id: 3, name: "East", continent: "AS", cities: ["Tokyo"] }]
            }
            GamesPingController.startAnswer = true
        }
        function cleanup() {
            main.unload()
            main.overlay = false
            GamesPingController.clear()
            AppController.clear()
        }
        function loadPage(appId) {
            var page = main.load(main.page, { appId: appId, gameName: "Forty", gameIcon: "image://appicon/" + appId })
            verify(page)
            return page
        }
        function row(page, index) {
            var list = findChild(page, "regionsList")
            // The rows are made again as the page completes: wait for the ones in place.
            waitForRendering(list)
            tryVerify(function () { var item = list.itemAtIndex(index); return item !== null && item.index === index })
            return list.itemAtIndex(index)
        }
        function tick(page, index) { mouseClick(findChild(row(page, index), "regionNameArea")) }

        function test_rows_of_continents_and_regions_data() {
            return [
                { tag: "continents", appId: 40, names: ["Europe", "North America"], ids: ["EU", "NA"],
                  locations: ["Frankfurt", "Dallas, Miami"], height: 143 },
                { tag: "custom regions", appId: 50, names: ["East", "West"], ids: ["3", "12"],
                  locations: ["Tokyo", "Paris"], height: 143 },
                { tag: "no cities", appId: 41, names: ["Asia"], ids: ["AS"], locations: [""], height: 99 }
            ]
        }
        function test_rows_of_continents_and_regions(data) {
            var page = loadPage(data.appId)
            var list = findChild(page, "regionsList")
            compare(list.count, data.names.length)
            for (var i = 0; i < data.names.length; ++i) {
                compare(findChild(row(page, i), "regionName").text, data.names[i])
                compare(findChild(row(page, i), "locationText").text, data.locations[i])
                compare(list.model.get(i).regionId, data.ids[i])
            }
            compare(findChild(page, "regionsCount").text, data.names.length + " available server regions")
            tryCompare(findChild(page, "regionsRect"), "height", data.height)
            verify(!findChild(page, "buttonContinue").enabled)
        }

        function test_ticks_and_select_all() {
            var page = loadPage(40)
            var all = findChild(page, "selectAllCheckbox")
            var go = findChild(page, "buttonContinue")
            tick(page, 0)
            verify(go.enabled)
            verify(!all.checked)
            mouseClick(findChild(row(page, 1), "continentCheckbox"))
            verify(all.checked)
            tick(page, 0)
            verify(!all.checked)
            verify(go.enabled)
            tick(page, 1)
            verify(!go.enabled)
            // Some ticked: select-all ticks every row; again: unticks them all.
            tick(page, 1)
            mouseClick(findChild(page, "serverRegionCaptionArea"))
            verify(all.checked)
            verify(findChild(row(page, 0), "continentCheckbox").checked)
            mouseClick(all)
            verify(!all.checked)
            verify(!findChild(row(page, 1), "continentCheckbox").checked)
            verify(!go.enabled)
        }

        function test_continue_starts_the_run_data() {
            return [
                { tag: "continents", appId: 40, call: "pingContinents", ids: ["EU", "NA"], tracked: "EU,NA" },
                { tag: "custom regions", appId: 50, call: "pingCustomRegions", ids: [3, 12], tracked: "3,12" }
            ]
        }
        function test_continue_starts_the_run(data) {
            var page = loadPage(data.appId)
            mouseClick(findChild(page, "serverRegionCaptionArea"))
            mouseClick(findChild(page, "buttonContinue"))
            compare(GamesPingController.callsTo(data.call), [[data.call, data.appId, data.ids]])
            compare(AppController.callsTo("track"), [["track", "pfg_continue_click", { region_name: data.tracked }]])
            var modal = findChild(page, "pingGameModal")
            verify(modal.active)
            tryVerify(function () { return modal.item.opened })
            verify(main.overlay)
            verify(!modal.item.hasError)
        }

        function test_change_game_in_place() {
            var page = loadPage(40)
            tick(page, 0)
            mouseClick(findChild(page, "buttonChangeGame"))
            verify(findChild(page, "libraryPopup").active)
            compare(AppController.callsTo("track"), [["track", "pfg_changegame_click"]])
            findChild(page, "libraryPopup").active = false
            page.appId = 50
            compare(findChild(page, "regionsList").count, 2)
            compare(findChild(page, "regionsList").model.get(0).region, "East")
            tryVerify(function () { return findChild(row(page, 0), "regionName").text === "East" })
            verify(!findChild(page, "selectAllCheckbox").checked)
            verify(!findChild(page, "buttonContinue").enabled)
        }

        // A game chosen in the page's own library changes the page in place and lifts the cover.
        function test_game_chosen_in_its_library() {
            var page = loadPage(40)
            var navigations = main.pagesLoader.navigations.length
            mouseClick(findChild(page, "buttonChangeGame"))
            var library = findChild(page, "libraryPopup")
            tryVerify(function () { return library.item && library.item.opened })
            verify(main.overlay)
            library.item.gameChosen(50, "Fifty", "image://appicon/50", "Game")
            compare([page.appId, page.gameName, page.gameIcon, page.category], [50, "Fifty", "image://appicon/50", "Game"])
            verify(!library.active)
            verify(!main.overlay)
            compare(main.pagesLoader.navigations.length, navigations)
        }

        function test_empty_state() {
            var page = loadPage(99)
            verify(page.isEmptyStateContinents)
            verify(findChild(page, "continentEmptyState").visible)
            verify(!findChild(page, "regionsRect").visible)
            verify(!findChild(page, "buttonContinue").enabled)
        }

        function test_back() {
            var page = loadPage(40)
            var backs = main.pagesLoader.backs
            page.backButtonClicked()
            compare(main.pagesLoader.backs, backs + 1)
        }
    }
}
