import QtQuick
import QtTest
import morvane

// One settings card over a recording controller: its rows, notices, hot key, choices and reset.
SignInHarness {
    id: harness

    QtObject {
        id: settings
        property var writes: []
        property bool smartOptimization: true
        property bool realTimeOptimization: false
        property string packetRedirectionMethod: ""
        property int hotkeyToStopAllConnections: 0
        property var accuracyInRoute: "high"
        property var upperProtocolForRoutes: "tcp"
        property var lowerProtocolForRoutes: "udp"
        property var downloadSpeed: 100
        property var uploadSpeed: 50
        function asyncSetProperty(key, value, item) { writes.push([key, value]) }
    }

    readonly property var generalTemplate: ({
        general: [
            { key: "smartOptimization", text: "Smart", auxText: "Picks routes", isToggle: true, checkPermission: true,
              mixpanelEvent: "settings_smart" },
            { key: "realTimeOptimization", text: "Real time", auxText: "", isToggle: true, checkPermission: false,
              restartComputer: true },
            { key: "packetRedirectionMethod", text: "Driver", auxText: "", isToggle: false, checkPermission: true,
              restartComputer: true },
            { key: "hotkeyToStop", text: "Hot key", auxText: "", isToggle: true, checkPermission: true }
        ],
        second: [ { key: "smartOptimization", text: "Again", auxText: "", isToggle: true, checkPermission: true } ],
        profile: [ { key: "a", text: "A", isToggle: false }, { key: "b", text: "B", isToggle: false } ]
    })

    TestCase {
        name: "DefaultSettingsDelegate"
        when: windowShown

        property var host: null

        function init() {
            AppController.clear()
            AppController.applicationLanguage = "en_US"
            AppController.applicationWindowSize = 0
            harness.resizeAspectRatio = 1
            settings.writes = []
            settings.hotkeyToStopAllConnections = 0
            settings.packetRedirectionMethod = ""
            host = harness.load(Qt.resolvedUrl("SettingsHost.qml"), {
                template: harness.generalTemplate,
                sections: [
                    { name: "general settings", buttonTitle: "Reset Settings", buttonToken: "general",
                      page: "generalSettings", height: 760 },
                    { name: "second", buttonTitle: "", buttonToken: "second", page: "generalSettings", height: 300 },
                    { name: "profile", buttonTitle: "", buttonToken: "profile", page: "profile", height: 300 }
                ]
            })
            host.view.controller = settings
            waitForRendering(host)
        }

        function card(i) { return findChild(host.view, "card" + i) }
        function rows(c, name) {
            var found = []
            var walk = function (item) {
                if (item.objectName === name)
                    found.push(item)
                for (var i = 0; i < item.children.length; ++i)
                    walk(item.children[i])
            }
            walk(c)
            return found
        }
        function visibleOnes(list) { return list.filter(function (i) { return i.visible }) }

        function test_hot_key_texts_and_ignored_keys_data() {
            return [
                { tag: "ctrl shift k", key: Qt.Key_K, mods: Qt.ControlModifier | Qt.ShiftModifier, text: "SHIFT+CTRL+K",
                  value: Qt.Key_K | Qt.ShiftModifier | Qt.ControlModifier },
                { tag: "alt f10", key: Qt.Key_F10, mods: Qt.AltModifier, text: "ALT+F10", value: Qt.Key_F10 | Qt.AltModifier },
                { tag: "plain p", key: Qt.Key_P, mods: Qt.NoModifier, text: "P", value: Qt.Key_P },
                { tag: "shift alone", key: Qt.Key_Shift, mods: Qt.ShiftModifier, text: "", value: 0 },
                { tag: "arrow", key: Qt.Key_Left, mods: Qt.NoModifier, text: "", value: 0 },
                { tag: "escape", key: Qt.Key_Escape, mods: Qt.NoModifier, text: "", value: 0 },
                { tag: "home", key: Qt.Key_Home, mods: Qt.NoModifier, text: "", value: 0 }
            ]
        }
        function test_hot_key_texts_and_ignored_keys(data) {
            var field = rows(card(0), "hotkeyTextField").filter(function (f) { return f.visible })[0]
            verify(field)
            field.forceActiveFocus()
            keyRelease(data.key, data.mods)
            compare(field.text, data.text)
            compare(settings.hotkeyToStopAllConnections, data.value)
            if (data.value !== 0) {
                keyRelease(Qt.Key_Control, Qt.NoModifier)
                compare(field.text, data.text, "a modifier released alone changes nothing")
            }
        }

        function test_stored_hot_key_is_shown() {
            settings.hotkeyToStopAllConnections = Qt.Key_F5 | Qt.ControlModifier
            var field = visibleOnes(rows(card(0), "hotkeyTextField"))[0]
            compare(field.text, "CTRL+F5")
        }

        function test_rows_buttons_and_separators_by_section() {
            verify(card(0) && card(1) && card(2))
            verify(findChild(card(0), "actionButton").visible)
            verify(!findChild(card(1), "actionButton").visible, "no button without a title")
            verify(findChild(card(0), "languageComboBox").visible)
            verify(!findChild(card(1), "languageComboBox").visible)
            verify(findChild(card(1), "rowResetNetworkButton").visible)
            verify(!findChild(card(0), "rowResetNetworkButton").visible)
            var separators = rows(card(0), "entrySeparator")
            compare(separators.length, 4)
            compare(separators.map(function (s) { return s.visible }), [true, true, true, false])
            compare(visibleOnes(rows(card(2), "entrySeparator")).length, 0, "a profile section has none")
        }

        function test_unavailable_and_restart_notices() {
            var marks = rows(card(0), "exclamationMarkButton")
            var texts = rows(card(0), "exclamationText")
            verify(!marks[0].visible)
            verify(marks[1].visible)
            compare(marks[1].color, Qt.color("#EC4046"))
            compare(texts[1].text, "Functionality unavailable")
            verify(marks[2].visible)
            compare(marks[2].color, Qt.color("#555C68"))
            compare(texts[2].text, "You will have to restart your computer")
            var unavailable = findChild(card(0), "toggleSwitchSetting_realTimeOptimization")
            verify(!unavailable.enabled)
            verify(!unavailable.checked)
        }

        function test_toggle_sends_its_event_with_the_new_state() {
            var toggle = findChild(card(0), "toggleSwitchSetting_smartOptimization")
            verify(toggle.isChecked)
            toggle.change(null, false)
            compare(AppController.callsTo("track"), [["track", "settings_smart", { "enabled": false }]])
            findChild(card(0), "toggleSwitchSetting_hotkeyToStop").change(null, false)
            compare(AppController.callsTo("track").length, 1, "no event without one named")
        }

        function test_packet_redirection_shows_automatic_and_writes_a_pick() {
            var box = visibleOnes(rows(card(0), "packetsComboBox"))[0]
            compare(box.displayText, "Automatic (Recommended)")
            box.currentIndex = 2
            box.activated(2)
            compare(settings.packetRedirectionMethod, "nfsdk")
            compare(AppController.callsTo("track"), [["track", "settings_routes_pktsredir", { "method": "nfsdk" }]])
        }

        function test_language_toast_only_on_a_real_change() {
            var box = findChild(card(0), "languageComboBox")
            compare(harness.toasts.length, 0, "creating the card shows nothing")
            box.selectedId = "en_US"
            compare(harness.toasts.length, 0)
            box.selectedId = "pt_BR"
            compare(AppController.applicationLanguage, "pt_BR")
            compare(harness.toasts.length, 1)
            compare(harness.toasts[0].severity, "success")
        }

        function test_window_size_pick_sets_the_scale_even_when_unchanged() {
            var box = findChild(card(0), "windowSizeComboBox")
            box.activated(1)
            compare(harness.resizeAspectRatio, 0.75)
            compare(AppController.applicationWindowSize, 1)
            box.activated(1)
            compare(harness.toasts.length, 2)
            harness.resizeAspectRatio = 1
        }

        function test_general_reset_writes_every_entry_then_the_route_settings() {
            var dialog = findChild(card(0), "resetDialog")
            mouseClick(findChild(card(0), "actionButton"))
            tryCompare(dialog, "opened", true, 3000)
            verify(harness.overlay)
            compare(dialog.headerText, "Reset Settings")
            dialog.rightButtonClicked()
            compare(settings.writes.map(function (w) { return w[0] }),
                    ["smartOptimization", "realTimeOptimization", "packetRedirectionMethod", "hotkeyToStop"])
            verify(settings.writes.every(function (w) { return w[1] === undefined }))
            compare(settings.accuracyInRoute, undefined)
            compare(settings.upperProtocolForRoutes, undefined)
            compare(settings.lowerProtocolForRoutes, undefined)
            tryCompare(dialog, "opened", false, 3000)
            verify(!harness.overlay)
        }
    }

    TestCase {
        name: "DefaultSettingsDelegateTrafficShaper"
        when: windowShown

        function make(token) {
            AppController.clear()
            TrafficShaperController.clear()
            TrafficShaperController.exceptions = ["game.exe", "voice.exe"]
            settings.downloadSpeed = 100
            settings.uploadSpeed = 50
            var host = harness.load(Qt.resolvedUrl("SettingsHost.qml"), {
                template: ({ reset: [], clearExceptions: [] }),
                sections: [ { name: "limits", buttonTitle: "Go", buttonToken: token, page: "trafficShaper", height: 300 } ]
            })
            host.view.controller = settings
            waitForRendering(host)
            findChild(host, "downloadField").text = "100"
            findChild(host, "uploadField").text = "50"
            var dialog = findChild(findChild(host.view, "card0"), "resetDialog")
            dialog.open()
            tryCompare(dialog, "opened", true, 3000)
            return { host: host, dialog: dialog }
        }

        function test_speed_reset_clears_both_limits_and_fields() {
            var made = make("reset")
            made.dialog.rightButtonClicked()
            compare(settings.downloadSpeed, undefined)
            compare(settings.uploadSpeed, undefined)
            compare(findChild(made.host, "downloadField").text, "")
            compare(findChild(made.host, "uploadField").text, "")
            compare(TrafficShaperController.callsTo("removeException").length, 0)
            tryCompare(made.dialog, "opened", false, 3000)
        }

        function test_clear_removes_each_exception() {
            var made = make("clearExceptions")
            compare(made.dialog.headerText, "Clear Exceptions")
            made.dialog.rightButtonClicked()
            compare(TrafficShaperController.callsTo("removeException"),
                    [["removeException", "game.exe"], ["removeException", "voice.exe"]])
            compare(settings.downloadSpeed, 100)
            tryCompare(made.dialog, "opened", false, 3000)
        }
    }
}
