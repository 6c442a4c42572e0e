import QtQuick
import QtTest
import QtCharts
import morvane

TestMain {
    id: main

    FontLoader { id: iconFont; source: "qrc:/qt/qml/morvane/content/fonts/Font-Awesome-Classic-Pro-Solid-v7.otf" }
    FontLoader { source: "qrc:/qt/qml/morvane/content/fonts/Ubuntu-Regular.ttf" }

    // The page's surface, for the picture a person looks at.
    Component {
        id: darkBackdrop
        Rectangle { anchors.fill: parent; z: -1; color: "#111317" }
    }

    TestCase {
        name: "RttChart"
        when: windowShown

        property var chart: null
        property var controller: null
        property var now: 0

        function init() {
            chart = main.load("qrc:/qt/qml/morvane/content/components/RttChart/RttChart.qml")
            chart.anchors.fill = undefined
            chart.width = 1000
            chart.height = 400
            controller = findChild(chart, "controller")
            now = Math.floor(Date.now() / 1000) * 1000
        }
        function cleanup() { main.unload() }

        // A generator with one sample a second over the last `seconds`, each of `value`.
        function filled(seconds, value) {
            var generator = ChartFeed.generator()
            for (var s = seconds; s >= 0; --s)
                ChartFeed.add(generator, now - s * 1000, value)
            return generator
        }

        // Two servers with the four series a server card makes, tagged by metric.
        function twoServers() {
            var made = []
            var metrics = [[ChartView.SeriesTypeArea, "latency"], [ChartView.SeriesTypeLine, "latency"],
                           [ChartView.SeriesTypeScatter, "jitter"], [ChartView.SeriesTypeScatter, "packetLoss"]]
            var names = ["A", "B"]
            for (var n = 0; n < names.length; ++n) {
                for (var m = 0; m < metrics.length; ++m) {
                    var series = chart.createSeries(metrics[m][0], names[n], filled(5, 20))
                    series.metric = metrics[m][1]
                    made.push(series)
                }
            }
            var untagged = chart.createSeries(ChartView.SeriesTypeLine, "A", filled(5, 20))
            made.push(untagged)
            return made
        }
        function visibleOnes(series) {
            var shown = []
            for (var i = 0; i < series.length; ++i)
                if (series[i].visible)
                    shown.push(series[i].name + ":" + (series[i].metric || "none"))
            return shown.join(" ")
        }

        function test_show_hide_data() {
            return [{ tag: "everything of A", calls: [["A", "all"]], shown: "A:latency A:latency A:jitter A:packetLoss A:none", last: "all" },
                    { tag: "latency keeps area and line", calls: [["A", "latency"]], shown: "A:latency A:latency", last: "latency" },
                    { tag: "empty name hides all, filter kept", calls: [["A", "jitter"], [""]], shown: "", last: "jitter" },
                    { tag: "name alone keeps the filter", calls: [["A", "jitter"], ["B"]], shown: "B:jitter", last: "jitter" },
                    { tag: "keepLast is the name alone", calls: [["A", "packetLoss"], ["B", "keepLast"]], shown: "B:packetLoss", last: "packetLoss" },
                    { tag: "unknown name", calls: [["C", "all"]], shown: "", last: "all" }]
        }
        function test_show_hide(data) {
            var series = twoServers()
            for (var i = 0; i < data.calls.length; ++i)
                chart.showHideSeries.apply(chart, data.calls[i])
            compare(visibleOnes(series), data.shown)
            compare(chart.lastMetric, data.last)
        }

        function test_remove_one_series_keeps_the_rest() {
            var series = twoServers()
            chart.removeSeries(series[1])
            compare(chart.seriesCount(), series.length - 1)
            chart.showHideSeries("A", "latency")
            var view = findChild(chart, "chartView")
            compare(view.series(0).name, "A")
            verify(view.series(0).visible)
            verify(view.series(0).upperSeries.count > 0, "its points stay")
        }

        function test_timeframe() {
            chart.createSeries(ChartView.SeriesTypeLine, "A", filled(900, 30))
            chart.setTimeframe(15)
            compare(controller.xAxisMax.getTime(), now)
            compare(controller.xAxisMax.getTime() - controller.xAxisMin.getTime(), 15 * 60000)
        }

        function test_drag_scrolls_by_the_pixels_time() {
            chart.createSeries(ChartView.SeriesTypeLine, "A", filled(600, 30))
            chart.setTimeframe(5)
            var area = findChild(chart, "chartMouseArea")
            var view = findChild(chart, "chartView")
            compare(view.width, 1000)
            mousePress(area, 500, 200, Qt.LeftButton)
            verify(!controller.autoscroll, "the window stops following while held")
            compare(area.cursorShape, Qt.ClosedHandCursor)
            mouseMove(area, 600, 200, -1, Qt.LeftButton)
            compare(controller.xAxisMax.getTime(), now - 30000, "right: back in time")
            mouseMove(area, 500, 200, -1, Qt.LeftButton)
            compare(controller.xAxisMax.getTime(), now, "left: forward again")
            mouseMove(area, 300, 200, -1, Qt.LeftButton)
            compare(controller.xAxisMax.getTime(), now, "never past the newest sample")
            compare(controller.xAxisMax.getTime() - controller.xAxisMin.getTime(), 300000)
            mouseRelease(area, 300, 200, Qt.LeftButton)
            compare(area.cursorShape, Qt.ArrowCursor)
            verify(controller.autoscroll)
        }

        function test_press_without_move_only_pauses() {
            chart.createSeries(ChartView.SeriesTypeLine, "A", filled(600, 30))
            var area = findChild(chart, "chartMouseArea")
            var end = controller.xAxisMax.getTime()
            mousePress(area, 500, 200, Qt.LeftButton)
            verify(!controller.autoscroll)
            mouseRelease(area, 500, 200, Qt.LeftButton)
            compare(controller.xAxisMax.getTime(), end)
            verify(controller.autoscroll)
        }

        function test_right_press_does_nothing() {
            chart.createSeries(ChartView.SeriesTypeLine, "A", filled(600, 30))
            var area = findChild(chart, "chartMouseArea")
            var end = controller.xAxisMax.getTime()
            mousePress(area, 500, 200, Qt.RightButton)
            verify(controller.autoscroll)
            compare(area.cursorShape, Qt.ArrowCursor)
            mouseMove(area, 700, 200, -1, Qt.RightButton)
            mouseRelease(area, 700, 200, Qt.RightButton)
            compare(controller.xAxisMax.getTime(), end)
        }

        function test_remove_all_series() {
            twoServers()
            chart.setTimeframe(30)
            chart.removeAllSeries()
            compare(chart.seriesCount(), 0)
            compare(controller.visibleDatapoints, 1)
        }

        // A bridge of the local service shaped to 30 ms, pinged four times a second: the series
        // follows the live samples and shows about 30 ms.
        function test_live_bridge_series() {
            var generator = ChartFeed.bridgeSeries(30, 250)
            verify(generator !== null, "the local service's bridge could not be shaped")
            var series = chart.createSeries(ChartView.SeriesTypeLine, "Bridge", generator)
            series.color = "#22EBA3"
            var area = chart.createSeries(ChartView.SeriesTypeArea, "Bridge", generator)
            area.color = "#22EBA3"
            area.borderColor = "#22EBA3"
            area.opacity = 0.1
            tryVerify(function () { return series.count >= 6 }, 10000)
            var end = controller.xAxisMax.getTime()
            tryVerify(function () { return controller.xAxisMax.getTime() > end }, 5000, "the window follows")
            for (var i = 0; i < series.count; ++i) {
                verify(series.at(i).y >= 30, "round trip below the shaped latency: " + series.at(i).y)
                verify(series.at(i).y < 500)
            }
            fuzzyCompare(series.at(series.count - 1).x, controller.xAxisMax.getTime(), 1)
            createTemporaryObject(darkBackdrop, main)
            waitForRendering(chart)
            grabImage(chart).save("artefacts/charts-rtt-live.png")
            ChartFeed.stopBridge()
        }
    }
}
