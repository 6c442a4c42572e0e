import QtQuick
import QtTest
import morvane

// The multi-internet page over the fake controller: which block each set of flags shows, the
// header's actions, the cards' check-box rule, the priority drawer's validation and swap, the
// order in which the drawer and the confirmation hand the window's cover over, the refresh
// notice and the error dialog.
TestMain {
    id: main

    // n adapters, the first `active` of them selected and online, priorities 1..n.
    function adapters(n, active, selected) {
        var list = []
        for (var i = 0; i < n; ++i)
            list.push({ index: i + 2, name: "Uplink " + (i + 1), device: "veth" + i, macAddress: "02:00:00:00:00:0" + i,
                        enabled: i < (selected === undefined ? active : selected), publicIPv4: i === 0 ? "" : "198.51.100." + i,
                        publicIPv6: "", isp: "Loopback Networks", active: i < active, metric: 10 + i,
                        priority: i + 1, ipv4: "10.0." + i + ".2", ipv6: "" })
        return list
    }

    TestCase {
        name: "MultiInternetPage"
        when: windowShown

        function init() {
            AppController.clear()
            AppController.divertDriver = "nfsdk"
            AppController.nfsdkAvailable = true
            MultiInternetController.clear()
            MultiInternetController.enableMultiInternet = false
            MultiInternetController.interfacesDiscoveryRunning = false
            MultiInternetController.ipAddressRenewNeeded = false
            MultiInternetController.numActiveInterfaces = 0
            MultiInternetController.networkInterfacesModel = []
            MultiInternetController.prioritiesAnswer = true
            main.hasInternet = true
            main.overlay = false
        }
        function cleanup() { main.unload() }

        function page() {
            var p = main.load("qrc:/qt/qml/morvane/content/views/MultiInternet/MultiInternet.qml")
            verify(p)
            return p
        }
        // Each object is looked at once: an item's data holds its children, and a control's
        // content item is among them too, so a walk of every list without the set grows with
        // two to the page's depth.
        function find(item, name, seen) {
            if (!item) return null
            seen = seen || new Set()
            if (seen.has(item)) return null
            seen.add(item)
            if (item.objectName === name) return item
            var lists = [item.data, item.children, item.contentItem ? [item.contentItem] : [],
                         item.background ? [item.background] : [], item.item ? [item.item] : []]
            for (var l = 0; l < lists.length; ++l) {
                var children = lists[l] || []
                for (var i = 0; i < children.length; ++i) {
                    var hit = find(children[i], name, seen)
                    if (hit) return hit
                }
            }
            return null
        }
        function clickOn(item) { mouseClick(item, item.width / 2, item.height / 2) }
        function publish(list, active) {
            MultiInternetController.numActiveInterfaces = active
            MultiInternetController.networkInterfacesModel = list
        }

        // Every state the six flags give, with the block that shows and the header's actions.
        function test_state_table_data() {
            return [
                { tag: "offline", online: false, on: true, n: 2, state: "offline", blocks: "offline", actions: false },
                { tag: "blocked", available: false, state: "blocked", blocks: "blocked", actions: false },
                { tag: "blocked-while-on", available: false, on: true, state: "blocked", blocks: "blocked", actions: true },
                { tag: "off", state: "off", blocks: "panel", power: true, title: "Click to turn on Multi Internet",
                  actions: false },
                { tag: "ndis", driver: "winpkf", state: "ndis", blocks: "panel", power: true,
                  title: "Multi Internet is not supported in NDIS mode", actions: false },
                { tag: "discovering", on: true, loading: true, state: "discovering", blocks: "panel", power: true,
                  title: "Identifying connections", spinner: true, actions: false },
                { tag: "on-nothing-found", on: true, state: "empty", blocks: "panel", power: false, actions: true },
                { tag: "on", on: true, n: 2, state: "on", blocks: "cards", actions: true }
            ]
        }
        function test_state_table(data) {
            AppController.divertDriver = data.driver || "nfsdk"
            AppController.nfsdkAvailable = data.available !== false
            MultiInternetController.enableMultiInternet = data.on === true
            main.hasInternet = data.online !== false
            var p = page()
            MultiInternetController.interfacesDiscoveryRunning = data.loading === true
            publish(adapters(data.n || 0, data.n || 0), data.n || 0)
            compare(p.pageState, data.state)
            compare(find(p, "initialStateContentLoader").active, data.blocks === "panel")
            compare(find(p, "multiInternetContentLoader").active, data.blocks === "cards")
            compare(find(p, "blockedNotice").visible, data.blocks === "blocked")
            compare(find(p, "offlineLoader").active, data.blocks === "offline")
            compare(find(p, "turnOffButton").visible, data.actions && data.online !== false)
            compare(find(p, "buttonRefreshNetwork").visible, data.actions && data.online !== false)
            if (data.blocks !== "panel")
                return
            compare(find(p, "powerButtonLoader").active, data.power)
            if (!data.power)
                return
            compare(find(p, "powerTitle").text, data.title)
            compare(find(p, "powerHint").visible, data.driver !== "winpkf")
            compare(find(p, "ndisInfoText").visible, data.driver === "winpkf")
            compare(find(p, "turnOnButtonMousearea").enabled, data.driver !== "winpkf" && !data.loading)
            var spinner = find(p, "spinner")
            compare(spinner.visible, data.spinner === true)
            if (data.spinner) {
                tryVerify(function () { return spinner.step >= 2 })
                compare(find(p, "spinnerImage").rotation, spinner.step * 40)
            }
        }

        // The page asks for a discovery when it opens on; the power button turns it on and says so.
        function test_turn_on_and_open_while_on() {
            var p = page()
            compare(MultiInternetController.callsTo("restartInterfacesDiscovery").length, 0)
            clickOn(find(p, "turnOnButtonMousearea"))
            verify(MultiInternetController.enableMultiInternet)
            compare(AppController.callsTo("track")[0][1], "multi_internet_used")
            compare(AppController.callsTo("track")[0][2].status, true)
            main.unload()
            page()
            compare(MultiInternetController.callsTo("restartInterfacesDiscovery").length, 1)
        }

        // The NDIS note leads to the redirection setting, scrolled to.
        function test_ndis_note_link() {
            AppController.divertDriver = "winpkf"
            var p = page()
            find(p, "ndisInfoText").linkActivated("settings")
            compare(main.pagesLoader.navigations.length, 1)
            compare(main.pagesLoader.navigations[0].pageSource, "views/GeneralSettings/GeneralSettings.qml")
            compare(main.pagesLoader.navigations[0].pageName, "GeneralSettings")
            compare(main.pagesLoader.navigations[0].data.scrollToPacketsRedirection, true)
            main.pagesLoader.navigations = []
        }

        // Advanced settings only for more than one adapter; "Turn off" reports and switches off.
        function test_header_data() {
            return [ { tag: "none", n: 0, advanced: false }, { tag: "one", n: 1, advanced: false },
                     { tag: "two", n: 2, advanced: true } ]
        }
        function test_header(data) {
            MultiInternetController.enableMultiInternet = true
            var p = page()
            publish(adapters(data.n, data.n), data.n)
            compare(find(p, "buttonAdvSettings").enabled, data.advanced)
            compare(find(p, "buttonAdvSettingsMouseArea").enabled, data.advanced)
            clickOn(find(p, "buttonAdvSettings"))
            compare(find(p, "interfacesPopupItem").active, data.advanced)
            if (data.advanced) {
                var popup = find(p, "interfacesPopupItem").item
                tryVerify(function () { return popup.opened })
                clickOn(find(popup.contentItem, "cancelButton"))
                tryVerify(function () { return !find(p, "interfacesPopupItem").active })
                verify(!main.overlay)
            }
            clickOn(find(p, "turnOffButtonMousearea"))
            verify(!MultiInternetController.enableMultiInternet)
            compare(AppController.callsTo("track")[0][2].status, false)
            compare(p.pageState, "off")
        }

        // A discovery of its own ends silently; a refresh's ends with exactly one notice.
        function test_one_refresh_toast() {
            MultiInternetController.enableMultiInternet = true
            var p = page()
            MultiInternetController.endDiscovery(adapters(2, 2))
            compare(main.toasts.length, 0)
            clickOn(find(p, "buttonRefreshNetworkMouseArea"))
            compare(MultiInternetController.callsTo("restartInterfacesDiscovery").length, 2)
            MultiInternetController.interfacesDiscoveryRunning = true
            compare(main.toasts.length, 0)
            MultiInternetController.endDiscovery(adapters(2, 2))
            MultiInternetController.interfacesDiscoveryRunning = true
            MultiInternetController.endDiscovery(adapters(2, 2))
            compare(main.toasts.length, 1)
            compare(main.toasts[0].contentString, "Networks refreshed")
            compare(main.toasts[0].auxMessage, "All available networks for Multi Internet have been listed.")
        }

        // When a box can be clicked, the warning and the badges, by adapters, active and selected.
        function test_box_rule_data() {
            return [
                { tag: "one-active", n: 1, active: 1, boxes: [false], warning: true, badges: false },
                { tag: "one-not-selected", n: 1, active: 0, selected: 0, boxes: [true], warning: true, badges: false },
                { tag: "one-selected-offline", n: 1, active: 0, selected: 1, boxes: [true], warning: true, badges: false },
                { tag: "two-active", n: 2, active: 2, boxes: [true, true], warning: false, badges: true },
                { tag: "two-one-active", n: 2, active: 1, boxes: [false, true], warning: true, badges: true },
                { tag: "three", n: 3, active: 3, boxes: [true, true, true], warning: false, badges: true }
            ]
        }
        function test_box_rule(data) {
            MultiInternetController.enableMultiInternet = true
            var p = page()
            publish(adapters(data.n, data.active, data.selected), data.active)
            for (var i = 0; i < data.n; ++i) {
                var card = find(p, "interfaceCard" + i)
                compare(find(card, "interfaceCheckBox" + i).enabled, data.boxes[i], "box " + i)
                compare(find(card, "priorityTag").visible, data.badges)
            }
            compare(find(p, "warningOneConnection").visible, data.warning)
            if (data.n === 3)
                compare(find(find(p, "interfaceCard2"), "textPriority").text, "3rd")
            // Interface 0 has no public IPv4: the light italic placeholder.
            var box = find(p, "interfaceCheckBox" + (data.n - 1))
            if (!box.enabled)
                return
            clickOn(box)
            var calls = MultiInternetController.callsTo("enableNetworkInterface")
            compare(calls.length, 1)
            compare(calls[0][1], "02:00:00:00:00:0" + (data.n - 1))
            compare(calls[0][2], !box.checked)
            compare(AppController.callsTo("track").length, data.n > 1 ? 1 : 0)
        }

        function openPopup(p, n) {
            publish(adapters(n, n), n)
            clickOn(find(p, "buttonAdvSettingsMouseArea"))
            var popup = find(p, "interfacesPopupItem").item
            tryVerify(function () { return popup.opened })
            verify(main.overlay)
            return popup
        }
        // A taken priority leaves its holder without one; Save waits for a complete, distinct,
        // changed order; going back to the opening order disables it again.
        function test_popup_validation_and_swap() {
            MultiInternetController.enableMultiInternet = true
            var p = page()
            var popup = openPopup(p, 3)
            var save = find(popup.contentItem, "saveButton")
            verify(!save.enabled)
            keyClick(Qt.Key_Escape)
            verify(popup.opened)
            find(popup.contentItem, "popupCard0").interfacePriorityChanged(0, 2)
            compare(popup.interfacesData.map(e => e.priority), [2, 0, 3])
            verify(!save.enabled)
            find(popup.contentItem, "popupCard1").interfacePriorityChanged(1, 1)
            compare(popup.interfacesData.map(e => e.priority), [2, 1, 3])
            verify(save.enabled)
            popup.choosePriority(0, 1)
            popup.choosePriority(1, 2)
            compare(popup.interfacesData.map(e => e.priority), [1, 2, 3])
            verify(!save.enabled)
            // The controller's own list never sees unsaved edits.
            popup.choosePriority(2, 1)
            compare(MultiInternetController.networkInterfacesModel.map(e => e.priority), [1, 2, 3])
        }

        // A save hands one priority per MAC; the drawer closes and the confirmation keeps the
        // cover until one of its buttons; only "Yes" renews the addresses.
        function test_save_and_confirmation_data() {
            return [ { tag: "later", button: "modalLeftButton", renews: 0 },
                     { tag: "restart", button: "modalRightButton", renews: 1 } ]
        }
        function test_save_and_confirmation(data) {
            MultiInternetController.enableMultiInternet = true
            var p = page()
            var popup = openPopup(p, 2)
            popup.choosePriority(0, 2)
            popup.choosePriority(1, 1)
            clickOn(find(popup.contentItem, "saveButtonMouseArea"))
            var set = MultiInternetController.callsTo("setNetworkInterfacesPriorities")
            compare(set.length, 1)
            compare(set[0][1]["02:00:00:00:00:00"], 2)
            compare(set[0][1]["02:00:00:00:00:01"], 1)
            compare(main.toasts.length, 1)
            compare(main.toasts[0].contentString, "Network priority set!")
            tryVerify(function () { return !find(p, "interfacesPopupItem").active })
            var loader = find(p, "modalPrimaryConfirmationLoader")
            verify(loader.active)
            verify(main.overlay)
            var dialog = loader.item
            tryVerify(function () { return dialog.opened })
            compare(dialog.headerText, "Network priorities changed")
            keyClick(Qt.Key_Escape)
            verify(dialog.opened)
            clickOn(find(dialog.footer, data.button))
            tryVerify(function () { return !loader.active })
            verify(!main.overlay)
            compare(MultiInternetController.callsTo("renewIpAddresses").length, data.renews)
            compare(main.toasts.length, 2)
            compare(main.toasts[1].contentString, "Network priority set!")
        }

        // A refused save keeps the drawer open with the user's order and says so.
        function test_failed_save() {
            MultiInternetController.enableMultiInternet = true
            MultiInternetController.prioritiesAnswer = false
            var p = page()
            var popup = openPopup(p, 2)
            popup.choosePriority(0, 2)
            popup.choosePriority(1, 1)
            clickOn(find(popup.contentItem, "saveButtonMouseArea"))
            compare(main.toasts.length, 1)
            compare(main.toasts[0].contentString, "Failed to set network priority!")
            compare(main.toasts[0].severity, "error")
            verify(popup.opened)
            verify(find(popup.contentItem, "saveButton").enabled)
            compare(popup.interfacesData.map(e => e.priority), [2, 1])
            verify(!find(p, "modalPrimaryConfirmationLoader").active)
        }

        // The blocked notice's link opens the dialog, dimmed; Escape closes it; its support link
        // leads to Help with the cover gone.
        function test_error_modal() {
            AppController.nfsdkAvailable = false
            var p = page()
            var loader = find(p, "modalMultiInternet")
            loader.active = true
            var dialog = loader.item
            tryVerify(function () { return dialog.opened })
            verify(main.overlay)
            compare(dialog.width, 581)
            keyClick(Qt.Key_Escape)
            tryVerify(function () { return !loader.active })
            verify(!main.overlay)
            loader.active = true
            dialog = loader.item
            tryVerify(function () { return dialog.opened })
            clickOn(find(dialog.background, "supportLinkArea"))
            verify(!main.overlay)
            var last = main.pagesLoader.navigations[main.pagesLoader.navigations.length - 1]
            compare(last.pageName, "Help")
            compare(last.pageSource, "../content/views/Help/Help.qml")
            main.pagesLoader.navigations = []
        }
    }
}
