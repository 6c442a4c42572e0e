import QtQuick
import QtTest
import morvane

// The route diagram page: heights, the tour's sample routes, the estimated ping, the
// refresh button and the choice of connection.
TestMain {
    id: main

    Component {
        id: interfacesModel
        ListModel {}
    }
    Component {
        id: holder
        Item { width: 1200; height: 700 }
    }

    TestCase {
        name: "DiagramPage"
        when: windowShown

        function init() {
            main.isTutorialRunning = false
            main.resizeAspectRatioDiagram = 1
            main.isToastAutoHideVisible = true
            GamePageController.clear()
            GamePageController.routes = []
            GamePageController.automaticFs = false
            GamePageController.lastEstimatedPing = 0
            GamePageController.networkInterfaceListIndex = 0
            GamePageController.pingAnswer = true
            MultiInternetController.enableMultiInternet = false
            MultiInternetController.numActiveInterfaces = 0
            MultiInternetController.gamePageNetworkInterfacesModel = null
            main.toasts = []
        }

        function interfaces(names) {
            var model = createTemporaryObject(interfacesModel, main)
            model.append({ connectionName: "All" })
            names.forEach(function (name) { model.append({ connectionName: name }) })
            return model
        }
        function page(props) {
            var parentItem = createTemporaryObject(holder, main)
            var component = Qt.createComponent("qrc:/qt/qml/morvane/content/views/GamePage/DiagramPage.qml")
            compare(component.status, Component.Ready, component.errorString())
            var item = component.createObject(parentItem, props || { width: 1200 })
            verify(item)
            return item
        }
        function routes(n) {
            var list = []
            for (var i = 0; i < n; ++i)
                list.push({ bsName: "Bridge" + i, bsRegion: "EU", bsRoute: "IPv4 route", bsPing: "40", fsPing: "2" })
            return list
        }

        function test_heights_data() {
            return [
                { tag: "no routes", n: 0, selector: false, height: 194 },
                { tag: "three routes", n: 3, selector: false, height: 404 },
                { tag: "no routes with selector", n: 0, selector: true, height: 254 },
                { tag: "two routes with selector", n: 2, selector: true, height: 394 },
            ]
        }
        function test_heights(data) {
            GamePageController.routes = routes(data.n)
            if (data.selector) {
                MultiInternetController.gamePageNetworkInterfacesModel = interfaces(["Ethernet", "Wi-Fi"])
                MultiInternetController.enableMultiInternet = true
            }
            var p = page()
            compare(findChild(p, "selectorRow").visible, data.selector)
            tryCompare(p, "implicitHeight", data.height)
            GamePageController.routes = routes(data.n + 1)
            tryCompare(p, "implicitHeight", data.height + 70)
        }

        function test_selector_hidden_data() {
            return [
                { tag: "multi-internet off", enabled: false, automatic: false, names: ["Ethernet", "Wi-Fi"] },
                { tag: "automatic server", enabled: true, automatic: true, names: ["Ethernet", "Wi-Fi"] },
                { tag: "only all", enabled: true, automatic: false, names: [] },
            ]
        }
        function test_selector_hidden(data) {
            MultiInternetController.gamePageNetworkInterfacesModel = interfaces(data.names)
            MultiInternetController.enableMultiInternet = data.enabled
            GamePageController.automaticFs = data.automatic
            var p = page()
            verify(!findChild(p, "selectorRow").visible)
            compare(p.implicitHeight, 194)
        }

        function test_tutorial_shows_samples() {
            GamePageController.routes = routes(5)
            var p = page()
            var diagram = findChild(p, "diagram")
            compare(diagram.model.length, 5)
            main.isTutorialRunning = true
            compare(diagram.model.length, 2)
            compare(diagram.model[0].bsName, "Dallas95")
            compare(diagram.model[0].bs2Name, "Oregon02")
            compare(diagram.model[1].bsName, "Ashburn98")
            compare(diagram.height, 290)
            // The labels add the unit for a fixed server, so the samples read once "136 ms".
            compare(diagram.model[0].bsPing, "136")
            GamePageController.automaticFs = true
            compare(diagram.model[0].bsPing, "136 ms")
            main.isTutorialRunning = false
            compare(diagram.model.length, 5)
        }

        function test_estimated_ping_box_data() {
            return [
                { tag: "fixed with estimate", automatic: false, ping: 25, shown: true, value: "25 ms" },
                { tag: "large estimate", automatic: false, ping: 1234, shown: true, value: "1234 ms" },
                { tag: "fixed without estimate", automatic: false, ping: 0, shown: false, value: "-" },
                { tag: "automatic", automatic: true, ping: 25, shown: false, value: "25 ms" },
            ]
        }
        function test_estimated_ping_box(data) {
            GamePageController.automaticFs = data.automatic
            GamePageController.lastEstimatedPing = data.ping
            var p = page()
            compare(findChild(p, "estimatedPingBox").visible, data.shown)
            compare(findChild(p, "estimatedPingValue").text, data.value)
        }

        function test_estimated_ping_title_data() {
            return [
                { tag: "multi-internet off", enabled: false, names: ["Ethernet", "Wi-Fi"], title: "Estimated ping" },
                { tag: "one row", enabled: true, names: [], title: "Estimated ping" },
                { tag: "one interface", enabled: true, names: ["Ethernet"], title: "Estimated ping (Ethernet)",
                  boxEnabled: false },
                { tag: "two interfaces", enabled: true, names: ["Ethernet", "Wi-Fi"], title: "Estimated ping (All)",
                  boxEnabled: true },
            ]
        }
        function test_estimated_ping_title(data) {
            GamePageController.lastEstimatedPing = 30
            MultiInternetController.gamePageNetworkInterfacesModel = interfaces(data.names)
            MultiInternetController.enableMultiInternet = data.enabled
            var p = page()
            compare(findChild(p, "estimatedPingLabel").text, data.title)
            if (data.boxEnabled !== undefined) {
                var box = findChild(p, "comboBoxNetworkInterface")
                compare(box.enabled, data.boxEnabled)
                compare(findChild(box, "currentSelectionText").text, data.boxEnabled ? "All" : "Ethernet")
                compare(findChild(box, "currentSelectionText").opacity, data.boxEnabled ? 1 : 0.4)
                compare(String(findChild(box, "comboBackground").color), data.boxEnabled ? "#191d24" : "#242933")
            }
        }

        function test_refresh_reports_answer_data() {
            return [
                { tag: "accepted", answer: true, text: "Diagram updated successfully.", severity: "success" },
                { tag: "refused", answer: false, text: "Diagram updated failed. Try again", severity: "error" },
            ]
        }
        function test_refresh_reports_answer(data) {
            GamePageController.pingAnswer = data.answer
            var p = page({ width: 1200, refreshPauseMs: 60000 })
            var button = findChild(p, "updateDiagramButton")
            mouseClick(button)
            compare(GamePageController.callsTo("updateRoutesPing").length, 1)
            compare(main.isToastAutoHideVisible, false)
            compare(main.toasts.length, 1)
            compare(main.toasts[0].contentString, data.text)
            compare(main.toasts[0].severity, data.severity)
            compare(main.toasts[0].autohideTimeoutSec, 5)
            compare(main.toasts[0].isSnackBar, true)
        }

        // The controller answers true for a second click within a second without measuring:
        // the button rests instead of claiming a refresh.
        function test_refresh_rests_after_click() {
            var p = page({ width: 1200, refreshPauseMs: 150 })
            var button = findChild(p, "updateDiagramButton")
            var glyph = findChild(p, "updateDiagramButtonIcon")
            mouseClick(button)
            verify(!button.enabled)
            compare(String(glyph.color), "#313741")
            mouseClick(button)
            compare(GamePageController.callsTo("updateRoutesPing").length, 1)
            compare(main.toasts.length, 1)
            tryCompare(button, "enabled", true)
            compare(String(glyph.color), "#ebeced")
            mouseClick(button)
            compare(GamePageController.callsTo("updateRoutesPing").length, 2)
        }

        function test_selector_writes_and_follows_controller() {
            GamePageController.lastEstimatedPing = 30
            GamePageController.networkInterfaceListIndex = 2
            MultiInternetController.gamePageNetworkInterfacesModel = interfaces(["Ethernet", "Wi-Fi"])
            MultiInternetController.enableMultiInternet = true
            var p = page()
            var box = findChild(p, "comboBoxNetworkInterface")
            var title = findChild(p, "estimatedPingLabel")
            compare(box.currentIndex, 2)
            compare(title.text, "Estimated ping (Wi-Fi)")

            box.activated(1)
            compare(GamePageController.networkInterfaceListIndex, 1)

            // The controller falls back to "All" when its row is gone: box and title follow.
            GamePageController.networkInterfaceListIndex = 0
            compare(box.currentIndex, 0)
            compare(findChild(box, "currentSelectionText").text, "All")
            compare(title.text, "Estimated ping (All)")
        }

        function test_selector_popup_and_width() {
            main.resizeAspectRatioDiagram = 0.85
            var model = interfaces(["Ethernet", "A network adapter with a very long name indeed, longer than the box"])
            MultiInternetController.gamePageNetworkInterfacesModel = model
            MultiInternetController.enableMultiInternet = true
            var p = page()
            var box = findChild(p, "comboBoxNetworkInterface")
            tryCompare(box, "width", 154)
            compare(box.popup.height, 48 * 3 * 0.85)
            GamePageController.networkInterfaceListIndex = 2
            tryCompare(box, "width", 284)
        }

        function test_status_icon_data() {
            return [
                { tag: "one active", active: 1, status: "inactive", title: "Multi internet inactive" },
                { tag: "two active", active: 2, status: "active", title: "Multi internet enabled" },
            ]
        }
        function test_status_icon(data) {
            MultiInternetController.numActiveInterfaces = data.active
            MultiInternetController.gamePageNetworkInterfacesModel = interfaces(["Ethernet", "Wi-Fi"])
            MultiInternetController.enableMultiInternet = true
            var p = page()
            var icon = findChild(p, "multiInternetStatusIcon")
            compare(icon.multiInternetStatus, data.status)
            compare(icon.status, Image.Ready)
            compare(findChild(p, "multiInternetStatusTip").title, data.title)
        }
    }
}
