import QtQuick
import QtTest
import morvane
import "PingCase.js" as PingCase

// The ping tab: the latest run loaded, grouped and ordered; search and sort by city and ping;
// sections made afresh (expanded) by each; the result rows; the button, the empty state and
// the offline card.
TestMain {
    id: main

    readonly property var latest: [PingCase.server("Frankfurt", "DE", 40), PingCase.server("São Paulo", "BR", 120),
                                   PingCase.server("Paris", "FR", 30)]

    TestCase {
        name: "PingTab"
        when: windowShown

        function loadTab(history) {
            GamesPingController.history = history
            var host = main.load(Qt.resolvedUrl("TabHost.qml"))
            tryVerify(function () { return host.tab !== null })
            waitForRendering(host)
            return host
        }
        function cities(tab) { return tab.servers.map(function (s) { return s.city }) }
        function cleanup() {
            main.unload()
            main.hasInternet = true
            main.overlay = false
            AppController.clear()
        }

        function test_latest_run_loaded_and_grouped() {
            var host = loadTab([PingCase.run(7, "Older Game", [PingCase.server("Tokyo", "JP", 10)]),
                                PingCase.run(9, "Latest Game", main.latest)])
            var tab = host.tab
            compare(tab.gameName, "Latest Game")
            compare(tab.appId, 9)
            verify(!tab.isEmptyState)
            compare(cities(tab), ["Paris", "Frankfurt", "São Paulo"])
            compare(PingCase.sectionNames(findChild(tab, "pingListView")), ["Europe", "South America"])
            compare(findChild(findChild(tab, "continentSection_Europe"), "sectionCount").text, "2")
            verify(findChild(tab, "lastResultTreeView").visible)
            verify(!findChild(tab, "pingEmptyState").visible)
            compare(findChild(tab, "resultGameName").text, "Latest Game")
            verify(findChild(tab, "resultProvider").text.endsWith(" (Loopback Networks)"))
        }

        // The history button shows once a run is stored, and asks the page for the history.
        function test_history_button_data() {
            return [{ tag: "no run yet", history: [], shown: false },
                    { tag: "a run stored", history: [PingCase.run(9, "G", main.latest)], shown: true },
                    { tag: "a run without servers", history: [PingCase.run(9, "G", [])], shown: true }]
        }
        function test_history_button(data) {
            var tab = loadTab(data.history).tab
            var button = findChild(tab, "pingHistoryButton")
            compare(button.visible, data.shown)
            if (!data.shown)
                return
            var asked = createTemporaryQmlObject("import QtTest; SignalSpy { signalName: 'viewHistoryClicked' }", tab)
            asked.target = tab
            mouseClick(button)
            compare(asked.count, 1)
        }

        function test_custom_regions_name_the_groups() {
            var tab = loadTab([PingCase.run(9, "G", [PingCase.server("Paris", "FR", 30, { region: "West" }),
                                                     PingCase.server("Tokyo", "JP", 90, { region: "East" }),
                                                     PingCase.server("Nowhere", "XX", 50)])]).tab
            compare(PingCase.sectionNames(findChild(tab, "pingListView")), ["West", "Unknown", "East"])
        }

        function test_empty_states_data() {
            return [
                { tag: "no history", history: [] },
                { tag: "latest run without servers",
                  history: [PingCase.run(7, "Older", [PingCase.server("Tokyo", "JP", 10)]), PingCase.run(9, "Latest", [])] }
            ]
        }
        function test_empty_states(data) {
            var tab = loadTab(data.history).tab
            verify(tab.isEmptyState)
            verify(findChild(tab, "pingEmptyState").visible)
            verify(!findChild(tab, "lastResultTreeView").visible)
            compare(findChild(findChild(tab, "emptyStatePingMonitoring"), "emptyStateGlyph").text, "\uf8da")
        }

        function test_search_by_city_data() {
            return [
                { tag: "part of a city", text: "par", cities: ["Paris"], sections: ["Europe"] },
                { tag: "capitals", text: "PARIS", cities: ["Paris"], sections: ["Europe"] },
                { tag: "accent counts", text: "sao", cities: [], sections: [] },
                { tag: "alias is not searched", text: "DC", cities: [], sections: [] },
                { tag: "country is not searched", text: "FR", cities: ["Frankfurt"], sections: ["Europe"] },
                { tag: "empty brings all back", text: "", cities: ["Paris", "Frankfurt", "São Paulo"],
                  sections: ["Europe", "South America"] }
            ]
        }
        function test_search_by_city(data) {
            var tab = loadTab([PingCase.run(9, "G", main.latest)]).tab
            var field = findChild(tab, "textFieldSearchLibrary")
            field.text = "x"
            field.text = data.text
            compare(cities(tab), data.cities)
            compare(PingCase.sectionNames(findChild(tab, "pingListView")), data.sections)
            verify(findChild(tab, "lastResultTreeView").visible)
        }

        function test_search_is_cut_at_fifty() {
            var tab = loadTab([PingCase.run(9, "G", main.latest)]).tab
            var field = findChild(tab, "textFieldSearchLibrary")
            field.text = "a".repeat(60)
            compare(field.text.length, 50)
        }

        function chooseOrder(tab, key) {
            mouseClick(findChild(tab, "sortButton"))
            var popup = findChild(tab, "sortPopup")
            tryVerify(function () { return popup.opened })
            var entry = findChild(popup.background, "option_" + key)
            mouseClick(findChild(entry, "nameMouseArea"))
            tryVerify(function () { return !popup.visible })
        }

        function test_sort_orders_data() {
            return [
                { tag: "worst", key: "worst", cities: ["São Paulo", "Frankfurt", "Paris"], sections: ["South America", "Europe"] },
                { tag: "a-z", key: "asc", cities: ["Frankfurt", "Paris", "São Paulo"], sections: ["Europe", "South America"] },
                { tag: "z-a", key: "desc", cities: ["São Paulo", "Paris", "Frankfurt"], sections: ["South America", "Europe"] },
                { tag: "best", key: "best", cities: ["Paris", "Frankfurt", "São Paulo"], sections: ["Europe", "South America"] }
            ]
        }
        function test_sort_orders(data) {
            var tab = loadTab([PingCase.run(9, "G", main.latest)]).tab
            chooseOrder(tab, data.key)
            compare(cities(tab), data.cities)
            compare(PingCase.sectionNames(findChild(tab, "pingListView")), data.sections)
            compare(findChild(tab, "sortPopup").currentIndex, ["best", "worst", "asc", "desc"].indexOf(data.key))
        }

        function test_search_after_sort_keeps_the_load_order() {
            var tab = loadTab([PingCase.run(9, "G", main.latest)]).tab
            chooseOrder(tab, "worst")
            findChild(tab, "textFieldSearchLibrary").text = "a"
            compare(cities(tab), ["Paris", "Frankfurt", "São Paulo"])
            compare(findChild(tab, "sortPopup").currentIndex, 1)
            chooseOrder(tab, "worst")
            compare(cities(tab), ["São Paulo", "Frankfurt", "Paris"])
            compare(findChild(tab, "textFieldSearchLibrary").text, "a")
        }

        function test_sections_come_back_expanded() {
            var tab = loadTab([PingCase.run(9, "G", main.latest)]).tab
            var europe = findChild(tab, "pingListView").itemAt(0)
            mouseClick(findChild(europe, "sectionToggle"))
            verify(!findChild(europe, "serverList").visible)
            compare(findChild(europe, "sectionChevron").text, "\uf078")
            findChild(tab, "textFieldSearchLibrary").text = "a"
            var sections = findChild(tab, "pingListView")
            var fresh = sections.itemAt(0)
            verify(fresh !== europe)
            verify(fresh.expanded)
            verify(findChild(fresh, "serverList").visible)
            waitForRendering(tab)
            mouseClick(findChild(fresh, "sectionToggle"))
            verify(!fresh.expanded)
            chooseOrder(tab, "asc")
            var again = sections.itemAt(0)
            compare(again.continent, "Europe")
            verify(again.expanded)
            verify(findChild(again, "serverList").visible)
        }

        function rowsOf(section) {
            var list = findChild(section, "serverList")
            var rows = []
            for (var i = 0; i < list.children.length; ++i)
                if (list.children[i].objectName === "serverRow" || list.children[i].objectName === "unresponsiveRow")
                    rows.push(list.children[i])
            return rows
        }

        function test_result_rows() {
            var tab = loadTab([PingCase.run(9, "G", [
                { country: "DE", region: "", city: "Berlin", alias: "b1", minPing: 41, maxPing: 87, avgPing: 55 },
                { country: "FR", region: "", city: "Lyon", alias: "l1", minPing: 50, maxPing: 70, avgPing: 61 },
                { country: "IT", region: "", city: "Rome", alias: "r1", minPing: 0, maxPing: 0, avgPing: 0 },
                { country: "US", region: "", city: "Dallas", alias: "d1", minPing: 0, maxPing: 0, avgPing: 0 },
                { country: "CA", region: "", city: "Toronto", alias: "t1", minPing: 0, maxPing: 0, avgPing: 0 },
                { country: "JP", region: "", city: "Tokyo", alias: "t1", minPing: 150, maxPing: 170, avgPing: 161 },
                { country: "", region: "Far", city: "", alias: "", minPing: 1, maxPing: 9, avgPing: 160 }
            ])]).tab
            var europe = findChild(tab, "continentSection_Europe")
            compare(findChild(europe, "sectionCount").text, "3")
            var rows = rowsOf(europe)
            compare(rows.length, 2)
            compare(findChild(rows[0], "serverMaxPing").text, "87 ms")
            compare(findChild(rows[0], "serverMinPing").text, "41 ms")
            compare(findChild(rows[0], "textPing").text, "55 ms")
            compare(findChild(rows[0], "textPing").color, Theme.green)
            compare(findChild(rows[0], "pingDot").color, Theme.green)
            compare(findChild(rows[0], "imgFlag").source.toString(), "qrc:/qt/qml/morvane/content/assets/images/flags/DE.png")
            compare(findChild(rows[1], "textPing").color, Theme.pingFair)
            var america = findChild(tab, "continentSection_North America")
            compare(findChild(america, "sectionCount").text, "2")
            var unresponsive = rowsOf(america)
            compare(unresponsive.length, 1)
            compare(unresponsive[0].objectName, "unresponsiveRow")
            compare(findChild(rowsOf(findChild(tab, "continentSection_Asia"))[0], "textPing").color, Theme.orange)
            var far = rowsOf(findChild(tab, "continentSection_Far"))[0]
            compare(findChild(far, "textPing").color, Theme.pingFair)
            compare(findChild(far, "imgFlag").source.toString(), "")
        }

        function test_button_and_link_open_the_library_data() {
            return [
                { tag: "button", history: [PingCase.run(9, "G", [PingCase.server("Paris", "FR", 30)])],
                  event: "pfg_choosegame_click" },
                { tag: "empty state link", history: [], event: "pfg_choosegame_table_click" }
            ]
        }
        function test_button_and_link_open_the_library(data) {
            var host = loadTab(data.history)
            if (data.history.length)
                mouseClick(findChild(host.tab, "openLibraryButton"))
            else
                findChild(host.tab, "emptyStatePingMonitoring").linkActivatedAction()
            verify(main.overlay)
            verify(host.library.active)
            compare(AppController.callsTo("track").map(function (c) { return c[1] }), [data.event])
        }

        function test_offline_shows_only_the_card() {
            var tab = loadTab([PingCase.run(9, "G", main.latest)]).tab
            main.hasInternet = false
            var offline = findChild(tab, "pingOfflineLoader")
            verify(offline.active)
            verify(!findChild(tab, "lastResultTreeView").visible)
            verify(!findChild(tab, "openLibraryButton").visible)
            main.hasInternet = true
            verify(!offline.active)
            verify(findChild(tab, "lastResultTreeView").visible)
        }

        function test_tap_takes_focus_from_the_search() {
            var tab = loadTab([PingCase.run(9, "G", main.latest)]).tab
            var field = findChild(tab, "textFieldSearchLibrary")
            mouseClick(field)
            verify(field.activeFocus)
            mouseClick(findChild(tab, "lastResultTreeView"), 10, 200)
            verify(!field.activeFocus)
        }
    }
}
