import QtQuick
import QtTest
import morvane

TestMain {
    id: main

    readonly property string barUrl: "qrc:/qt/qml/morvane/content/views/ConnectionPage/ConnectionBar.qml"

    function app(id, props) {
        var record = { id: id, name: "App " + id, category: "Game", routeSelection: "auto", serverUnavailable: false,
                       icon: "image://appicon/" + id, enabled: false }
        for (var key in props)
            record[key] = props[key]
        return record
    }
    function apps(count, enabled) {
        var list = []
        for (var i = 1; i <= count; ++i)
            list.push(app(i, { enabled: enabled }))
        return list
    }

    SignalSpy { id: routesSpy; signalName: "configureRoutesClicked" }
    SignalSpy { id: optimizeSpy; signalName: "optimizeClicked" }

    TestCase {
        name: "ConnectionBar"
        when: windowShown

        function init() {
            main.resizeAspectRatio = 1
            main.hasInternet = true
            main.isTutorialRunning = false
            main.activeApps = []
            main.modalDisconnectionWarningDialog.active = false
            main.modalDisconnectionWarningDialog.appName = ""
            main.modalDisconnectionWarningDialog.acceptCb = null
            main.modalDisconnectionWarningDialog.rejectCb = null
            AppController.proxyRunning = true
            AppController.clear()
            RecentAppsController.switchOnAllowed = true
            RecentAppsController.recentApps = []
            RecentAppsController.clear()
            pagesLoader.navigations = []
            pagesLoader.currentPage = "ConnectionPage"
        }
        function cleanup() { main.unload() }

        function loadBar(props) {
            var bar = main.load(barUrl, props || {})
            routesSpy.target = bar
            routesSpy.clear()
            optimizeSpy.target = bar
            optimizeSpy.clear()
            return bar
        }
        function cards(bar) { return findChild(bar, "repeaterBar") }
        function card(bar, id) { return cards(bar).findDelegateById(id) }
        function events(name) {
            return AppController.callsTo("trackApp").filter((c) => c[1] === name)
        }

        function test_forms_data() {
            return [
                { tag: "no recent apps", count: 0, home: false, button: true, header: false },
                { tag: "no recent apps on the home page", count: 0, home: true, button: true, header: true },
                { tag: "cards", count: 2, home: false, button: false, header: false },
                { tag: "cards on the home page", count: 2, home: true, button: false, header: true }
            ]
        }
        function test_forms(data) {
            RecentAppsController.recentApps = apps(data.count, false)
            var bar = loadBar({ isHomePage: data.home })
            compare(findChild(bar, "optimizeButton").visible, data.button)
            compare(findChild(bar, "optimizeButton").isHomePage, data.home)
            compare(findChild(bar, "flowList").visible, !data.button)
            compare(findChild(bar, "goToConnectionsButton").visible, data.header)
        }

        function test_cards_shown_by_scale_data() {
            return [
                { tag: "large window", scale: 1, shown: 7 },
                { tag: "small window", scale: 0.75, shown: 5 },
                { tag: "while the scale animates", scale: 0.9, shown: 5 }
            ]
        }
        function test_cards_shown_by_scale(data) {
            RecentAppsController.recentApps = apps(8, true)
            main.resizeAspectRatio = data.scale
            var bar = loadBar()
            compare(cards(bar).count, data.shown)
            compare(cards(bar).itemAt(0).width, 301)
            compare(cards(bar).itemAt(0).height, 90)
            verify(findChild(bar, "addCard").visible)
        }

        function test_go_to_connections_and_add_card() {
            RecentAppsController.recentApps = apps(1, false)
            var bar = loadBar({ isHomePage: true })
            mouseClick(findChild(bar, "goToConnectionsButton"))
            mouseClick(findChild(bar, "addButtonMousearea"))
            compare(pagesLoader.navigations.length, 2)
            compare(pagesLoader.navigations[0].pageSource, "views/ConnectionPage/ConnectionPage.qml")
            compare(pagesLoader.navigations[0].pageName, "ConnectionPage")
            compare(pagesLoader.navigations[0].data, null)
            compare(pagesLoader.navigations[0].popLast, true)
            compare(pagesLoader.navigations[1].pageSource, "views/GamesLibrary/GamesLibrary.qml")
            compare(pagesLoader.navigations[1].pageName, "GamesLibrary")
        }

        function test_switching_data() {
            return [
                { tag: "on, no connections", enabled: false, active: false, asks: false, result: true },
                { tag: "on while another of its name is live", enabled: false, active: true, asks: false, result: true },
                { tag: "off, no connections", enabled: true, active: false, asks: false, result: false },
                { tag: "off with live connections", enabled: true, active: true, asks: true, result: true }
            ]
        }
        function test_switching(data) {
            RecentAppsController.recentApps = [app(1, { enabled: data.enabled })]
            if (data.active)
                main.activeApps = ["App 1"]
            var bar = loadBar()
            mouseClick(findChild(card(bar, 1), "cardSwitch"))
            var dialog = main.modalDisconnectionWarningDialog
            compare(dialog.active, data.asks)
            if (data.asks) {
                compare(dialog.appName, "App 1")
                compare(RecentAppsController.callsTo("setAppEnabled").length, 0)
                dialog.acceptCb()
                compare(RecentAppsController.callsTo("setAppEnabled")[0].slice(1), [1, false])
            } else {
                compare(RecentAppsController.callsTo("setAppEnabled")[0].slice(1), [1, !data.enabled])
            }
            compare(RecentAppsController.getAppEnabled(1), !data.enabled)
            compare(card(bar, 1).toggleSwitchChecked, !data.enabled)
            compare(pagesLoader.navigations.length, 0)
        }

        function test_cancelled_warning_keeps_the_app_on() {
            RecentAppsController.recentApps = [app(1, { enabled: true })]
            main.activeApps = ["App 1"]
            var bar = loadBar()
            var cardSwitch = findChild(card(bar, 1), "cardSwitch")
            mouseClick(cardSwitch)
            card(bar, 1).toggleSwitchChecked = false
            main.modalDisconnectionWarningDialog.rejectCb()
            verify(cardSwitch.checked)
            verify(RecentAppsController.getAppEnabled(1))
            compare(RecentAppsController.callsTo("setAppEnabled").length, 0)
        }

        function test_refused_switch_on_opens_the_game_page() {
            RecentAppsController.recentApps = [app(4, { enabled: false, category: "Voice", name: "Talk" })]
            RecentAppsController.switchOnAllowed = false
            var bar = loadBar()
            var cardSwitch = findChild(card(bar, 4), "cardSwitch")
            mouseClick(cardSwitch)
            verify(!cardSwitch.checked)
            compare(pagesLoader.navigations.length, 1)
            var nav = pagesLoader.navigations[0]
            compare(nav.pageSource, "views/GamePage/GamePage.qml")
            compare(nav.pageName, "GamePage")
            compare(nav.data, { appId: 4, gameName: "Talk", gameIcon: "image://appicon/4", category: "Voice" })
        }

        function test_one_app_enabled_event_per_click_data() {
            return [
                { tag: "switching on", enabled: false },
                { tag: "switching off", enabled: true }
            ]
        }
        function test_one_app_enabled_event_per_click(data) {
            RecentAppsController.recentApps = [app(1, { enabled: data.enabled })]
            var bar = loadBar()
            var c = card(bar, 1)
            var toggles = 0
            c.toggleClicked.connect(() => toggles++)
            mouseClick(findChild(c, "cardSwitch"))
            compare(toggles, 1)
            var sent = events("app_enabled")
            compare(sent.length, 1)
            compare(sent[0][2], 1)
            compare(sent[0][3], { enabled: !data.enabled, page: "connections" })
            // The rebuilt card: a write equal to its record sends nothing, one that differs sends one.
            var rebuilt = card(bar, 1)
            var recorded = RecentAppsController.getAppEnabled(1)
            compare(rebuilt.toggleSwitchChecked, recorded)
            rebuilt.toggleSwitchChecked = recorded
            compare(events("app_enabled").length, 1)
            rebuilt.toggleSwitchChecked = !recorded
            compare(events("app_enabled").length, 2)
        }

        function test_disabled_switch_takes_no_clicks_data() {
            return [{ tag: "proxy stopped", proxy: false, internet: true },
                    { tag: "offline", proxy: true, internet: false }]
        }
        function test_disabled_switch_takes_no_clicks(data) {
            AppController.proxyRunning = data.proxy
            main.hasInternet = data.internet
            RecentAppsController.recentApps = [app(1, { enabled: false })]
            var bar = loadBar()
            var cardSwitch = findChild(card(bar, 1), "cardSwitch")
            verify(!cardSwitch.enabled)
            mouseClick(cardSwitch)
            verify(!cardSwitch.checked)
            compare(events("app_enabled").length, 0)
            compare(RecentAppsController.callsTo("setAppEnabled").length, 0)
        }

        function test_removal_waits_for_the_exit_animation() {
            RecentAppsController.recentApps = [app(1, { enabled: true }), app(2, { enabled: false })]
            var bar = loadBar()
            mouseClick(findChild(card(bar, 1), "closeMouseArea"))
            compare(RecentAppsController.callsTo("setAppEnabled")[0].slice(1), [1, false])
            var leaving = card(bar, 1)
            verify(leaving)
            compare(events("home_recentapp_deleteapp").length, 0)
            tryCompare(leaving, "opacity", 0, 400)
            compare(RecentAppsController.callsTo("removeApp").length, 0)
            tryVerify(() => RecentAppsController.callsTo("removeApp").length === 1, 500)
            compare(events("home_recentapp_deleteapp")[0][2], 1)
            compare(RecentAppsController.recentApps.map((a) => a.id), [2])
            compare(cards(bar).count, 1)
        }

        function test_removal_of_a_card_no_longer_shown_is_at_once() {
            // Switching off the seventh moves it behind seven other enabled applications.
            RecentAppsController.recentApps = apps(8, true)
            var bar = loadBar()
            mouseClick(findChild(card(bar, 7), "closeMouseArea"))
            compare(RecentAppsController.callsTo("removeApp").length, 1)
            compare(events("home_recentapp_deleteapp")[0][2], 7)
            verify(!card(bar, 7))
        }

        function test_removal_of_a_live_app_asks_first_data() {
            return [{ tag: "switched on", enabled: true }, { tag: "switched off", enabled: false }]
        }
        function test_removal_of_a_live_app_asks_first(data) {
            RecentAppsController.recentApps = [app(1, { enabled: data.enabled })]
            main.activeApps = ["App 1"]
            var bar = loadBar()
            mouseClick(findChild(card(bar, 1), "closeMouseArea"))
            var dialog = main.modalDisconnectionWarningDialog
            verify(dialog.active)
            compare(dialog.appName, "App 1")
            compare(dialog.rejectCb, null)
            compare(RecentAppsController.calls.length, 0)
            dialog.acceptCb()
            tryVerify(() => RecentAppsController.callsTo("removeApp").length === 1, 1000)
        }

        function test_route_mode_line_data() {
            return [
                { tag: "auto", selection: "auto", text: "Automatic" },
                { tag: "manual", selection: "manual", text: "Manual" },
                { tag: "community", selection: "community_server", text: "Community Server" },
                { tag: "none", selection: "", text: "" },
                { tag: "unknown", selection: "other", text: "" },
                { tag: "missing", selection: undefined, text: "" }
            ]
        }
        function test_route_mode_line(data) {
            RecentAppsController.recentApps = [app(1, { routeSelection: data.selection })]
            var bar = loadBar()
            compare(findChild(card(bar, 1), "routeMode").text, data.text)
        }

        function test_names_show_as_typed() {
            var name = "<b>Bold</b> &amp; <i>game</i>"
            RecentAppsController.recentApps = [app(1, { name: name })]
            var bar = loadBar()
            var nameText = findChild(card(bar, 1), "cardName")
            compare(nameText.textFormat, Text.PlainText)
            compare(nameText.text, name)
            compare(findChild(card(bar, 1), "iconTip").title, name)
            compare(findChild(card(bar, 1), "iconTip").titleFormat, Text.PlainText)
        }

        function test_long_name_takes_two_lines() {
            RecentAppsController.recentApps = [app(1, { name: "A very long application name that wraps onto more lines than two" })]
            var bar = loadBar()
            var nameText = findChild(card(bar, 1), "cardName")
            compare(nameText.lineCount, 2)
            verify(nameText.truncated)
        }

        function test_unavailable_server_badge() {
            RecentAppsController.recentApps = [app(1, { serverUnavailable: true }), app(2, {})]
            var bar = loadBar()
            var badge = findChild(card(bar, 1), "serverUnavailableBadge")
            verify(badge.active)
            compare(badge.width, 20)
            verify(!findChild(card(bar, 2), "serverUnavailableBadge").active)
            mouseMove(findChild(card(bar, 1), "externalMouseArea"), 150, 45)
            tryCompare(findChild(card(bar, 1), "serverUnavailableTip"), "visible", true)
        }

        function test_icon_and_name_open_the_game_page_data() {
            return [{ tag: "icon", area: "appIconMouseArea" }, { tag: "name", area: "externalMouseArea" }]
        }
        function test_icon_and_name_open_the_game_page(data) {
            RecentAppsController.recentApps = [app(3, { category: "Game" })]
            var bar = loadBar()
            mouseClick(findChild(card(bar, 3), data.area), 10, 10)
            compare(routesSpy.count, 1)
            compare(routesSpy.signalArguments[0][0], 3)
            compare(pagesLoader.navigations.length, 1)
            compare(pagesLoader.navigations[0].pageName, "GamePage")
            compare(pagesLoader.navigations[0].data.appId, 3)
            compare(pagesLoader.navigations[0].data.category, "Game")
        }

        function test_card_without_id() {
            RecentAppsController.recentApps = [{ name: "Nameless" }]
            var bar = loadBar()
            compare(cards(bar).itemAt(0).appId, 0)
            verify(!findChild(cards(bar).itemAt(0), "cardSwitch").checked)
        }

        function test_optimize_button_press_data() {
            return [{ tag: "tour running", tour: true, emitted: 0, navigations: 0 },
                    { tag: "tour not running", tour: false, emitted: 1, navigations: 1 }]
        }
        function test_optimize_button_press(data) {
            main.isTutorialRunning = data.tour
            var bar = loadBar()
            var order = []
            bar.optimizeClicked.connect(() => order.push("signal:" + pagesLoader.navigations.length))
            mouseClick(findChild(bar, "optimizeButton"))
            compare(optimizeSpy.count, data.emitted)
            compare(pagesLoader.navigations.length, data.navigations)
            if (data.navigations) {
                // The host's signal comes first, then the library opens.
                compare(order, ["signal:0"])
                compare(pagesLoader.navigations[0].pageSource, "views/GamesLibrary/GamesLibrary.qml")
                compare(pagesLoader.navigations[0].pageName, "GamesLibrary")
            }
        }

        function test_optimize_artwork_data() {
            return [
                { tag: "home", home: true, scale: 1, hover: false, image: "home.png" },
                { tag: "home hovered, small", home: true, scale: 0.75, hover: true, image: "home_hover.png" },
                { tag: "connections", home: false, scale: 1, hover: false, image: "connections.png" },
                { tag: "connections hovered", home: false, scale: 1, hover: true, image: "connections_hover.png" },
                { tag: "connections small", home: false, scale: 0.75, hover: false, image: "connections_min.png" },
                { tag: "connections small hovered", home: false, scale: 0.75, hover: true, image: "connections_hover_min.png" }
            ]
        }
        function test_optimize_artwork(data) {
            main.resizeAspectRatio = data.scale
            var bar = loadBar({ isHomePage: data.home })
            var button = findChild(bar, "optimizeButton")
            if (data.hover)
                mouseMove(button, 50, 40)
            tryCompare(button, "hovered", data.hover)
            verify(String(button.backgroundImage).endsWith("/images/communityServers/" + data.image))
            var artwork = findChild(button, "optimizeArtwork")
            tryCompare(artwork, "status", Image.Ready)
            compare(artwork.opacity, data.hover ? 0.9 : 1)
            compare(findChild(button, "optimizeCard").color, Qt.color(data.hover ? "#111317" : "#242933"))
        }

        function test_optimize_rim() {
            var bar = loadBar()
            var button = findChild(bar, "optimizeButton")
            var card = findChild(button, "optimizeCard")
            // One sweep in about 3 s, moving while the card shows.
            var rim = button.rimSteps
            verify(rim.running)
            compare(button.background.sweepMs, 3009)
            compare(card.width, button.width - 4)
            compare(card.height, 76)
            button.movingGradientAnimation = false
            verify(!rim.running)
            compare(card.width, button.width)
            compare(card.height, 80)
            // Hidden with the first recent application: the sweep stops.
            button.movingGradientAnimation = Qt.binding(() => button.visible)
            RecentAppsController.recentApps = [app(1, {})]
            verify(!button.visible)
            verify(!rim.running)
        }

        function test_exit_animation_timing() {
            RecentAppsController.recentApps = [app(1, {})]
            var bar = loadBar()
            var c = card(bar, 1)
            var finished = 0
            c.exitAnimationFinished.connect(() => finished++)
            c.runExitAnimation()
            tryCompare(c, "opacity", 0, 400)
            verify(c.scale > 0.97)
            tryVerify(() => c.scale < 0.95, 300)
            compare(finished, 0)
            // The bar removes the record once the scaling has ended.
            tryVerify(() => finished === 1, 400)
            compare(RecentAppsController.callsTo("removeApp").length, 1)
        }
    }
}
