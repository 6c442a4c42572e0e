import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import ConnectionDetailsModel
import morvane

// The live figures of one relayed connection: three cards, then the ping chart or the
// route table.
Morvane_Page {
    id: connectionPageItem

    property int connectionId: 0
    property string gameName: ""
    property string gameIcon: ""
    property bool isPingChartSelected: true
    readonly property alias detailsModel: detailsModel

    title: qsTr("%1 connection details").arg(gameName)
    headerImage: "Connections.png"
    scrollEnabled: columnRoot.height > (parent ? parent.height : 0)
    isSubpage: true
    subpageGameIcon: gameIcon
    color: "transparent"
    radius: Theme.windowRadius
    onBackButtonClicked: pagesLoader.goBack()

    function msOrDash(value) { return value === 0 ? "-" : qsTr("%1 ms").arg(value) }

    function generalStatusRows(m) {
        return [
            { text: qsTr("Morvane server"), auxText: m.morvaneServer },
            { text: qsTr("Game server"), auxText: m.gameServer },
            { text: qsTr("Duration"), auxText: m.duration === "" ? "-" : m.duration },
            { text: qsTr("Protocol / Port"),
              auxText: m.protocol !== "" && m.port !== 0 ? m.protocol + " / " + m.port : "-" }
        ]
    }

    function pingRows(m) {
        return [
            { text: qsTr("Last ping"), auxText: msOrDash(m.lastPing) },
            { text: qsTr("Average ping"), auxText: msOrDash(m.avgPing) },
            { text: qsTr("Higher ping"), auxText: msOrDash(m.maxPing) },
            { text: qsTr("Lower ping"), auxText: msOrDash(m.minPing) }
        ]
    }

    function dataRows(m) {
        return [
            { text: qsTr("Bytes sent"),
              auxText: Number(m.bytesSent) === 0 ? "-" : Scripts.formatBytesWithSpeed(m.bytesSent, m.bytesSentPerSecond, true) },
            { text: qsTr("Bytes received"),
              auxText: Number(m.bytesReceived) === 0 ? "-"
                                                     : Scripts.formatBytesWithSpeed(m.bytesReceived, m.bytesReceivedPerSecond, true) },
            { text: qsTr("Jitter"), auxText: msOrDash(m.jitter) },
            { text: qsTr("Packet loss"), auxText: m.packetLoss + " %" }
        ]
    }

    ConnectionDetailsModel {
        id: detailsModel
        connectionId: connectionPageItem.connectionId
    }

    content: ColumnLayout {
        id: columnRoot
        width: parent ? parent.width : 0
        spacing: 24

        RowLayout {
            id: statsCards
            Layout.fillWidth: true
            Layout.preferredHeight: 220
            spacing: 24
            ConnectionDetailsCard {
                id: firstStatisticsCard
                objectName: "generalStatusCard"
                Layout.fillWidth: true
                Layout.fillHeight: true
                icon: "\uf1c0"
                iconText: qsTr("General status")
                cardDetails: connectionPageItem.generalStatusRows(detailsModel)
            }
            ConnectionDetailsCard {
                id: secondStatisticsCard
                objectName: "pingCard"
                Layout.fillWidth: true
                Layout.fillHeight: true
                icon: "\uf201"
                iconText: qsTr("Ping")
                cardDetails: connectionPageItem.pingRows(detailsModel)
            }
            ConnectionDetailsCard {
                id: thirdStatisticsCard
                objectName: "dataCard"
                Layout.fillWidth: true
                Layout.fillHeight: true
                icon: "\ue5e3"
                iconText: qsTr("Data connection")
                cardDetails: connectionPageItem.dataRows(detailsModel)
            }
        }

        Rectangle {
            Layout.fillWidth: true
            color: Theme.surface
            radius: Theme.radiusLarge
            implicitHeight: columnLayout.implicitHeight

            ColumnLayout {
                id: columnLayout
                anchors.left: parent.left
                anchors.right: parent.right
                spacing: 0

                RowLayout {
                    id: rowLayoutButtons
                    Layout.fillWidth: true
                    Layout.leftMargin: 24
                    Layout.topMargin: 25
                    spacing: 15
                    DetailsTabButton {
                        id: pingChartButton
                        objectName: "pingChartButton"
                        text: qsTr("Ping chart")
                        selected: connectionPageItem.isPingChartSelected
                        onClicked: connectionPageItem.isPingChartSelected = true
                    }
                    DetailsTabButton {
                        id: routeDetailsButton
                        objectName: "routeDetailsButton"
                        text: qsTr("Route details")
                        selected: !connectionPageItem.isPingChartSelected
                        onClicked: connectionPageItem.isPingChartSelected = false
                    }
                    Item { Layout.fillWidth: true }
                }

                Loader {
                    id: tabLoader
                    objectName: "tabLoader"
                    property real chartHeight: 400
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.bottomMargin: Theme.scale < 1 ? 10 : 20
                    // The route tab has no height of its own: it takes the chart tab's.
                    Layout.preferredHeight: item && (item as Item).implicitHeight > 0 ? (item as Item).implicitHeight : chartHeight
                    source: connectionPageItem.isPingChartSelected ? "PingChart.qml" : "RouteDetails.qml"
                    onLoaded: if (connectionPageItem.isPingChartSelected && (item as Item).implicitHeight > 0) chartHeight = (item as Item).implicitHeight
                }
            }
        }
    }
}
