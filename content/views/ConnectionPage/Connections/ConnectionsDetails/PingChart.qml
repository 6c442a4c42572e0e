import QtQuick
import QtCharts
import morvane

// The connection's latency: the combined "Actual ping", its moving average and one line
// per charted route, each in a palette colour of its own.
PingDetailsRttChart {
    id: chart

    property var routesModel: detailsModel.routes
    property int routeCount: 0
    property var chartPalette: ["#89832E", "#1F35A2", "#892F2F", "#2C8184", "#8F3079", "#87502D", "#552F8B",
        "#2E895A", "#68653C", "#586296", "#9F5D5D", "#5B9799", "#925784", "#9A745D", "#705793", "#569273"]

    function reloadRoutes() {
        routeCount = 0
        removeAllSeries()
        var actual = createSeries(ChartView.SeriesTypeLine, qsTr("Actual ping"), routesModel.pingSeries)
        if (actual) {
            actual.color = "#22EBA3"
            actual.width = 1
        }
        var average = createSeries(ChartView.SeriesTypeLine, qsTr("Average ping"), routesModel.smaPingSeries)
        if (average) {
            average.color = "#EBECED"
            average.width = 1
            average.style = Qt.DashLine
        }
        var rows = routesModel.rowCount()
        for (var row = 0; row < rows; ++row)
            addRouteIfActive(row)
    }

    function addRouteIfActive(route_pos) {
        if (routesModel.chartRoutesIndexes.indexOf(route_pos) === -1)
            return
        var name = routesModel.getRouteName(route_pos)
        var source = routesModel.getRouteSeries(route_pos)
        if (!name || !source)
            return
        var series = createSeries(ChartView.SeriesTypeLine, name, source)
        if (series) {
            // Past the palette's end the colours start over.
            series.color = chartPalette[routeCount % chartPalette.length]
            routeCount += 1
        }
    }

    function addNewRoutes(first, last) {
        if (first === 0 && last === 0) {
            if (routesModel.chartRoutesIndexes.indexOf(0) !== -1)
                reloadRoutes()
            return
        }
        reloadRoutes()
    }

    Component.onCompleted: reloadRoutes()

    Connections {
        target: chart.routesModel
        function onRowsInserted(parent, first, last) { chart.addNewRoutes(first, last) }
        function onRowsRemoved() { chart.reloadRoutes() }
        function onModelReset() { chart.reloadRoutes() }
        function onPingSeriesChanged() { chart.reloadRoutes() }
    }
}
