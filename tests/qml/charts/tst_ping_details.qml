import QtQuick
import QtTest
import QtCharts
import morvane

TestMain {
    id: main

    FontLoader { id: iconFont; source: "qrc:/qt/qml/morvane/content/fonts/Font-Awesome-Classic-Pro-Solid-v7.otf" }
    FontLoader { source: "qrc:/qt/qml/morvane/content/fonts/Ubuntu-Regular.ttf" }

    // The connection-details page's model as the chart reads it by name.
    property QtObject detailsModel: QtObject {
        property bool usesMultiInternet: true
        property QtObject routes: QtObject {
            property var networkInterfaces: ["All", "Ethernet", "Wi-Fi"]
            property int networkInterfaceListIndex: 0
        }
    }

    TestCase {
        name: "PingDetailsRttChart"
        when: windowShown

        property var chart: null
        property var controller: null

        function init() {
            main.detailsModel.usesMultiInternet = true
            main.detailsModel.routes.networkInterfaces = ["All", "Ethernet", "Wi-Fi"]
            main.detailsModel.routes.networkInterfaceListIndex = 0
            MultiInternetController.numActiveInterfaces = 2
            MultiInternetController.gamePageNetworkInterfacesModel = null
            chart = main.load(Qt.resolvedUrl("PingChartHost.qml"))
            chart.anchors.fill = undefined
            chart.y = 80
            chart.width = 1000
            chart.height = 300
            controller = findChild(chart, "controller")
        }
        function cleanup() { main.unload() }

        function generator() {
            var g = ChartFeed.generator()
            var now = Date.now()
            for (var s = 30; s >= 0; --s)
                ChartFeed.add(g, now - s * 1000, 20 + s)
            return g
        }
        function addStandardSeries() {
            chart.createSeries(ChartView.SeriesTypeLine, "Actual ping", generator())
            chart.createSeries(ChartView.SeriesTypeLine, "Average ping", generator())
            chart.createSeries(ChartView.SeriesTypeLine, "Route 1", generator())
            chart.createSeries(ChartView.SeriesTypeLine, "Route 2", generator())
        }
        // The legend makes its entries anew on each addition; the old ones go a moment later.
        function entry(i) {
            wait(0)
            waitForRendering(chart)
            return findChild(chart, "legendEntry" + i)
        }
        function shownSeries() {
            var view = findChild(chart, "chartView")
            var shown = []
            for (var i = 0; i < view.count; ++i)
                shown.push(view.series(i).visible)
            return shown
        }

        function test_actual_ping_alone_shown() {
            addStandardSeries()
            compare(shownSeries(), [true, false, false, false])
            var legend = findChild(chart, "legend")
            compare(legend.seriesCount, 4)
            verify(entry(0).checked)
            verify(!entry(1).checked && !entry(2).checked && !entry(3).checked)
            compare(String(entry(0).markerColor), "#22eba3")
            compare(String(entry(2).markerColor), "#ff0000", "routes take the palette in order")
            verify(findChild(chart, "chartView").series(0).count > 0, "the controller filled it")
        }

        function test_legend_toggles_its_series_only() {
            addStandardSeries()
            mouseClick(entry(2))
            compare(shownSeries(), [true, false, true, false])
            mouseClick(entry(2))
            compare(shownSeries(), [true, false, false, false])
            mouseClick(entry(0))
            compare(shownSeries(), [false, false, false, false])
        }

        // The actual and average ping of a route over a bridge of the local service shaped to 30 ms.
        function test_live_actual_and_average() {
            var route = ChartFeed.bridgeSeries(30, 250)
            verify(route !== null, "the local service's bridge could not be shaped")
            var pair = ChartFeed.aggregate([route], 4)
            var actual = chart.createSeries(ChartView.SeriesTypeLine, "Actual ping", pair[0])
            actual.color = "#22EBA3"
            var average = chart.createSeries(ChartView.SeriesTypeLine, "Average ping", pair[1])
            average.color = "#EBECED"
            average.style = Qt.DashLine
            var routeLine = chart.createSeries(ChartView.SeriesTypeLine, "Route 1", route)
            tryVerify(function () { return actual.count >= 6 }, 10000)
            for (var i = 0; i < actual.count; ++i)
                verify(actual.at(i).y >= 30, "below the shaped latency: " + actual.at(i).y)
            compare(shownSeries(), [true, false, false])
            compare(average.count, 0, "hidden, the average is left as it was")
            mouseClick(entry(1))
            compare(shownSeries(), [true, true, false])
            tryVerify(function () { return average.count >= 3 }, 10000, "shown, the average fills")
            createTemporaryObject(darkBackdrop, main)
            waitForRendering(chart)
            grabImage(main).save("artefacts/charts-ping-live.png")
            ChartFeed.stopBridge()
        }

        function test_remove_all_series() {
            addStandardSeries()
            chart.removeAllSeries()
            compare(chart.seriesCount(), 0)
            compare(findChild(chart, "legend").seriesCount, 0)
            verify(entry(0) === null)
            chart.createSeries(ChartView.SeriesTypeLine, "Average ping", generator())
            compare(findChild(chart, "legend").seriesCount, 1)
            compare(String(entry(0).markerColor), "#22eba3", "a new set starts at the first colour")
        }

        function test_interface_combo_width_data() {
            return [{ tag: "minimum", text: 40, indicator: 10, width: 154 },
                    { tag: "between", text: 120, indicator: 10, width: 180 },
                    { tag: "maximum", text: 300, indicator: 10, width: 284 }]
        }
        function test_interface_combo_width(data) {
            var combo = findChild(chart, "comboBoxNetworkInterface")
            findChild(combo, "textMeasurer").width = data.text
            findChild(combo, "indicatorIcon").width = data.indicator
            tryCompare(combo, "width", data.width)
        }

        function test_interface_choice_goes_to_the_routes() {
            var combo = findChild(chart, "comboBoxNetworkInterface")
            verify(combo.enabled)
            compare(findChild(combo, "currentSelectionText").text, "All")
            combo.activated(2)
            compare(main.detailsModel.routes.networkInterfaceListIndex, 2)
        }

        function test_popup_height_follows_diagram_scale() {
            main.resizeAspectRatioDiagram = 0.85
            var combo = findChild(chart, "comboBoxNetworkInterface")
            combo.popup.open()
            fuzzyCompare(combo.popup.height, 48 * 3 * 0.85, 0.01)
            compare(combo.popup.y, combo.height + 8)
            combo.popup.close()
            main.resizeAspectRatioDiagram = 1
        }

        function test_disabled_interface_combo_data() {
            return [{ tag: "one interface, game page lists another", model: true, text: "Ethernet 2" },
                    { tag: "one interface, nothing listed", model: false, text: "" }]
        }
        function test_disabled_interface_combo(data) {
            MultiInternetController.gamePageNetworkInterfacesModel = data.model ? ChartFeed.interfacesModel(["All", "Ethernet 2"]) : null
            main.detailsModel.routes.networkInterfaces = ["All", "Ethernet"]
            var combo = findChild(chart, "comboBoxNetworkInterface")
            verify(!combo.enabled, "two entries are not a choice")
            compare(findChild(combo, "currentSelectionText").text, data.text)
        }

        function test_multi_internet_status_data() {
            return [{ tag: "none", active: 0, icon: "active", title: "Multi internet enabled" },
                    { tag: "one", active: 1, icon: "inactive", title: "Multi internet inactive" },
                    { tag: "two", active: 2, icon: "active", title: "Multi internet enabled" }]
        }
        function test_multi_internet_status(data) {
            MultiInternetController.numActiveInterfaces = data.active
            var icon = findChild(chart, "multiInternetStatusIcon")
            compare(String(icon.source), "qrc:/qt/qml/morvane/content/assets/images/icons/solid-globe-circle-" + data.icon + ".svg")
            compare(icon.status, Image.Ready)
            compare(findChild(chart, "multiInternetToolTip").title, data.title)
        }

        function test_without_multi_internet_only_time_window() {
            main.detailsModel.usesMultiInternet = false
            verify(!findChild(chart, "multiInternetStatusIcon").visible)
            verify(!findChild(chart, "comboBoxNetworkInterface").visible)
            verify(!findChild(chart, "controlSeparator").visible)
            verify(findChild(chart, "customCombobox").visible)
        }

        function row(selector, i) {
            var list = selector.popup.contentItem
            tryVerify(function () { return list.itemAtIndex(i) !== null })
            waitForRendering(list)
            return list.itemAtIndex(i)
        }

        function test_time_window_selector() {
            var selector = findChild(chart, "customCombobox")
            compare(selector.displayText, "1 min")
            compare(controller.visibleDatapoints, 1)
            verify(!isNaN(controller.xAxisMax.getTime()), "the first choice was written")
            var spy = createTemporaryObject(spyComponent, main, { target: controller })
            selector.popup.open()
            tryCompare(selector.popup, "opened", true)
            mouseClick(row(selector, 2))
            compare(spy.count, 1)
            compare(controller.visibleDatapoints, 15)
            compare(selector.displayText, "15 min")
            selector.popup.open()
            tryCompare(selector.popup, "opened", true)
            mouseClick(row(selector, 2))
            compare(spy.count, 1, "the same choice writes nothing")
        }
    }

    // The page's surface, for the picture a person looks at.
    Component {
        id: darkBackdrop
        Rectangle { anchors.fill: parent; z: -1; color: "#111317" }
    }

    Component {
        id: spyComponent
        SignalSpy { signalName: "visibleDatapointsChanged" }
    }

    TestCase {
        name: "CustomLegend"
        when: windowShown

        function legend(colors) {
            var l = main.load("qrc:/qt/qml/morvane/content/components/RttChart/CustomLegend.qml",
                              { seriesColors: colors || [] })
            l.anchors.fill = undefined
            l.width = 600
            l.height = 40
            return l
        }
        function cleanup() { main.unload() }

        function test_entry_defaults_and_size() {
            var l = legend(["#22EBA3"])
            l.addSeries("Actual ping")
            l.addSeries("")
            var first = findChild(l, "legendEntry0")
            var label = findChild(first, "legendLabel")
            compare(first.width, label.implicitWidth + 34)
            compare(first.height, label.implicitHeight + 10)
            compare(String(findChild(l, "legendEntry1").markerColor), "#000000", "no colour: black dot")
            compare(findChild(findChild(l, "legendEntry1"), "legendLabel").text, "")
        }

        function test_clicks_emit_and_survive_new_entries() {
            var l = legend()
            l.addSeries("Actual ping")
            l.addSeries("Route")
            var got = []
            l.toggled.connect(function (i, name, checked) { got.push([i, name, checked]) })
            wait(0)
            waitForRendering(l)
            mouseClick(findChild(l, "legendEntry1"))
            mouseClick(findChild(l, "legendEntry0"))
            compare(got, [[1, "Route", true], [0, "Actual ping", false]])
            l.addSeries("Route 2")
            wait(0)
            verify(findChild(l, "legendEntry1").checked)
            verify(!findChild(l, "legendEntry0").checked)
        }

        function test_hover_look() {
            var l = legend()
            l.addSeries("Route")
            l.addSeries("Actual ping")
            wait(0)
            waitForRendering(l)
            var route = findChild(l, "legendEntry0")
            // Hover needs a move that starts outside the entry: the first synthetic move may land
            // where the window already believes the pointer is, and then it changes nothing.
            mouseMove(l, l.width - 1, l.height - 1, 20)
            mouseMove(route, route.width / 2, route.height / 2, 20)
            mouseMove(route, route.width / 2 + 1, route.height / 2, 20)
            tryCompare(route, "color", "#101215")
            compare(String(route.border.color), "#3a3f46")
            var actual = findChild(l, "legendEntry1")
            mouseMove(actual)
            compare(String(actual.color), "#191d24")
        }

        function test_scrolls_only_when_wider() {
            var l = legend()
            l.addSeries("Actual ping")
            var scroller = findChild(l, "horizontalScroll")
            verify(!scroller.needsHorizontalScroll)
            verify(findChild(l, "legendEntry0").mapToItem(l, 0, 0).x > 0, "centred")
            for (var i = 0; i < 12; ++i)
                l.addSeries("A long route name " + i)
            tryVerify(function () { return scroller.needsHorizontalScroll })
            compare(findChild(l, "legendEntry0").mapToItem(l, 0, 0).x, 0)
        }
    }
}
