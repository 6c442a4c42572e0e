import QtQuick
import QtCharts
import morvane

// The connection's latency: the combined "Actual ping", its moving average and one line
// per charted route, each in a palette colour of its own.
PingDetailsRttChart {
    id: chart

    property var routesModel: detailsModel.routes
    property int routeCount: 0
    property var chartPalette: Theme.chartPalette

    function reloadRoutes() {
        routeCount = 0
        removeAllSeries()
        var actual = createSeries(ChartView.SeriesTypeLine, qsTr("Actual ping"), routesModel.pingSeries)
        if (actual) {
            actual.color = Theme.green
            actual.width = 1
        }
        var average = createSeries(ChartView.SeriesTypeLine, qsTr("Average ping"), routesModel.smaPingSeries)
        if (average) {
            average.color = Theme.textPrimary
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
