import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtCharts
import RttChartController

// A least latency chart with the shared chart's calls, used until that chart is part of
// the module: the series on one time axis and a legend with a check box per series.
ColumnLayout {
    id: root

    property var seriesNames: []

    function createSeries(type, name, rtt_generator) {
        var series = chartView.createSeries(type, name, xAxis, yAxis)
        if (!series)
            return null
        series.visible = name === qsTr("Actual ping")
        controller.addSeries(series, rtt_generator)
        seriesNames = seriesNames.concat([name])
        return series
    }

    function removeAllSeries() {
        controller.removeAllSeries()
        chartView.removeAllSeries()
        seriesNames = []
    }

    function legendColour(index) {
        if (index === 0)
            return "#22EBA3"
        if (index === 1)
            return "#EBECED"
        var palette = root.chartPalette || []
        return palette.length > 0 ? palette[(index - 2) % palette.length] : "#878D97"
    }

    spacing: 8

    RttChartController { id: controller; autoscroll: true }

    Text {
        Layout.topMargin: 24
        Layout.leftMargin: 24
        text: qsTr("Latency (ms)")
        color: "#878D97"
        font.family: "Ubuntu"
        font.pixelSize: 12
    }

    ChartView {
        id: chartView
        objectName: "chartView"
        Layout.fillWidth: true
        Layout.preferredHeight: 220
        antialiasing: true
        legend.visible: false
        backgroundColor: "#111317"
        DateTimeAxis {
            id: xAxis
            format: "hh:mm:ss"
            gridVisible: false
            min: controller.xAxisMin
            max: controller.xAxisMax
            labelsColor: "#878D97"
            color: "#242933"
        }
        ValuesAxis {
            id: yAxis
            gridLineColor: "#191D24"
            min: controller.yAxisMin
            max: controller.yAxisMax
            labelsColor: "#878D97"
            color: "#242933"
        }
    }

    Flow {
        Layout.fillWidth: true
        Layout.leftMargin: 24
        Layout.rightMargin: 24
        spacing: 16
        Repeater {
            model: root.seriesNames
            CheckBox {
                required property string modelData
                required property int index
                objectName: "legend_" + modelData
                checked: index === 0
                onToggled: {
                    var series = chartView.series(modelData)
                    if (series)
                        series.visible = checked
                }
                indicator: Rectangle {
                    x: 0
                    anchors.verticalCenter: parent.verticalCenter
                    width: 14
                    height: 14
                    radius: 3
                    color: parent.checked ? root.legendColour(parent.index) : "transparent"
                    border.width: 1
                    border.color: root.legendColour(parent.index)
                }
                contentItem: Text {
                    leftPadding: 22
                    // Route names come from the service: shown as typed.
                    textFormat: Text.PlainText
                    text: parent.modelData
                    color: "#EBECED"
                    font.family: "Ubuntu"
                    font.pixelSize: 12
                    verticalAlignment: Text.AlignVCenter
                }
            }
        }
    }
}
