import QtQuick
import QtTest
import morvane

// The PC boost page over the fake controller: the badge copied once, the tabs switched at the
// press, the profiles derived and applied, their confirmation, the restart offer and the
// switches' confirmation texts and usage events.
PerformanceBoostHarness {
    id: main
    width: 1440
    height: 810

    TestCase {
        name: "PerformanceBoost"
        when: windowShown

        readonly property var considered: ["enableInputLagReducer", "disableWinPerfCounters", "maxGamesPriority",
            "minSystemPriority", "disableGameBar", "disableCoreParking", "disableNtfsLastAccess",
            "disableSuperFetch", "disableWindowsSearch", "enableUltimatePerfPlan"]

        function tab(page) { return findChild(page, "systemTweaksTab") }
        function selection(t) {
            return [t.isDefaultButtonSelected, t.isHighPerformanceButtonSelected, t.isCustomButtonSelected]
        }
        function cleanup() { main.unload() }

        function test_badge_copied_once_and_cleared_on_leaving() {
            var page = main.openPage(function () { FpsBoostController.newFeatureAvailable = true })
            verify(findChild(page, "newFeatureBadge2").visible)
            verify(!findChild(page, "newFeatureBadge0").visible)
            verify(tab(page).newFeatureAvailable)
            FpsBoostController.newFeatureAvailable = false
            verify(findChild(page, "newFeatureBadge2").visible, "the badge keeps the visit's copy")
            FpsBoostController.newFeatureAvailable = true
            main.unload()
            wait(0)
            compare(FpsBoostController.newFeatureAvailable, false)
        }

        function test_tab_switches_at_the_press() {
            var page = main.openPage()
            var bar = findChild(page, "performanceBoostTabBar")
            compare(bar.currentIndex, 0)
            mousePress(findChild(page, "performanceBoostTab1"))
            compare(bar.currentIndex, 1)
            mouseRelease(findChild(page, "performanceBoostTab1"))
            compare(findChild(page, "performanceBoostStack").currentIndex, 1)
        }

        function test_heights_follow_the_scale_data() {
            return [{ tag: "full", scale: 1, bar: 44, label: 16 }, { tag: "compact", scale: 0.75, bar: 33, label: 14 }]
        }
        function test_heights_follow_the_scale(data) {
            main.resizeAspectRatio = data.scale
            var page = main.openPage()
            compare(findChild(page, "performanceBoostTab0").height, data.bar)
            compare(findChild(page, "performanceBoostTabLabel0").font.pixelSize, data.label)
            main.resizeAspectRatio = 1
        }

        // The derived selection: the keyboard tweak and unavailable tweaks never count.
        function test_selection_on_completion_data() {
            return [
                { tag: "all off", on: [], expected: [true, false, false] },
                { tag: "only the keyboard", on: ["quickKeys"], expected: [true, false, false] },
                { tag: "a mix", on: ["maxGamesPriority"], expected: [false, false, true] },
                { tag: "every considered", on: ["enableInputLagReducer", "disableWinPerfCounters", "maxGamesPriority",
                    "minSystemPriority", "disableGameBar", "disableCoreParking", "disableNtfsLastAccess",
                    "disableSuperFetch", "disableWindowsSearch", "enableUltimatePerfPlan"], expected: [false, true, false] },
                { tag: "unavailable left out", on: ["enableInputLagReducer", "disableWinPerfCounters", "maxGamesPriority",
                    "minSystemPriority", "disableCoreParking", "disableNtfsLastAccess",
                    "disableSuperFetch", "disableWindowsSearch", "enableUltimatePerfPlan"], gameBar: false,
                  expected: [false, true, false] }
            ]
        }
        function test_selection_on_completion(data) {
            var page = main.openPage(function () {
                for (const key of data.on)
                    FpsBoostController[key] = true
                if (data.gameBar === false)
                    FpsBoostController.gameBarSwitchable = false
            })
            compare(selection(tab(page)), data.expected)
        }

        // High performance asks first (the network adapters' state is unknown here), then turns
        // on, in list order, what is off; a restart is offered when a restart tweak was off.
        function test_high_performance_after_confirmation() {
            var page = main.openPage(function () { FpsBoostController.disableCoreParking = true })
            var t = tab(page)
            mouseClick(findChild(page, "highPerformanceButton"))
            var dialog = findChild(t, "dialogNetworkConfirmation")
            tryVerify(function () { return dialog.opened })
            verify(main.overlay)
            compare(main.writes().length, 0)
            dialog.rightButtonClicked()
            var expected = considered.filter(function (k) { return k !== "disableCoreParking" })
            compare(main.writes().map(function (c) { return c[1] }), expected)
            verify(main.writes().every(function (c) { return c[0] === "write" && c[2] === true }))
            compare(selection(t), [false, true, false])
            verify(main.needsRestartToast)
            compare(main.restartToastRecomputes, 1)
            tryVerify(function () { return !dialog.visible })
            // Pressed again while chosen: nothing, not even the dialog.
            mouseClick(findChild(page, "highPerformanceButton"))
            wait(50)
            verify(!dialog.opened)
        }

        function test_high_performance_cancelled() {
            var page = main.openPage(function () { FpsBoostController.maxGamesPriority = true })
            var t = tab(page)
            t.showNetworkDialog("high")
            var dialog = findChild(t, "dialogNetworkConfirmation")
            tryVerify(function () { return dialog.opened })
            dialog.leftButtonClicked()
            tryVerify(function () { return !dialog.visible })
            compare(main.writes().length, 0)
            compare(selection(t), [false, false, true])
            compare(t.actionType, "high")
        }

        // Default resets every considered tweak, also one the controller still shows off, and
        // leaves the keyboard tweak alone; the restart follows the restart tweaks that were on.
        function test_default_resets_every_considered_data() {
            return [
                { tag: "restart tweak on", on: ["disableNtfsLastAccess", "quickKeys"], restart: true },
                { tag: "no restart tweak on", on: ["maxGamesPriority"], restart: false }
            ]
        }
        function test_default_resets_every_considered(data) {
            var page = main.openPage(function () {
                for (const key of data.on)
                    FpsBoostController[key] = true
            })
            main.needsRestartToast = true
            mouseClick(findChild(page, "defaultButton"))
            compare(main.writes().map(function (c) { return c[0] + ":" + c[1] }),
                    considered.map(function (k) { return "reset:" + k }))
            compare(FpsBoostController.quickKeys, data.on.indexOf("quickKeys") >= 0)
            compare(selection(tab(page)), [true, false, false])
            compare(main.needsRestartToast, data.restart)
            compare(main.restartToastRecomputes, 1)
        }

        function test_custom_button_selects_custom() {
            var page = main.openPage()
            mouseClick(findChild(page, "customButton"))
            compare(selection(tab(page)), [false, false, true])
            compare(main.writes().length, 0)
        }

        function test_confirmation_texts_data() {
            return [
                { tag: "eee on", key: "disableEnergyEffEthernet", checked: true, overlay: false,
                  header: "Disable \"Turn off Network power-saving\"?", right: "Yes, disable" },
                { tag: "eee off", key: "disableEnergyEffEthernet", checked: false, overlay: false,
                  header: "Enable \"Turn off Network power-saving\"?", right: "Yes, enable" },
                { tag: "counters with overlay", key: "disableWinPerfCounters", checked: false, overlay: true,
                  header: "Overlay conflict", right: "Continue anyway" },
                { tag: "counters going off", key: "disableWinPerfCounters", checked: true, overlay: true,
                  header: "", right: "" },
                { tag: "counters without overlay", key: "disableWinPerfCounters", checked: false, overlay: false,
                  header: "", right: "" },
                { tag: "other", key: "disableGameBar", checked: false, overlay: true, header: "", right: "" }
            ]
        }
        function test_confirmation_texts(data) {
            var page = main.openPage(function () { AppController.overlayEnabled = data.overlay })
            var ui = tab(page).getConfirmationUI(data.key, data.checked)
            compare(ui.headerMessage, data.header)
            compare(ui.rightMessage, data.right)
            compare(ui.bodyMessage === "", data.header === "")
        }

        // A switch change: its usage event, Custom chosen, a restart offered for restart tweaks.
        function test_switch_change() {
            var page = main.openPage(function () { FpsBoostController.newFeatureAvailable = true })
            var t = tab(page)
            mouseClick(findChild(page, "defaultButton"))
            main.restartToastRecomputes = 0
            main.needsRestartToast = false
            var lag = findChild(page, "tweakSwitch_enableInputLagReducer")
            lag.change(null, false)
            compare(main.tracked("tweaks_input_lag_toggle")[0][2],
                    { status: "on", previous_status: null, user_id: "user-7" })
            lag.change(null, false)
            compare(main.tracked("tweaks_input_lag_toggle")[1][2].previous_status, "off")
            compare(selection(t), [false, false, true])
            compare(main.restartToastRecomputes, 0)
            findChild(page, "tweakSwitch_disableCoreParking").change(null, false)
            compare(main.tracked("tweaks_coreparking_toggle")[0][2], { enabled: true })
            verify(main.needsRestartToast)
            compare(main.restartToastRecomputes, 1)
        }

        // The network power-saving card is offered only where some adapter has the feature.
        function test_network_power_saving_card_data() {
            return [{ tag: "no adapter has it", supported: false }, { tag: "an adapter has it", supported: true }]
        }
        function test_network_power_saving_card(data) {
            var page = main.openPage(function () { FpsBoostController.energyEffEthernetSupported = data.supported })
            var eee = findChild(page, "tweakCard_disableEnergyEffEthernet")
            compare(findChild(eee, "tweakSwitch_disableEnergyEffEthernet").enabled, data.supported)
            if (!data.supported)
                compare(findChild(eee, "settingInfo").color, Theme.orange)
        }

        function test_cards_and_marks() {
            var page = main.openPage(function () { FpsBoostController.inputLagReducerAvailable = false })
            var t = tab(page)
            compare(t.cardsModel.length, 12)
            verify(!findChild(page, "tweakCard_enableInputLagReducer").visible)
            // The network adapters' card is unavailable: switch disabled, orange mark.
            var eee = findChild(page, "tweakCard_disableEnergyEffEthernet")
            verify(!findChild(eee, "tweakSwitch_disableEnergyEffEthernet").enabled)
            compare(findChild(eee, "settingInfo").color, Theme.orange)
            compare(findChild(findChild(page, "tweakCard_disableCoreParking"), "settingInfo").color, Theme.blue)
            verify(!findChild(findChild(page, "tweakCard_disableGameBar"), "settingInfo").visible)
        }
    }
}
