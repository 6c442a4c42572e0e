import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtCharts
import RttChartController
import morvane

// The latency of one relayed connection over time: the actual ping, its average and the
// routes, each shown or hidden from the legend; the time window dragged back and forth.
// The using view supplies `detailsModel` and may declare `chartPalette` on its root.
ColumnLayout {
    id: root

    property bool autoscroll: true
    property var multiInternetInterfacesModel: detailsModel.routes.networkInterfaces
    property bool hasOneMiInterfaceActive: MultiInternetController.numActiveInterfaces === 1

    function createSeries(type, name, rtt_generator) {
        const series = chartView.createSeries(type, name, xAxis, yAxis)
        series.visible = name === qsTr("Actual ping")
        controller.addSeries(series, rtt_generator)
        return series
    }

    function removeAllSeries() {
        controller.removeAllSeries()
        legend.removeAllSeries()
        chartView.removeAllSeries()
    }

    function seriesCount() {
        return chartView.count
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

        Layout.preferredHeight: 200
        Layout.topMargin: 24
        Layout.fillWidth: true
        antialiasing: true
        legend.visible: false
        backgroundColor: Theme.surface

        onSeriesAdded: (series) => legend.addSeries(series.name)

        DateTimeAxis {
            id: xAxis
            gridVisible: false
            format: "hh:mm:ss"
            labelsColor: Theme.textSecondary
            color: Theme.surfaceHighlight
        }

        ValuesAxis {
            id: yAxis
            gridVisible: false
            min: controller.yAxisMin
            max: controller.yAxisMax
            tickCount: controller.yTickCount
            labelsColor: Theme.textSecondary
            color: Theme.surfaceHighlight
        }

        ChartDragArea {
            id: chartMouseArea
            objectName: "chartMouseArea"
            chart: chartView
            chartController: controller
        }

        PingChartCaption {
            id: chartCaption
            anchors.top: parent.top
            anchors.topMargin: -4
            anchors.left: parent.left
            anchors.leftMargin: 12
        }

        RowLayout {
            id: controlRow
            objectName: "controlRow"

            property bool showMultiInternetCombobox: detailsModel.usesMultiInternet

            spacing: 16
            height: 44
            anchors.bottom: parent.top
            anchors.bottomMargin: 24
            anchors.right: parent.right
            anchors.rightMargin: 30

            Image {
                objectName: "multiInternetStatusIcon"
                property string multiInternetStatus: root.hasOneMiInterfaceActive ? "inactive" : "active"
                source: "qrc:/qt/qml/morvane/content/assets/images/icons/solid-globe-circle-" + multiInternetStatus + ".svg"
                sourceSize.width: 32
                sourceSize.height: 32
                Layout.preferredWidth: 32
                Layout.preferredHeight: 32
                Layout.alignment: Qt.AlignVCenter
                visible: controlRow.showMultiInternetCombobox

                HoverHandler {
                    id: mouseAreaIconLabelDelegateMultiInternet
                    cursorShape: Qt.PointingHandCursor
                }
                MorvaneToolTip {
                    objectName: "multiInternetToolTip"
                    visible: mouseAreaIconLabelDelegateMultiInternet.hovered
                    title: root.hasOneMiInterfaceActive ? qsTr("Multi internet inactive") : qsTr("Multi internet enabled")
                    description: root.hasOneMiInterfaceActive
                                 ? qsTr("Needs attention. Only one interface with active service; Multi Internet is currently inactive. You need 2+ interfaces.")
                                 : qsTr("We are using more than one connection simultaneously to optimize your applications, preventing interruptions in your sessions.")
                }
            }

            InterfaceComboBox {
                id: comboBoxNetworkInterface
                objectName: "comboBoxNetworkInterface"
                model: root.multiInternetInterfacesModel
                visible: controlRow.showMultiInternetCombobox
                Layout.preferredHeight: 44
                onActivated: (chosen) => detailsModel.routes.networkInterfaceListIndex = chosen
                Component.onCompleted: currentIndex = detailsModel.routes.networkInterfaceListIndex
            }

            Rectangle {
                objectName: "controlSeparator"
                Layout.preferredWidth: 1
                Layout.preferredHeight: 22
                Layout.alignment: Qt.AlignVCenter
                color: Theme.surfaceHighlight
                visible: controlRow.showMultiInternetCombobox
            }

            CustomComboboxPingChart {
                id: customCombobox
                objectName: "customCombobox"
                Layout.preferredHeight: 44
            }
        }
    }

    CustomLegend {
        id: legend
        objectName: "legend"
        Layout.preferredHeight: 40
        Layout.preferredWidth: root.width * 0.8
        Layout.alignment: Qt.AlignHCenter
        seriesColors: [Theme.green, Theme.textPrimary].concat(root.chartPalette || [])
        onToggled: (seriesIndex, seriesName, checked) => {
            chartView.series(parseInt(seriesIndex)).visible = checked
        }
    }
}
