import QtQuick
import QtTest
import QtQuick.Controls
import morvane

TestMain {
    id: main

    readonly property var controllerDefaults: ({
        appEnabled: false, enableApplyRoutes: false, diagramVisible: false, serverUnavailable: false,
        showEmptyState: false, communityServerId: 0, autoFsContinent: "", appSessionTime: "",
        supportsOverlay: false, overlayEnabled: false, automaticFs: true, routeText: "", fsName: "",
        continentSet: false, applyAnswer: true, proxifyLauncherAvailable: false,
        numTcpRoutesForUdp: 1, numUdpRoutesForUdp: 2, numTcpRoutesForTcp: 2, numUdpRoutesForTcp: 0,
        ipv6RoutesAvailable: false, downloadFromMorvaneCDNisAvailable: false, gameServers: []
    })

    TestCase {
        name: "GamePage"
        when: windowShown

        function init() {
            for (var key in main.controllerDefaults)
                GamePageController[key] = main.controllerDefaults[key]
            GamePageController.clear()
            AppController.clear()
            AppController.proxyRunning = true
            FpsBoostController.clear()
            FpsBoostController.disableWinPerfCounters = false
            SysMonController.enabled = false
            SysMonController.available = true
            main.resizeAspectRatio = 1
            main.height = 810
            main.hasInternet = true
            main.isTutorialRunning = false
            main.resetRouteSettings = false
            main.pendingFtueCompletionModalAfterApplySuccess = false
            main.shouldShowFtueCompletionModal = false
            main.finalServerId = 0
            main.overlay = false
            main.tutorialStarts = 0
            main.activeApps = []
            main.modalDisconnectionWarningDialog.active = false
            main.modalDisconnectionWarningDialog.acceptCb = null
            main.pagesLoader.navigations = []
            main.pagesLoader.backs = 0
        }
        function cleanup() { main.unload() }

        function page(props) {
            var p = main.load("qrc:/qt/qml/morvane/content/views/GamePage/GamePage.qml",
                              Object.assign({ appId: 7, gameName: "Counter-Strike 2", gameIcon: "", category: "fps" },
                                            props || {}))
            verify(p)
            waitForRendering(p)
            return p
        }
        function visibleItem(p, name) {
            var item = findChild(p, name)
            verify(item, name)
            return item.visible
        }
        function toastTexts() { return main.toasts.map(function (t) { return t.contentString }) }

        // The body: diagram, "Server unavailable", "No game route yet" or a blank panel.
        function test_body_data() {
            return [
                { tag: "diagram", d: true, u: false, e: false, on: false, diagram: true, panel: false, unavailable: false, noRoute: false },
                { tag: "unavailable over a diagram", d: true, u: true, e: false, on: true, diagram: false, panel: true, unavailable: true, noRoute: false },
                { tag: "unavailable and no route", d: false, u: true, e: false, on: false, diagram: false, panel: true, unavailable: true, noRoute: false },
                { tag: "no route", d: false, u: false, e: false, on: false, diagram: false, panel: true, unavailable: false, noRoute: true },
                { tag: "empty state only", d: false, u: false, e: true, on: true, diagram: false, panel: true, unavailable: false, noRoute: false },
                { tag: "nothing", d: false, u: false, e: false, on: true, diagram: false, panel: false, unavailable: false, noRoute: false }
            ]
        }
        function test_body(data) {
            GamePageController.diagramVisible = data.d
            GamePageController.serverUnavailable = data.u
            GamePageController.showEmptyState = data.e
            GamePageController.appEnabled = data.on
            var p = page()
            compare(visibleItem(p, "diagram"), data.diagram)
            compare(visibleItem(p, "emptyRectangle"), data.panel)
            compare(findChild(p, "emptyStateServerUnavailable").visible, data.unavailable)
            compare(findChild(p, "emptyStateNoRouteSelected").visible, data.noRoute)
            var diagram = findChild(p, "diagram")
            var expected = data.d ? diagram.height : findChild(p, "emptyRectangle").height
            tryCompare(findChild(p, "mainlyRect"), "height", expected)
            // The route diagram's own panel, showing the page's game.
            compare([diagram.appId, diagram.gameName], [7, "Counter-Strike 2"])
            if (data.diagram)
                verify(diagram.height > 0)
        }

        function test_panel_height_follows_scale() {
            var p = page()
            var panel = findChild(p, "emptyRectangle")
            compare(panel.height, 402)
            main.resizeAspectRatio = 0.75
            compare(panel.height, 402 * 0.535)
        }

        function test_offline_hides_header_and_body() {
            var p = page()
            main.hasInternet = false
            verify(findChild(p, "offlineLoader").visible)
            verify(!findChild(p, "headerCard").visible)
            verify(!findChild(p, "mainlyRect").visible)
            main.hasInternet = true
            verify(!findChild(p, "offlineLoader").visible)
            verify(findChild(p, "headerCard").visible)
        }

        function test_empty_state_links() {
            GamePageController.serverUnavailable = true
            var p = page()
            findChild(p, "emptyStateServerUnavailable").linkActivatedAction()
            compare(main.pagesLoader.navigations.length, 1)
            compare(main.pagesLoader.navigations[0].pageName, "RegionSelection")
            compare(main.pagesLoader.navigations[0].data, { appId: 7, gameName: "Counter-Strike 2", category: "fps" })
            findChild(p, "emptyStateNoRouteSelected").linkActivatedAction()
            compare(main.tutorialStarts, 1)
        }

        // Route bar: label, badge and warning by the route choice.
        function test_route_bar_data() {
            return [
                { tag: "none", text: "", auto: false, cs: 0, d: false, u: false, label: "Choose a region or server", badge: "" },
                { tag: "automatic region", text: "Europe West", auto: true, cs: 0, d: true, u: false, label: "Europe West", badge: "Automatic" },
                { tag: "automatic without diagram", text: "Europe", auto: true, cs: 0, d: false, u: false, label: "Europe", badge: "" },
                { tag: "community", text: "Frag <b>House</b>", auto: true, cs: 42, d: true, u: false, label: "Frag <b>House</b>", badge: "Community" },
                { tag: "fixed server", text: "Frankfurt #1", auto: false, cs: 0, d: true, u: false, label: "Frankfurt #1", badge: "" },
                { tag: "fixed server unavailable", text: "Frankfurt #1", auto: false, cs: 0, d: true, u: true, label: "Frankfurt #1", badge: "" }
            ]
        }
        function test_route_bar(data) {
            GamePageController.routeText = data.text
            GamePageController.automaticFs = data.auto
            GamePageController.communityServerId = data.cs
            GamePageController.diagramVisible = data.d
            GamePageController.serverUnavailable = data.u
            var p = page()
            var label = findChild(p, "routesConfigLabelText")
            compare(label.text, data.label)
            compare(label.textFormat, Text.PlainText)
            compare(findChild(p, "automaticRectangleLabel").visible, data.badge !== "")
            if (data.badge !== "")
                compare(findChild(p, "automaticLabel").text, data.badge)
            compare(findChild(p, "serverUnavailableImage").visible, data.u)
            compare(findChild(p, "optimizeroutesButton").enabled, data.d && !data.u)
        }

        function test_route_button_navigates_and_tells_the_tour() {
            var p = page()
            var events = []
            p.ftueEvent.connect(function (e) { events.push(e.type) })
            main.isTutorialRunning = true
            mouseClick(findChild(p, "step2"))
            compare(events, ["routeSelectionClicked"])
            compare(main.pagesLoader.navigations[0].data,
                    { appId: 7, gameName: "Counter-Strike 2", gameIcon: "", category: "fps" })
        }

        // Apply routes, by the proxy's state, the controller's answer and the route kind.
        function test_apply_data() {
            return [
                { tag: "automatic worldwide", proxy: true, answer: true, auto: true, continent: "",
                  event: ["gamepage_autoroutes_applied", 7, { continent: "World" }] },
                { tag: "automatic continent", proxy: true, answer: true, auto: true, continent: "EU",
                  event: ["gamepage_autoroutes_applied", 7, { continent: "EU" }] },
                { tag: "fixed server", proxy: true, answer: true, auto: false, continent: "",
                  event: ["gamepage_manualroutes_applied", 7, { fs_id: 1201, fs_name: "Frankfurt #1" }] },
                { tag: "refused by the controller", proxy: true, answer: false, auto: false, continent: "" },
                { tag: "proxy stopped", proxy: false, answer: true, auto: true, continent: "" }
            ]
        }
        function test_apply(data) {
            AppController.proxyRunning = data.proxy
            GamePageController.applyAnswer = data.answer
            GamePageController.automaticFs = data.auto
            GamePageController.autoFsContinent = data.continent
            GamePageController.fsName = "Frankfurt #1"
            GamePageController.enableApplyRoutes = true
            GamePageController.continentSet = true
            main.finalServerId = 1201
            main.resetRouteSettings = true
            var p = page()
            mouseClick(findChild(p, "applyRoutesButton"))
            var tracked = AppController.callsTo("trackApp")
            if (!data.proxy) {
                var loader = findChild(p, "modalProxyDisabled")
                verify(loader.active)
                compare(GamePageController.callsTo("applyRoutes").length, 0)
                verify(main.resetRouteSettings)
                compare(main.pagesLoader.navigations.length, 0)
                compare(tracked.length, 0)
                compare(main.toasts.length, 0)
                // The shared proxy-disabled dialog over the dimmed window: its confirmation
                // starts the proxy, applies and moves on, and the dialog goes.
                tryVerify(function () { return loader.item.opened && main.overlay })
                mouseClick(findChild(loader.item, "proxyDisabledConfirm"))
                compare(AppController.callsTo("startProxy").length, 1)
                compare(GamePageController.callsTo("applyRoutes").length, 1)
                compare(main.pagesLoader.navigations[0].pageName, "ConnectionPage")
                tryVerify(function () { return !loader.active && !main.overlay })
                return
            }
            compare(GamePageController.callsTo("applyRoutes").length, 1)
            if (!data.answer) {
                // Nothing applied: the page stays with the choice still marked unapplied.
                compare(main.pagesLoader.navigations.length, 0)
                verify(main.resetRouteSettings)
                verify(GamePageController.continentSet)
                compare(tracked.length, 0)
                compare(main.toasts.length, 1)
                compare(main.toasts[0].severity, "error")
                return
            }
            verify(!main.resetRouteSettings)
            verify(!GamePageController.continentSet)
            compare(main.pagesLoader.navigations[0].pageName, "ConnectionPage")
            compare(toastTexts(), ["Routes applied successfully!"])
            compare(tracked.length, 1)
            compare(tracked[0].slice(1), data.event)
        }

        function test_apply_during_tour_data() {
            return [
                { tag: "tour ends on the click, proxy running", ends: true, proxy: true },
                { tag: "tour ends on the click, proxy stopped", ends: true, proxy: false },
                { tag: "tour at another step", ends: false, proxy: true }
            ]
        }
        function test_apply_during_tour(data) {
            AppController.proxyRunning = data.proxy
            main.isTutorialRunning = true
            var p = page()
            p.ftueEvent.connect(function (e) { if (data.ends && e.type === "applyRoutesClicked") main.isTutorialRunning = false })
            verify(findChild(p, "applyRoutesButton").enabled)
            mouseClick(findChild(p, "applyRoutesButton"))
            if (!data.ends) {
                compare(GamePageController.callsTo("applyRoutes").length, 0)
                compare(main.pagesLoader.navigations.length, 0)
                return
            }
            if (!data.proxy) {
                verify(main.pendingFtueCompletionModalAfterApplySuccess)
                verify(findChild(p, "modalProxyDisabled").active)
                return
            }
            verify(main.shouldShowFtueCompletionModal)
            compare(main.toasts.length, 0)
            compare(main.pagesLoader.navigations[0].pageName, "ConnectionPage")
        }

        function test_reset_settings() {
            GamePageController.appEnabled = true
            GamePageController.overlayEnabled = true
            GamePageController.supportsOverlay = true
            main.resetRouteSettings = true
            var p = page({ communityServerId: 42 })
            findChild(p, "modalConfirmation").rightButtonClicked()
            compare(GamePageController.callsTo("resetSettings").length, 1)
            // The fsInfoLoaded the reset caused preselects nothing.
            compare(GamePageController.communityServerId, 0)
            verify(!main.resetRouteSettings)
            compare(GamePageController.callsTo("toggleApp")[0][1], false)
            verify(!p.showDisableButton)
            GamePageController.appEnabled = true
            verify(!p.showDisableButton, "stays off for the page's life")
            verify(!findChild(p, "overlayToggleSwitch").checked)
            verify(!GamePageController.overlayEnabled)
            compare(toastTexts(), ["Settings reset sucessfully."])
            compare(AppController.callsTo("trackApp")[0].slice(1, 3), ["gamepage_resetconfig_click", 7])
            verify(findChild(p, "emptyStateNoRouteSelected").visible)
        }

        function test_back_arrow() {
            var p = page()
            p.backButtonClicked()
            compare(main.pagesLoader.backs, 1)
            main.resetRouteSettings = true
            GamePageController.continentSet = true
            p.backButtonClicked()
            var loader = findChild(p, "dialogConfirmation")
            verify(loader.active)
            compare(main.pagesLoader.backs, 1)
            loader.item.rightButtonSetRoutesClicked()
            compare(main.pagesLoader.backs, 2)
            verify(!main.resetRouteSettings)
            verify(!GamePageController.continentSet)
        }

        function test_community_preselection_data() {
            return [
                { tag: "another server held", page: 42, held: 7, result: 42, unapplied: true },
                { tag: "same server held", page: 42, held: 42, result: 42, unapplied: false },
                { tag: "no preselection", page: 0, held: 7, result: 7, unapplied: false }
            ]
        }
        function test_community_preselection(data) {
            GamePageController.communityServerId = data.held
            page({ communityServerId: data.page })
            GamePageController.fsInfoLoaded()
            compare(GamePageController.communityServerId, data.result)
            compare(main.resetRouteSettings, data.unapplied)
            // Once only: a later load keeps what the user picked since.
            GamePageController.communityServerId = 5
            main.resetRouteSettings = false
            GamePageController.fsInfoLoaded()
            compare(GamePageController.communityServerId, 5)
        }

        function test_reoptimize_data() {
            return [
                { tag: "success", success: true, severity: "success", text: "Successfully optimized routes." },
                { tag: "failure", success: false, severity: "error", text: "Routes could not be optimized." }
            ]
        }
        function test_reoptimize(data) {
            GamePageController.diagramVisible = true
            var p = page()
            NetworkMapController.networkMapCompleted(true)
            compare(main.toasts.length, 0, "a run nobody asked for shows nothing")
            findChild(p, "dialogOptimize").rightButtonClicked()
            compare(GamePageController.callsTo("optimizeRoutes").length, 1)
            NetworkMapController.networkMapCompleted(data.success)
            compare(main.toasts.length, 1)
            compare(main.toasts[0].severity, data.severity)
            compare(main.toasts[0].contentString, data.text)
            verify(!p.isOptimizeRoutesNetworkMap)
        }

        // Overlay switch: what a flip writes and whether the confirmation opens.
        function test_overlay_switch_data() {
            return [
                { tag: "on with monitoring", monitoring: true, to: true, written: true, dialog: false },
                { tag: "on without monitoring", monitoring: false, to: true, written: false, dialog: true },
                { tag: "off", monitoring: false, to: false, written: false, dialog: false }
            ]
        }
        function test_overlay_switch(data) {
            GamePageController.supportsOverlay = true
            GamePageController.overlayEnabled = !data.to
            SysMonController.enabled = data.monitoring
            var p = page()
            var sw = findChild(p, "overlayToggleSwitch")
            tryCompare(sw, "checked", !data.to)
            sw.checked = data.to
            sw.change("", data.to)
            compare(AppController.callsTo("track")[0].slice(1), ["TL_overlay_click", { enabled: data.to }])
            compare(GamePageController.overlayEnabled, data.written)
            compare(findChild(p, "modalOverlayConfirm").active, data.dialog)
            if (data.dialog)
                verify(!sw.checked)
        }

        function test_overlay_confirmation_data() {
            return [
                { tag: "counters on: restart", counters: true, restarts: 1, toasts: [] },
                { tag: "counters off: toast", counters: false, restarts: 0, toasts: ["Overlay enabled!"] }
            ]
        }
        function test_overlay_confirmation(data) {
            GamePageController.supportsOverlay = true
            FpsBoostController.disableWinPerfCounters = data.counters
            var p = page()
            var loader = findChild(p, "modalOverlayConfirm")
            loader.active = true
            tryVerify(function () { return loader.item && loader.item.opened })
            compare(loader.item.buttonRightText, data.counters ? "Restart PC to apply changes" : "Apply changes")
            loader.item.rightButtonClicked()
            verify(SysMonController.enabled)
            verify(!FpsBoostController.disableWinPerfCounters)
            compare(FpsBoostController.callsTo("restartComputer").length, data.restarts)
            compare(toastTexts(), data.toasts)
            verify(GamePageController.overlayEnabled)
            verify(findChild(p, "overlayToggleSwitch").checked)
            verify(!loader.active)
            verify(!main.overlay)
        }

        // Power button: by live connections and the server's state.
        function test_power_button_data() {
            return [
                { tag: "no live connections", active: false, unavailable: false, offAt: "click" },
                { tag: "live connections", active: true, unavailable: false, offAt: "confirm" },
                { tag: "server unavailable", active: false, unavailable: true, offAt: "never" }
            ]
        }
        function test_power_button(data) {
            GamePageController.appEnabled = true
            GamePageController.serverUnavailable = data.unavailable
            if (data.active)
                main.activeApps = ["Counter-Strike 2"]
            var p = page()
            verify(findChild(p, "backgroundDisableRectangle").visible)
            mouseClick(findChild(p, "disableButtonMouseArea"))
            var dialog = main.modalDisconnectionWarningDialog
            compare(dialog.active, data.offAt === "confirm")
            if (data.offAt === "confirm") {
                compare(dialog.appName, "Counter-Strike 2")
                verify(GamePageController.appEnabled)
                dialog.acceptCb()
            }
            compare(GamePageController.appEnabled, data.offAt === "never")
            compare(findChild(p, "backgroundDisableRectangle").visible, data.offAt === "never")
            compare(toastTexts(), data.offAt === "never" ? [] : ["Routes disabled successfully."])
        }

        function test_timer_text_data() {
            return [
                { tag: "session", session: "05:09", unavailable: false, text: "05:09", shown: true },
                { tag: "paused", session: "", unavailable: true, text: "Paused", shown: true },
                { tag: "none", session: "", unavailable: false, text: "", shown: false }
            ]
        }
        function test_timer_text(data) {
            GamePageController.appSessionTime = data.session
            GamePageController.serverUnavailable = data.unavailable
            GamePageController.appEnabled = true
            var p = page()
            compare(findChild(p, "timerButton").visible, data.shown)
            compare(findChild(p, "textTimer").text, data.text)
            compare(findChild(p, "squareLeftCorners").visible, data.shown)
        }

        // Route counts: a section holds four at most; the sibling gives way and both are written.
        function test_route_count_cap_data() {
            return [
                { tag: "udp section over four", selector: "tcpRoutesForUdp", from: { numTcpRoutesForUdp: 1, numUdpRoutesForUdp: 3 },
                  steps: 1, expect: { numTcpRoutesForUdp: 2, numUdpRoutesForUdp: 2 } },
                { tag: "tcp section over four", selector: "udpRoutesForTcp", from: { numTcpRoutesForTcp: 4, numUdpRoutesForTcp: 0 },
                  steps: 1, expect: { numTcpRoutesForTcp: 3, numUdpRoutesForTcp: 1 } },
                { tag: "at the maximum", selector: "tcpRoutesForUdp", from: { numTcpRoutesForUdp: 3, numUdpRoutesForUdp: 1 },
                  steps: 1, expect: { numTcpRoutesForUdp: 3, numUdpRoutesForUdp: 1 } }
            ]
        }
        function test_route_count_cap(data) {
            for (const key in data.from)
                GamePageController[key] = data.from[key]
            var p = page()
            var popup = findChild(p, "popupAdvConfigs")
            popup.open()
            tryCompare(popup, "opened", true)
            var selector = findChild(popup.contentItem, data.selector)
            for (var i = 0; i < data.steps; ++i)
                selector.stepUp()
            for (const key in data.expect)
                compare(GamePageController[key], data.expect[key], key)
        }

        function test_single_route_warning() {
            GamePageController.numTcpRoutesForUdp = 0
            GamePageController.numUdpRoutesForUdp = 1
            var p = page()
            var popup = findChild(p, "popupAdvConfigs")
            popup.open()
            tryCompare(popup, "opened", true)
            verify(findChild(popup.contentItem, "rectangleWarningOneUDPRoute").visible)
            verify(!findChild(popup.contentItem, "rectangleWarningOneTCPRoute").visible)
            GamePageController.supportsUdp = false
            verify(!findChild(popup.contentItem, "comboboxesUDP").visible)
            verify(!findChild(popup.contentItem, "rectangleWarningOneUDPRoute").visible)
            GamePageController.supportsUdp = true
        }

        // Both sections at a single route in the compact window: the pop-up stays inside the window
        // and under its button, and what does not fit scrolls into view.
        function test_popup_fits_the_window() {
            main.resizeAspectRatio = 0.75
            main.height = 1080 * 9 / 16
            GamePageController.numTcpRoutesForUdp = 0
            GamePageController.numUdpRoutesForUdp = 1
            GamePageController.numTcpRoutesForTcp = 1
            GamePageController.numUdpRoutesForTcp = 0
            GamePageController.ipv6RoutesAvailable = true
            GamePageController.downloadFromMorvaneCDNisAvailable = true
            GamePageController.gameServers = ["Valve Frankfurt", "Valve Vienna"]
            var p = page()
            var popup = findChild(p, "popupAdvConfigs")
            popup.open()
            tryCompare(popup, "opened", true)
            waitForRendering(p)
            var warning = findChild(popup.contentItem, "rectangleWarningOneTCPRoute")
            verify(warning.visible)
            var button = findChild(p, "mouseAreaAdvConfig")
            var top = popup.background.mapToItem(main, 0, 0).y
            var bottom = popup.background.mapToItem(main, 0, popup.height).y
            verify(top >= button.mapToItem(main, 0, button.height).y, "top " + top + " over the button")
            verify(bottom <= main.height, "bottom " + bottom + " below " + main.height)
            var rows = findChild(popup.contentItem, "advancedSettingsFlickable")
            verify(rows.interactive, "the rows scroll")
            rows.contentY = rows.contentHeight - rows.height
            waitForRendering(p)
            var warningBottom = warning.mapToItem(main, 0, warning.height).y
            verify(warningBottom <= bottom + 1, "the last warning scrolls into view")
        }

        // In the compact window a warning that comes or goes changes the pop-up's height, never its
        // place: the selector under the pointer stays under it.
        function test_popup_keeps_its_place_as_warnings_come_and_go() {
            main.resizeAspectRatio = 0.75
            main.height = 1080 * 9 / 16
            GamePageController.numTcpRoutesForUdp = 1
            GamePageController.numUdpRoutesForUdp = 1
            GamePageController.numTcpRoutesForTcp = 1
            GamePageController.numUdpRoutesForTcp = 1
            GamePageController.gameServers = ["Valve Frankfurt", "Valve Vienna"]
            var p = page()
            var popup = findChild(p, "popupAdvConfigs")
            popup.open()
            tryCompare(popup, "opened", true)
            waitForRendering(p)
            var selector = findChild(popup.contentItem, "udpRoutesForUdp")
            var at = selector.mapToItem(main, 0, 0).y
            for (var counts of [[0, 1], [0, 0], [1, 0], [1, 1]]) {
                GamePageController.numUdpRoutesForUdp = counts[0]
                GamePageController.numUdpRoutesForTcp = counts[1]
                waitForRendering(p)
                compare(selector.mapToItem(main, 0, 0).y, at, "counts " + counts)
                verify(popup.background.mapToItem(main, 0, popup.height).y <= main.height)
                verify(popup.background.mapToItem(main, 0, 0).y
                       >= findChild(p, "mouseAreaAdvConfig").mapToItem(main, 0, 0).y + findChild(p, "mouseAreaAdvConfig").height)
            }
        }

        // After "Reset settings" the selectors show the controller's counts and write nothing back,
        // also where a reset count and what the sibling still shows add up to more than four.
        function test_reset_reloads_selectors_without_writes() {
            GamePageController.numTcpRoutesForUdp = 1
            GamePageController.numUdpRoutesForUdp = 3
            var p = page()
            var popup = findChild(p, "popupAdvConfigs")
            var tcp = findChild(popup.contentItem, "tcpRoutesForUdp")
            var udp = findChild(popup.contentItem, "udpRoutesForUdp")
            udp.stepDown()
            tcp.stepUp()
            tcp.stepUp()
            compare([tcp.countRoutes, udp.countRoutes], [3, 1])
            compare([GamePageController.numTcpRoutesForUdp, GamePageController.numUdpRoutesForUdp], [3, 1])
            // The defaults the reset brings back.
            GamePageController.numTcpRoutesForUdp = 1
            GamePageController.numUdpRoutesForUdp = 2
            findChild(p, "modalConfirmation").rightButtonClicked()
            compare([tcp.countRoutes, udp.countRoutes], [1, 2])
            compare([GamePageController.numTcpRoutesForUdp, GamePageController.numUdpRoutesForUdp], [1, 2])
        }

        function test_apply_tooltip_only_while_disabled() {
            var p = page()
            var button = findChild(p, "step6")
            mouseMove(button, 10, 10)
            tryCompare(findChild(p, "applyRoutesToolTip"), "visible", true)
            GamePageController.enableApplyRoutes = true
            tryCompare(findChild(p, "applyRoutesToolTip"), "visible", false)
        }
    }
}
