import QtQuick
import QtTest
import morvane

// The General Settings page over the real settings controller (SettingsProbe reads back what
// it stored): the lines, the choices, the reset, the shortcut, the NDIS driver and the network
// reset, with the fakes of the other controllers.
TestMain {
    id: main

    width: 1440
    height: 900

    TestCase {
        name: "GeneralSettingsPage"
        when: windowShown

        readonly property string file: "qrc:/qt/qml/morvane/content/views/GeneralSettings/GeneralSettings.qml"

        function init() {
            AppController.clear()
            AppController.applicationLanguage = "en_US"
            AppController.unloadableLanguages = []
            main.overlay = false
            main.resizeAspectRatio = 1
            main.profileSends = 0
        }
        function cleanup() { main.unload() }

        function open(props) {
            var page = main.load(file, props)
            verify(page)
            waitForRendering(page)
            wait(20)  // the lines settle on the first pass of the event loop
            return page
        }
        function clickOn(item) { mouseClick(item, item.width / 2, item.height / 2) }
        function tracked(name) {
            return AppController.callsTo("track").filter(function (c) { return c[1] === name })
        }
        function lastToast() { return main.toasts[main.toasts.length - 1] }
        function pick(box, id) {
            for (var i = 0; i < box.model.length; ++i) {
                if (box.model[i][box.valueRole] === id) {
                    box.currentIndex = i
                    box.activated(i)
                    return
                }
            }
            fail("no entry " + id)
        }
        function modal(loaderName, page) {
            var loader = findChild(page, loaderName)
            tryVerify(function () { return loader.item && loader.item.opened })
            return loader.item
        }
        function rightButton(dialog) { return findChild(dialog, "modalRightButton") }
        function leftButton(dialog) { return findChild(dialog, "modalLeftButton") }

        // Building the page records nothing and writes nothing back; a click writes the opposite
        // once and records the line's event with the new value.
        function test_config_line_data() {
            return [
                { tag: "startAutomatically", key: "startAutomatically", event: "settings_auto_startup", profile: 1 },
                { tag: "minimizeMorvane", key: "minimizeMorvane", event: "settings_minimize_to_tray",
                  table: "general__integer", name: "minimize_on_close" },
                { tag: "displayNotification", key: "displayNotification", event: "settings_alert_connection_start",
                  table: "general__integer", name: "display_notifications" },
                { tag: "serverUnavailableAlerts", key: "serverUnavailableAlerts",
                  event: "settings_alert_server_unavailable", table: "general__integer", name: "server_unavailable_alerts" },
                { tag: "realTimeOptimization", key: "realTimeOptimization", event: "settings_realtime_optimization",
                  table: "routes__integer", name: "realtime_optimization" },
                { tag: "smartOptimization", key: "smartOptimization", event: "settings_smart_optimization",
                  table: "routes__integer", name: "smart_optimization2" },
                { tag: "allowDualRoutes", key: "allowDualRoutes", event: "settings_dual_routes",
                  table: "routes__integer", name: "dual_bridge", toast: true }
            ]
        }
        function test_config_line(data) {
            var protocolBefore = SettingsProbe.stored("routes__text", "upper_ping_protocols")
            var page = open()
            compare(AppController.callsTo("track").length, 0)
            compare(SettingsProbe.stored("routes__text", "upper_ping_protocols"), protocolBefore)
            var before = GeneralSettingsController[data.key]
            var toasts = main.toasts.length
            clickOn(findChild(page, "configSwitch_" + data.key))
            tryCompare(GeneralSettingsController, data.key, !before)
            tryCompare(findChild(page, "configSwitch_" + data.key), "checked", !before)
            compare(tracked(data.event).length, 1)
            compare(tracked(data.event)[0][2], { status: before ? "off" : "on" })
            compare(AppController.callsTo("track").length, 1)
            if (data.table)
                compare(Number(SettingsProbe.stored(data.table, data.name)), before ? 0 : 1)
            compare(main.profileSends, data.profile || 0)
            if (data.toast)
                compare(lastToast().contentString, before ? "Use dual routes disabled!" : "Use dual routes enabled!")
            else
                compare(main.toasts.length, toasts)
            // Back as it was, for the next case.
            GeneralSettingsController[data.key] = before
        }

        // Without permission the switch is off and disabled, whatever the value.
        function test_config_line_without_permission() {
            GeneralSettingsController.smartOptimization = true
            var line = main.load("qrc:/qt/qml/morvane/content/views/GeneralSettings/Morvane_ConfigLine.qml",
                                 { key: "smartOptimization", isToggle: true, checkPermission: false, title: "Smart" })
            waitForRendering(line)
            var toggle = findChild(line, "configSwitch_smartOptimization")
            verify(!toggle.enabled)
            verify(!toggle.checked)
            clickOn(toggle)
            wait(50)
            verify(GeneralSettingsController.smartOptimization)
            compare(AppController.callsTo("track").length, 0)
        }

        // A wrapped right-to-left title keeps its lines on the edge every unwrapped title starts
        // at, beside the switch: not the first line there and the rest against the info mark.
        function test_wrapped_rtl_title_keeps_one_edge() {
            // Made outside the page's loader, which would stretch it to the window's width.
            var line = createTemporaryObject(
                        Qt.createComponent("qrc:/qt/qml/morvane/content/views/GeneralSettings/Morvane_ConfigLine.qml"),
                        main, { key: "serverUnavailableAlerts", isToggle: true, checkPermission: true,
                                   title: "\u062a\u0644\u0642\u064a \u062a\u0646\u0628\u064a\u0647\u0627\u062a "
                                          + "\u0639\u062f\u0645 \u062a\u0648\u0641\u0631 \u0627\u0644\u062e\u0627\u062f\u0645 "
                                          + "\u0639\u0646\u062f \u0627\u0644\u0627\u062a\u0635\u0627\u0644",
                                   width: 230 })
            verify(line)
            waitForRendering(line)
            var title = findChild(line, "configTitle")
            tryVerify(function () { return title.lineCount > 1 }, 2000, "the title wraps")
            // Text's natural alignment would set a right-to-left title's lines against its far side.
            compare(title.effectiveHorizontalAlignment, Text.AlignLeft)
        }

        // The choices store their codes; the accuracy announces itself with its label in lower case.
        function test_choices_data() {
            return [
                { tag: "accuracy low", box: "accuracyComboBox", id: "low", table: "routes__integer",
                  name: "optimization_accuracy", stored: 0, event: "settings_optimization_accuracy",
                  props: { level: "Low" }, toast: "Optimization accuracy level set as low" },
                { tag: "accuracy medium", box: "accuracyComboBox", id: "medium", table: "routes__integer",
                  name: "optimization_accuracy", stored: 50, event: "settings_optimization_accuracy",
                  props: { level: "Medium" }, toast: "Optimization accuracy level set as medium" },
                { tag: "protocol icmp", box: "protocolComboBox", id: "icmp", stored: "icmp", code: 1,
                  table: "routes__text", name: "upper_ping_protocols", event: "settings_route_analysis_protocol",
                  props: { protocol: "ICMP" } },
                { tag: "protocol tcp", box: "protocolComboBox", id: "tcp", stored: "tcp", code: 2,
                  table: "routes__text", name: "upper_ping_protocols", event: "settings_route_analysis_protocol",
                  props: { protocol: "TCP" } },
                { tag: "protocol udp", box: "protocolComboBox", id: "udp", stored: "udp", code: 3,
                  table: "routes__text", name: "upper_ping_protocols", event: "settings_route_analysis_protocol",
                  props: { protocol: "UDP" } },
                { tag: "protocol udp/tcp", box: "protocolComboBox", id: "tcp_udp", stored: "tcp_udp", code: 4,
                  table: "routes__text", name: "upper_ping_protocols", event: "settings_route_analysis_protocol",
                  props: { protocol: "UDP/TCP" } },
                { tag: "ip v4", box: "ipVersionComboBox", id: "ipv4", stored: "ipv4", lowerCode: 1,
                  table: "routes__text", name: "lower_ping_protocols", event: "settings_route_analysis_ip_version",
                  props: { ip_version: "IPv4" } },
                { tag: "ip v4 and v6", box: "ipVersionComboBox", id: "ipv4_and_ipv6", stored: "ipv4_and_ipv6",
                  lowerCode: 2, table: "routes__text", name: "lower_ping_protocols",
                  event: "settings_route_analysis_ip_version", props: { ip_version: "IPv4/IPv6" } }
            ]
        }
        function test_choices(data) {
            GeneralSettingsController.accuracyInRoute = "high"
            GeneralSettingsController.upperProtocolForRoutes = "auto"
            GeneralSettingsController.lowerProtocolForRoutes = "auto"
            var page = open()
            compare(AppController.callsTo("track").length, 0)
            pick(findChild(page, data.box), data.id)
            compare(SettingsProbe.stored(data.table, data.name), data.stored)
            if (data.code !== undefined)
                compare(SettingsProbe.upperProtocolCode(), data.code)
            if (data.lowerCode !== undefined)
                compare(SettingsProbe.lowerProtocolCode(), data.lowerCode)
            compare(tracked(data.event).length, 1)
            compare(tracked(data.event)[0][2], data.props)
            if (data.toast) {
                compare(lastToast().contentString, data.toast)
                compare(lastToast().auxMessage, "Configuration successfully changed.")
            }
            // The entry already shown writes and records nothing again.
            pick(findChild(page, data.box), data.id)
            compare(tracked(data.event).length, 1)
        }

        // "Yes, reset" puts the page's settings back; language, window size and key stay.
        function test_reset_to_default() {
            GeneralSettingsController.minimizeMorvane = false
            GeneralSettingsController.realTimeOptimization = true
            GeneralSettingsController.displayNotification = true
            GeneralSettingsController.accuracyInRoute = "low"
            GeneralSettingsController.upperProtocolForRoutes = "tcp"
            GeneralSettingsController.hotkeyToStopAllConnections = 0x0C00004B
            SysMonController.enabled = true
            AppController.applicationWindowSize = 1
            var page = open()
            clickOn(findChild(page, "resetToDefautsButton"))
            var dialog = modal("modalRestoreDefaultSettings", page)
            verify(main.overlay)
            clickOn(rightButton(dialog))
            tryVerify(function () { return !findChild(page, "modalRestoreDefaultSettings").active })
            verify(!main.overlay)
            tryCompare(GeneralSettingsController, "startAutomatically", true)
            compare(Number(SettingsProbe.stored("general__integer", "minimize_on_close")), 1)
            compare(Number(SettingsProbe.stored("routes__integer", "realtime_optimization")), 0)
            compare(Number(SettingsProbe.stored("general__integer", "display_notifications")), 0)
            compare(Number(SettingsProbe.stored("routes__integer", "optimization_accuracy")), 100)
            compare(SettingsProbe.stored("routes__text", "upper_ping_protocols"), "auto")
            verify(!SysMonController.enabled)
            verify(!GeneralSettingsController.hotkeyToStop)
            compare(GeneralSettingsController.hotkeyToStopAllConnections, 0x0C00004B)
            compare(AppController.applicationLanguage, "en_US")
            compare(AppController.applicationWindowSize, 1)
            compare(tracked("settings_reset_default").length, 1)
            compare(tracked("settings_optimization_accuracy")[0][2], { level: "High" })
            // The lines whose value changed record it as a click would; the others stay silent.
            tryCompare(tracked("settings_minimize_to_tray"), "length", 1)
            compare(tracked("settings_minimize_to_tray")[0][2], { status: "on" })
            compare(tracked("settings_realtime_optimization")[0][2], { status: "off" })
            compare(tracked("settings_alert_connection_start")[0][2], { status: "off" })
            compare(tracked("settings_smart_optimization").length, 0)
            compare(lastToast().contentString, "Settings reset!")
            GeneralSettingsController.hotkeyToStopAllConnections = 0x06000051
        }

        // The combination's name, and what a released key makes of it.
        function test_hotkey_name_data() {
            return [
                { tag: "default", value: 0x06000051, name: "SHIFT+CTRL+Q" },
                { tag: "ctrl alt k", value: 0x0C00004B, name: "CTRL+ALT+K" },
                { tag: "ctrl f12", value: 0x04000000 | Qt.Key_F12, name: "CTRL+F12" },
                { tag: "every modifier f10", value: 0x1E000000 | Qt.Key_F10, name: "SHIFT+CTRL+ALT+WIN+F10" },
                { tag: "f35", value: Qt.Key_F35, name: "F35" },
                { tag: "space", value: Qt.Key_Space, name: " " }
            ]
        }
        function test_hotkey_name(data) {
            var page = open()
            compare(findChild(page, "hotkeyRow").hotkeyName(data.value), data.name)
        }
        function test_hotkey_capture_data() {
            return [
                { tag: "ctrl alt k", key: Qt.Key_K, modifiers: Qt.ControlModifier | Qt.AltModifier,
                  stored: 0x0C00004B, name: "CTRL+ALT+K" },
                { tag: "f5", key: Qt.Key_F5, modifiers: Qt.NoModifier, stored: Qt.Key_F5, name: "F5" },
                { tag: "digit", key: Qt.Key_7, modifiers: Qt.ShiftModifier, stored: 0x02000037, name: "SHIFT+7" },
                { tag: "control alone", key: Qt.Key_Control, modifiers: Qt.ControlModifier },
                { tag: "escape", key: Qt.Key_Escape, modifiers: Qt.NoModifier },
                { tag: "arrow", key: Qt.Key_Left, modifiers: Qt.NoModifier }
            ]
        }
        function test_hotkey_capture(data) {
            GeneralSettingsController.hotkeyToStop = true
            GeneralSettingsController.hotkeyToStopAllConnections = 0x06000051
            var page = open()
            var field = findChild(page, "hotkeyTextField")
            tryVerify(function () { return field.enabled })
            field.forceActiveFocus()
            keyClick(data.key, data.modifiers)
            compare(GeneralSettingsController.hotkeyToStopAllConnections, data.stored || 0x06000051)
            compare(field.text, data.name || "SHIFT+CTRL+Q")
            GeneralSettingsController.hotkeyToStop = false
            GeneralSettingsController.hotkeyToStopAllConnections = 0x06000051
        }

        // Turning the shortcut on asks first: nothing is written while the question is open,
        // "Cancel" writes nothing, "Yes, apply" writes true once.
        function test_hotkey_confirmation_data() {
            return [{ tag: "cancel", confirm: false }, { tag: "yes", confirm: true }]
        }
        function test_hotkey_confirmation(data) {
            GeneralSettingsController.hotkeyToStop = false
            var page = open()
            var callsBefore = SettingsProbe.hostCalls().length
            var toggle = findChild(page, "hotkeyToggleSwitch")
            clickOn(toggle)
            var dialog = findChild(toggle, "toggleConfirmation")
            tryVerify(function () { return dialog.opened })
            verify(main.overlay)
            tryVerify(function () { return leftButton(dialog).activeFocus })
            wait(100)
            verify(!GeneralSettingsController.hotkeyToStop)
            compare(SettingsProbe.hostCalls().length, callsBefore)
            clickOn(data.confirm ? rightButton(dialog) : leftButton(dialog))
            tryVerify(function () { return !dialog.opened })
            verify(!main.overlay)
            if (data.confirm) {
                tryVerify(function () { return GeneralSettingsController.hotkeyToStop })
                tryVerify(function () { return toggle.checked })
                tryCompare(findChild(page, "hotkeyTextField"), "enabled", true)
                compare(tracked("settings_shortcut_restart_connections").length, 1)
                compare(lastToast().contentString, "Shortcut applied!")
            } else {
                wait(100)
                verify(!GeneralSettingsController.hotkeyToStop)
                verify(!toggle.checked)
                compare(AppController.callsTo("track").length, 0)
            }
            function writes() {
                return SettingsProbe.hostCalls().slice(callsBefore).filter(function (c) { return c.indexOf("hotkeyEnabled") === 0 })
            }
            if (data.confirm)
                tryVerify(function () { return writes().length > 0 })
            wait(100)
            compare(writes(), data.confirm ? ["hotkeyEnabled(1)"] : [])
            GeneralSettingsController.hotkeyToStop = false
        }

        // "NDIS (legacy)" without its driver offers the installation and leaves the method in use.
        function test_ndis_install_data() {
            return [
                { tag: "exit 0", outcome: "exit0", toasts: ["Installation successful!", "Restart required"],
                  events: ["settings_routes_ndis_install", "settings_routes_ndis"] },
                { tag: "exit 1", outcome: "exit1", toasts: ["Something went wrong!"],
                  events: ["settings_routes_ndis_install"] },
                { tag: "not started", outcome: "notStarted", toasts: ["Something went wrong!"],
                  events: ["settings_routes_ndis_install"] }
            ]
        }
        function test_ndis_install(data) {
            var page = open()
            var box = findChild(page, "packetsComboBox")
            var method = GeneralSettingsController.packetRedirectionMethod
            pick(box, "winpkf")
            var dialog = modal("modalNdisInstall", page)
            compare(box.selectedId, method)
            compare(box.currentText, "Automatic")
            compare(GeneralSettingsController.packetRedirectionMethod, method)
            compare(AppController.callsTo("track").length, 0)
            SettingsProbe.scriptInstaller(data.outcome)
            var runs = SettingsProbe.installerRuns()
            main.toasts = []
            clickOn(rightButton(dialog))
            tryVerify(function () { return !findChild(page, "modalNdisInstall").active }, 5000)
            compare(SettingsProbe.installerRuns(), runs + 1)
            verify(!main.overlay)
            compare(main.toasts.map(function (t) { return t.contentString }), data.toasts)
            compare(AppController.callsTo("track").map(function (c) { return c[1] }), data.events)
        }

        // The reset's states follow the controller's signals; a reset that cannot run here ends
        // as a failure rather than loading for ever.
        function test_network_reset_data() {
            return [
                { tag: "no reset service", signal: "", toast: "Something went wrong!" },
                { tag: "success", signal: "success", toast: "Restart your PC to apply the changes" },
                { tag: "error", signal: "error", toast: "Something went wrong!" }
            ]
        }
        function test_network_reset(data) {
            GeneralSettingsController.accuracyInRoute = "low"
            GeneralSettingsController.upperProtocolForRoutes = "tcp"
            var page = open()
            clickOn(findChild(page, "rowResetNetworkButton"))
            var dialog = modal("modalResetNetworkSettings", page)
            main.toasts = []
            if (data.signal !== "") {
                // Stand in for a reset service: the controller's own failure comes after the page's
                // reaction to the scripted outcome and finds it idle already.
                dialog.rightButtonClicked()
                verify(page.isResetNetworkLoading)
                GeneralSettingsController.networkResetProgress(0)
                if (data.signal === "success")
                    GeneralSettingsController.networkResetSuccess()
                else
                    GeneralSettingsController.networkResetError("command #3 failed")
            } else {
                clickOn(rightButton(dialog))
                verify(page.isResetNetworkLoading)
            }
            tryVerify(function () { return !page.isResetNetworkLoading })
            verify(!findChild(page, "modalResetNetworkSettings").active)
            verify(!main.overlay)
            compare(main.toasts[0].contentString, "Reset in progress...")
            compare(main.toasts[1].contentString, data.toast)
            compare(GeneralSettingsController.accuracyInRoute, "high")
            compare(GeneralSettingsController.upperProtocolForRoutes, "auto")
            compare(tracked("settings_win_network_reset").length, 1)
            verify(!findChild(page, "resetNetworkTimer").running)
        }

        // A reset past 3000 ms leaves its modal for the background and says so again.
        function test_network_reset_in_background() {
            var page = open()
            clickOn(findChild(page, "rowResetNetworkButton"))
            var dialog = modal("modalResetNetworkSettings", page)
            main.toasts = []
            // As after "Yes, reset" with a reset service that keeps running (here there is none).
            page.isResetNetworkLoading = true
            findChild(page, "resetNetworkTimer").start()
            GeneralSettingsController.networkResetProgress(1)
            tryVerify(function () { return !findChild(page, "modalResetNetworkSettings").active }, 5000)
            verify(page.isResetNetworkLoading)
            verify(!main.overlay)
            compare(main.toasts.map(function (t) { return t.contentString }), ["Reset in progress..."])
        }

        // The window's size and the language, each announced once it really changed.
        function test_window_size() {
            AppController.applicationWindowSize = 0
            var page = open()
            var box = findChild(page, "windowSizeComboBox")
            compare(box.currentIndex, 0)
            box.currentIndex = 1
            box.activated(1)
            compare(main.resizeAspectRatio, 0.75)
            compare(AppController.applicationWindowSize, 1)
            compare(lastToast().contentString, "Window Size changed")
            compare(findChild(box, "comboButtonText").text, "1080 x 608")
        }
        function test_language_data() {
            return [
                { tag: "loaded", unloadable: [], language: "pt_BR", toast: "Language changed", severity: "success" },
                { tag: "refused", unloadable: ["pt_BR"], language: "en_US",
                  toast: "The language could not be changed", severity: "error" }
            ]
        }
        function test_language(data) {
            AppController.unloadableLanguages = data.unloadable
            var page = open()
            var box = findChild(page, "languageComboBox")
            pick(box, "pt_BR")
            compare(AppController.applicationLanguage, data.language)
            compare(box.selectedId, data.language)
            compare(lastToast().contentString, data.toast)
            compare(lastToast().severity, data.severity)
            AppController.applicationLanguage = "en_US"
        }

        // Leaving the page takes the "New" mark down for good.
        function test_new_feature_cleared() {
            GeneralSettingsController.newFeatureAvailable = true
            var page = open()
            verify(page.newFeature)
            main.unload()
            wait(0)
            verify(!GeneralSettingsController.newFeatureAvailable)
            compare(Number(SettingsProbe.stored("general__integer", "new_feature_id")), 1)
        }

        // Opened towards the redirection method, the page glides to its end.
        function test_scroll_to_redirection() {
            main.height = 700
            var page = open({ scrollToPacketsRedirection: true })
            var flick = page.flickable
            verify(flick.contentHeight > flick.height)
            compare(flick.contentY, 0)
            tryCompare(flick, "contentY", flick.contentHeight - flick.height, 3000)
            main.height = 900
        }
    }
}
