import QtQuick
import QtQuick.Layouts
import QtCharts
import RttChartController
import morvane

// Live round-trip times of the monitored servers: series made here and filled by the
// controller from their sample generators, the time window dragged with the left button.
ColumnLayout {
    id: root

    property bool autoscroll: true
    property string lastMetric: "all"

    function createSeries(type, name, data_source) {
        const series = chartView.createSeries(type, name, xAxis, yAxis)
        controller.addSeries(series, data_source)
        return series
    }

    function removeSeries(series) {
        chartView.removeSeries(series)
    }

    // Shows only the series called `name` that pass the metric filter; "keepLast" (or no
    // metric) keeps the filter in use.
    function showHideSeries(name, metric) {
        if (metric === undefined)
            metric = "keepLast"
        if (metric !== "keepLast")
            lastMetric = metric
        for (let i = 0; i < chartView.count; ++i)
            chartView.series(i).visible = false
        for (let j = 0; j < chartView.count; ++j) {
            const series = chartView.series(j)
            if (series.name === name && (lastMetric === "all" || series.metric === lastMetric))
                series.visible = true
        }
    }

    function removeAllSeries() {
        chartView.removeAllSeries()
        controller.removeAllSeries()
    }

    function seriesCount() {
        return chartView.count
    }

    function setTimeframe(timeframe) {
        controller.visibleDatapoints = timeframe
    }

    spacing: 0

    RttChartController {
        id: controller
        objectName: "controller"
        autoscroll: root.autoscroll && !chartMouseArea.dragging
        timeAxis: xAxis
    }

    ChartView {
        id: chartView
        objectName: "chartView"

        property real numMsecVisible: controller.xAxisMax - controller.xAxisMin
        property real msecPerPixel: numMsecVisible / width

        Layout.fillWidth: true
        Layout.fillHeight: true
        antialiasing: true
        backgroundColor: "transparent"
        legend.visible: false
        animationOptions: ChartView.NoAnimation
        // No drop shadow: the chart's background is transparent and has no border, so its shadow
        // showed nothing, yet every point rendered and blurred an image of the whole chart for it.
        dropShadowEnabled: false

        DateTimeAxis {
            id: xAxis
            gridVisible: false
            format: "hh:mm"
            tickCount: controller.xTickCount
            color: Theme.surfaceHighlight
            labelsColor: Theme.textSecondary
            labelsFont: Qt.font({ family: Theme.fontFamily, pixelSize: Theme.fontSizeSmall })
        }

        ValuesAxis {
            id: yAxis
            gridVisible: false
            min: controller.yAxisMin
            max: controller.yAxisMax
            tickCount: controller.yTickCount
            labelFormat: "%d"
            color: Theme.surfaceHighlight
            labelsColor: Theme.textSecondary
            labelsFont: Qt.font({ family: Theme.fontFamily, pixelSize: Theme.fontSizeSmall })
        }

        ChartDragArea {
            id: chartMouseArea
            objectName: "chartMouseArea"
            chart: chartView
            chartController: controller
        }
    }
}
