import QtQuick
import QtQuick.Controls
import QtCharts
import QtTest
import morvane

TestMain {
    id: main

    readonly property string detailsUrl: "qrc:/qt/qml/morvane/content/views/ConnectionPage/Connections/ConnectionsDetails/ConnectionDetails.qml"

    // The figures of a details object, as plain values.
    function figures(props) {
        var m = { morvaneServer: "Frankfurt #1", gameServer: "Germany (127.10.1.5)", duration: "00:01:05",
                  protocol: "UDP", port: 27015, lastPing: 41, avgPing: 42, maxPing: 50, minPing: 40,
                  bytesSent: 1536, bytesSentPerSecond: 0, bytesReceived: 2048, bytesReceivedPerSecond: 1024,
                  jitter: 3, packetLoss: 0 }
        for (var key in props)
            m[key] = props[key]
        return m
    }

    Component {
        id: chartHost
        Item {
            width: 1000
            height: 400
            property alias chart: chart
            property alias routes: routes
            QtObject {
                id: routes
                property var names: []
                property var sources: []
                property var pingSeries: TestGenerators.make()
                property var smaPingSeries: TestGenerators.make()
                property var chartRoutesIndexes: []
                property var networkInterfaces: ["All"]
                property int networkInterfaceListIndex: 0
                signal rowsInserted(var parent, int first, int last)
                signal rowsRemoved(var parent, int first, int last)
                signal modelReset()
                function rowCount() { return names.length }
                function getRouteName(pos) { return names[pos] }
                function getRouteSeries(pos) { return pos < sources.length ? sources[pos] : null }
            }
            QtObject {
                id: detailsModel
                property var routes: routes
                property bool usesMultiInternet: false
            }
            PingChart { id: chart; anchors.fill: parent }
        }
    }

    Component {
        id: routesHost
        Item {
            width: 1200
            height: 400
            property alias table: table
            property alias details: detailsModel
            QtObject {
                id: detailsModel
                property bool usesMultiInternet: false
                property var routes: TestGenerators.routes([
                    { established: true, values: ["<b>Frankfurt #1</b>", "Established", "UDP6", "eth0", "00:00:10",
                                                  1536, 0, 0, 42, 40, 50, 41, "0%"] },
                    { established: false, values: ["Paris #2", "Lost", "TCP", "", "00:00:04",
                                                   0, 0, 0, 0, 0, 0, 0, "0%"] }])
            }
            RouteDetails { id: table; anchors.fill: parent }
        }
    }

    TestCase {
        name: "ConnectionDetails"
        when: windowShown

        function init() {
            main.resizeAspectRatio = 1
            pagesLoader.navigations = []
            pagesLoader.backs = 0
        }
        function cleanup() { main.unload() }

        function values(rows) { return rows.map((r) => r.auxText) }

        function test_general_status_rows_data() {
            return [
                { tag: "all known", props: {}, values: ["Frankfurt #1", "Germany (127.10.1.5)", "00:01:05", "UDP / 27015"] },
                { tag: "not started", props: { duration: "", protocol: "", port: 0, morvaneServer: "", gameServer: "" },
                  values: ["", "", "-", "-"] },
                { tag: "port unknown", props: { protocol: "TCP", port: 0 },
                  values: ["Frankfurt #1", "Germany (127.10.1.5)", "00:01:05", "-"] }
            ]
        }
        function test_general_status_rows(data) {
            var page = main.load(detailsUrl, { gameName: "CS2" })
            compare(values(page.generalStatusRows(figures(data.props))), data.values)
            compare(page.generalStatusRows(figures({})).map((r) => r.text),
                    ["Morvane server", "Game server", "Duration", "Protocol / Port"])
        }

        function test_ping_and_data_rows_data() {
            return [
                { tag: "figures", props: {}, ping: ["41 ms", "42 ms", "50 ms", "40 ms"],
                  data: ["1.5 KB, 0 B/s", "2 KB, 1 KB/s", "3 ms", "0 %"] },
                { tag: "zeros", props: { lastPing: 0, avgPing: 0, maxPing: 0, minPing: 0, bytesSent: 0,
                                         bytesReceived: 0, jitter: 0 },
                  ping: ["-", "-", "-", "-"], data: ["-", "-", "-", "0 %"] },
                { tag: "packet loss", props: { packetLoss: 7 }, ping: ["41 ms", "42 ms", "50 ms", "40 ms"],
                  data: ["1.5 KB, 0 B/s", "2 KB, 1 KB/s", "3 ms", "7 %"] }
            ]
        }
        function test_ping_and_data_rows(data) {
            var page = main.load(detailsUrl, { gameName: "CS2" })
            compare(values(page.pingRows(figures(data.props))), data.ping)
            compare(values(page.dataRows(figures(data.props))), data.data)
        }

        function test_unknown_connection_shows_fallbacks() {
            var page = main.load(detailsUrl, { connectionId: 99, gameName: "CS2", gameIcon: "image://appicon/730" })
            compare(page.title, "CS2 connection details")
            verify(page.isSubpage)
            compare(page.subpageGameIcon, "image://appicon/730")
            var shown = (card) => findChild(page, card).cardDetails.map((r) => r.auxText)
            compare(shown("generalStatusCard"), ["", "", "-", "-"])
            compare(shown("pingCard"), ["-", "-", "-", "-"])
            compare(shown("dataCard"), ["-", "-", "-", "0 %"])
            page.backButtonClicked()
            compare(pagesLoader.backs, 1)
        }

        function test_empty_name_title() {
            var page = main.load(detailsUrl, {})
            compare(page.title, " connection details")
        }

        function test_tabs() {
            var page = main.load(detailsUrl, { gameName: "CS2" })
            var chartButton = findChild(page, "pingChartButton")
            var routeButton = findChild(page, "routeDetailsButton")
            var loader = findChild(page, "tabLoader")
            verify(String(loader.source).endsWith("PingChart.qml"))
            compare(chartButton.background.border.color, Qt.color("#22EBA3"))
            compare(routeButton.background.border.color, Qt.color("transparent"))
            mouseMove(routeButton, 5, 5)
            tryCompare(routeButton.background, "color", Qt.color("#242933"))
            mouseMove(chartButton, 5, 5)
            tryCompare(chartButton.background, "color", Qt.color("#191D24"))
            var chartHeight = loader.height
            verify(chartHeight > 0)
            mouseClick(routeButton)
            verify(!page.isPingChartSelected)
            verify(String(loader.source).endsWith("RouteDetails.qml"))
            compare(loader.height, chartHeight)
            compare(routeButton.background.border.color, Qt.color("#22EBA3"))
            mouseClick(routeButton)
            verify(!page.isPingChartSelected)
            mouseClick(chartButton)
            verify(String(loader.source).endsWith("PingChart.qml"))
        }

        function test_tab_margin_data() {
            return [{ tag: "large", scale: 1, margin: 20 }, { tag: "small", scale: 0.75, margin: 10 }]
        }
        function test_tab_margin(data) {
            main.resizeAspectRatio = data.scale
            var page = main.load(detailsUrl, {})
            var loader = findChild(page, "tabLoader")
            tryCompare(loader.parent.parent, "height", loader.y + loader.height + data.margin)
        }
    }

    TestCase {
        name: "ConnectionDetailsCard"
        when: windowShown

        function cleanup() { main.unload() }

        function test_card() {
            var card = main.load("qrc:/qt/qml/morvane/content/views/ConnectionPage/Connections/ConnectionsDetails/ConnectionDetailsCard.qml",
                                 { icon: "\uf201", iconText: "Ping",
                                   cardDetails: [{ text: "Game server", auxText: "<b>A</b> very long game server name (127.10.1.5) that cannot fit" },
                                                 { text: "Duration", auxText: "00:00:05" }] })
            main.width = 400
            var values = findChild(card, "rowValue")
            waitForRendering(card)
            var rows = []
            for (var i = 0; i < card.children[0].children[1].children.length; ++i) {
                var row = card.children[0].children[1].children[i]
                if (row.modelData)
                    rows.push(row)
            }
            compare(rows.length, 2)
            var longValue = rows[0].children[1]
            var shortValue = rows[1].children[1]
            compare(longValue.textFormat, Text.PlainText)
            verify(longValue.truncated)
            verify(!shortValue.truncated)
            // The label stays whole and the value has all the rest of the row.
            var label = rows[0].children[0]
            verify(label.width >= label.implicitWidth, label.width + " of " + label.implicitWidth)
            compare(longValue.x + longValue.width, rows[0].width)
            verify(Math.abs(longValue.x - label.width - rows[0].spacing - 16) < 1, "value at " + longValue.x)
            mouseMove(longValue, 5, 5)
            var tip = findChild(longValue, "rowValueTip")
            tryCompare(tip, "visible", true)
            compare(tip.title, "<b>A</b> very long game server name (127.10.1.5) that cannot fit")
            compare(longValue.children[0].cursorShape, Qt.PointingHandCursor)
            compare(shortValue.children[0].cursorShape, Qt.ArrowCursor)
            main.width = 1440
        }

        function test_icon_size_data() {
            return [{ tag: "large", scale: 1, size: 20 }, { tag: "small", scale: 0.75, size: 16 }]
        }
        function test_icon_size(data) {
            main.resizeAspectRatio = data.scale
            var card = main.load("qrc:/qt/qml/morvane/content/views/ConnectionPage/Connections/ConnectionsDetails/ConnectionDetailsCard.qml",
                                 { icon: "\uf201", iconText: "Ping", cardDetails: [] })
            compare(findChild(card, "cardIcon").font.pixelSize, data.size)
            verify(!findChild(card, "rowValue"))
            main.resizeAspectRatio = 1
        }
    }

    TestCase {
        name: "PingChart"
        when: windowShown

        function seriesNames(host) {
            var view = findChild(host.chart, "chartView")
            var names = []
            for (var i = 0; i < view.count; ++i)
                names.push(view.series(i).name)
            return names
        }

        function lineColour(host, name) {
            var view = findChild(host.chart, "chartView")
            var series = view.series(name)
            return series ? series.color : null
        }

        function test_reload_charts_active_routes_in_palette_order() {
            var host = createTemporaryObject(chartHost, main)
            var routes = host.routes
            routes.names = ["Newest", "Lost", "Nameless", "Oldest"]
            routes.sources = [TestGenerators.make(), TestGenerators.make(), TestGenerators.make(), TestGenerators.make()]
            routes.names[2] = ""
            routes.chartRoutesIndexes = [0, 2, 3]
            host.chart.reloadRoutes()
            compare(seriesNames(host), ["Actual ping", "Average ping", "Newest", "Oldest"])
            compare(host.chart.routeCount, 2)
            compare(lineColour(host, "Actual ping"), Qt.color("#22EBA3"))
            compare(lineColour(host, "Average ping"), Qt.color("#EBECED"))
            compare(lineColour(host, "Newest"), Qt.color("#89832E"))
            compare(lineColour(host, "Oldest"), Qt.color("#1F35A2"))
            var view = findChild(host.chart, "chartView")
            verify(view.series("Actual ping").visible)
            verify(!view.series("Average ping").visible)
            verify(!view.series("Newest").visible)
            compare(view.series("Average ping").style, Qt.DashLine)
        }

        function test_new_routes() {
            var host = createTemporaryObject(chartHost, main)
            var routes = host.routes
            routes.names = ["A"]
            routes.sources = [TestGenerators.make()]
            routes.chartRoutesIndexes = [0]
            host.chart.reloadRoutes()
            var view = findChild(host.chart, "chartView")
            var before = view.series("A")
            // A route inserted at the top that is not charted leaves the lines alone.
            routes.names = ["B", "A"]
            routes.sources = [TestGenerators.make(), routes.sources[0]]
            routes.chartRoutesIndexes = [1]
            routes.rowsInserted(null, 0, 0)
            compare(view.series("A"), before)
            compare(seriesNames(host), ["Actual ping", "Average ping", "A"])
            // A charted one rebuilds the chart, and the lines move along the palette.
            routes.names = ["C", "B", "A"]
            routes.sources = [TestGenerators.make(), routes.sources[0], routes.sources[1]]
            routes.chartRoutesIndexes = [0, 2]
            routes.rowsInserted(null, 0, 0)
            compare(seriesNames(host), ["Actual ping", "Average ping", "C", "A"])
            compare(lineColour(host, "C"), Qt.color("#89832E"))
            compare(lineColour(host, "A"), Qt.color("#1F35A2"))
            // Any other insertion reloads.
            routes.chartRoutesIndexes = [0]
            routes.rowsInserted(null, 1, 2)
            compare(seriesNames(host), ["Actual ping", "Average ping", "C"])
        }

        function test_palette_starts_over_after_sixteen() {
            var host = createTemporaryObject(chartHost, main)
            var names = [], sources = [], indexes = []
            for (var i = 0; i < 17; ++i) {
                names.push("Route " + i)
                sources.push(TestGenerators.make())
                indexes.push(i)
            }
            host.routes.names = names
            host.routes.sources = sources
            host.routes.chartRoutesIndexes = indexes
            host.chart.reloadRoutes()
            compare(host.chart.routeCount, 17)
            compare(lineColour(host, "Route 15"), Qt.color("#569273"))
            compare(lineColour(host, "Route 16"), Qt.color("#89832E"))
        }
    }

    TestCase {
        name: "RouteDetails"
        when: windowShown

        // The shown cell: delegates waiting for reuse are hidden and keep their old names.
        function cellAt(view, row, column) {
            var items = view.contentItem.children
            for (var i = 0; i < items.length; ++i) {
                if (items[i].visible && items[i].objectName === "route_" + row + "_" + column)
                    return items[i]
            }
            return null
        }

        function test_column_ratios_data() {
            return [
                { tag: "one interface", mi: false, ratios: [0.16, 0, 0, 0, 0.09, 0.1, 0.1, 0.08, 0.09, 0.09, 0.09, 0.09, 0.09] },
                { tag: "multi internet", mi: true, ratios: [0.15, 0, 0, 0.1, 0.08, 0.09, 0.09, 0.07, 0.08, 0.08, 0.08, 0.08, 0.08] }
            ]
        }
        function test_column_ratios(data) {
            var host = createTemporaryObject(routesHost, main)
            host.details.usesMultiInternet = data.mi
            var ratios = host.table.buildColumnRatios()
            compare(ratios.length, 13)
            for (var c = 0; c < 13; ++c)
                fuzzyCompare(ratios[c], data.ratios[c], 1e-9)
            fuzzyCompare(ratios.reduce((a, b) => a + b, 0), 0.98, 1e-9)
            // The widths follow at once, header and cells alike.
            var view = host.table.tableView
            view.forceLayout()
            fuzzyCompare(view.columnWidthProvider(3), view.width * data.ratios[3], 1e-6)
            compare(view.columnWidthProvider(1), 0)
        }

        function test_cells_data() {
            return [
                { tag: "server with protocol", column: 0, text: "<b>Frankfurt #1</b> (UDP6)" },
                { tag: "interface", column: 3, text: "eth0" },
                { tag: "bytes", column: 5, text: "1.5 KB" },
                { tag: "no bytes", column: 6, text: "0 B" },
                { tag: "jitter of 0", column: 7, text: "0 ms" },
                { tag: "average ping", column: 8, text: "42 ms" },
                { tag: "packet loss", column: 12, text: "0%" }
            ]
        }
        function test_cells(data) {
            var host = createTemporaryObject(routesHost, main)
            host.details.usesMultiInternet = true
            var view = host.table.tableView
            view.forceLayout()
            waitForRendering(host.table)
            var cell = cellAt(view, 0, data.column)
            verify(cell)
            var label = findChild(cell, "routeCellText")
            compare(label.text, data.text)
            compare(label.textFormat, Text.PlainText)
        }

        function test_header_shows_without_routes_data() {
            return [{ tag: "one interface", mi: false, shown: 10 }, { tag: "multi internet", mi: true, shown: 11 }]
        }
        function test_header_shows_without_routes(data) {
            var host = createTemporaryObject(routesHost, main)
            host.details.routes = TestGenerators.routes([])
            host.details.usesMultiInternet = data.mi
            waitForRendering(host.table)
            var texts = []
            var items = findChild(host.table, "routesHeaderRow").children
            for (var i = 0; i < items.length; ++i) {
                if (items[i].visible && items[i].width > 0 && items[i].headerText !== undefined)
                    texts.push(items[i].headerText)
            }
            compare(texts.length, data.shown)
            verify(texts.indexOf("Morvane server") >= 0)
            compare(texts.indexOf("Network Interface") >= 0, data.mi)
        }

        function test_lost_route_indicator() {
            var host = createTemporaryObject(routesHost, main)
            var view = host.table.tableView
            view.forceLayout()
            waitForRendering(host.table)
            var indicator = findChild(cellAt(view, 0, 0), "statusIndicator")
            verify(indicator.visible)
            compare(indicator.color, Qt.color("#1A22EBA3"))
            compare(indicator.children[0].color, Qt.color("#22EBA3"))
            compare(indicator.children[0].text, "\uf8dd")
            var lost = findChild(cellAt(view, 1, 0), "statusIndicator")
            compare(lost.color, Qt.color("#1A878D97"))
            compare(lost.children[0].color, Qt.color("#878D97"))
            compare(lost.children[0].text, "\ue250")
            verify(!findChild(cellAt(view, 0, 4), "statusIndicator").visible)
            // Without multi-internet the interface column takes no room and is not made.
            verify(!cellAt(view, 0, 3))
        }
    }

    TestCase {
        name: "EmptyAndWaitingCards"
        when: windowShown

        function cleanup() { main.unload() }

        function test_empty_card() {
            main.tutorialStarts = 0
            var card = main.load("qrc:/qt/qml/morvane/content/views/ConnectionPage/Connections/ConnectionsEmptyState.qml")
            compare(card.width, main.width)
            compare(card.height, main.height)
            compare(card.color, Qt.color("#111317"))
            var empty = findChild(card, "connectionsEmptyState")
            compare(empty.iconSource, "\ue099")
            compare(empty.noResultText, "No apps configured")
            compare(empty.textNotFound, "Add an app to configure an optimized route, improving stability and ping.")
            mouseClick(card, 10, 10)
            compare(main.tutorialStarts, 0)
            empty.linkActivatedAction()
            compare(main.tutorialStarts, 1)
        }

        function test_waiting_card() {
            var card = main.load("qrc:/qt/qml/morvane/content/views/ConnectionPage/Connections/ConnectionsWaitingConnection.qml")
            compare(card.width, main.width)
            compare(card.height, main.height)
            var animation = findChild(card, "fallingIcons")
            // The animation starts by itself each time the card is made.
            tryVerify(() => animation.mainAnim.running, 1000)
            fuzzyCompare(animation.x + animation.width / 2, card.width / 2, 1)
            fuzzyCompare(animation.y + animation.height / 2, card.height / 2, 1)
        }
    }
}
