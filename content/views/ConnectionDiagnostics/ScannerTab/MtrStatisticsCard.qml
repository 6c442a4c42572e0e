pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import morvane
import Mtr

// The route trace: one row per hop with its host, latency grade, loss, probes and reply times;
// the card grows to its table's height.
ResultCard {
    id: mtrStatisticsRow
    objectName: "mtrStatisticsRow"

    // The results page.
    required property var page
    readonly property bool resultsLoaded: page.mtrJsonData !== undefined
    readonly property var hops: resultsLoaded && page.mtrJsonData.hops ? page.mtrJsonData.hops : []
    // The grades of a reply time, by upper bound.
    readonly property var latencyLevels: [
        { max: 0, label: qsTr("Timeout"), color: Theme.surfaceHighlight, textColor: Theme.textSecondary, opacity: 1 },
        { max: 50, label: qsTr("Low"), color: Theme.green, textColor: Theme.green, opacity: 0.1 },
        { max: 100, label: qsTr("Medium"), color: Theme.pingFair, textColor: Theme.pingFair, opacity: 0.1 },
        { max: 9999, label: qsTr("High"), color: Theme.orange, textColor: Theme.orange, opacity: 0.1 }
    ]
    readonly property real hostWidth: Theme.scale < 1 ? 160 : 244

    // The grade of a mean reply time: 0 is no reply at all.
    function getLatencyInfo(rtt) {
        if (rtt === 0)
            return latencyLevels[0]
        for (let i = 1; i < latencyLevels.length; ++i) {
            if (latencyLevels[i].max >= rtt)
                return latencyLevels[i]
        }
        return latencyLevels[latencyLevels.length - 1]
    }
    // The share of probes without a reply; "-" before any probe was sent.
    function lossText(hop) {
        return hop.sent > 0 ? qsTr("%1 %").arg((100 - hop.recv / hop.sent * 100).toFixed(2)) : "-"
    }
    function hostText(hop) {
        return hop.error === Mtr.NoReply || hop.error === Mtr.Unreacheable ? "\u2014" : hop.host
    }

    // The table while it exists.
    property Item table: null

    width: page.width
    // The table's own height; 100 while the card waits for its result.
    height: table ? table.implicitHeight + 24 : 100
    visible: page.mtrTest
    loading: !resultsLoaded
    Repeater {
        id: contentLoader
        model: mtrStatisticsRow.resultsLoaded ? 1 : 0
        onItemAdded: (index, item) => mtrStatisticsRow.table = item
        onItemRemoved: mtrStatisticsRow.table = null
        ColumnLayout {
            id: contentColumn
            anchors.fill: parent
            objectName: "contentColumn"
            spacing: 16
            CardTitleBar {
                id: mtrCardTitleBar
                Layout.margins: 24
                Layout.bottomMargin: 0
                cardTitle: qsTr("MTR statistics")
                tooltipTitle: qsTr("MTR statistics")
                tooltipInfoText: qsTr("Shows the different stages your connection goes through to reach the server. It helps you check for any slowdowns or data loss along the way.")
                cardCategory: qsTr("Routing")
            }
            Row {
                id: mtrDataTable
                objectName: "mtrDataTable"
                Layout.fillWidth: true
                Layout.leftMargin: 24
                Layout.rightMargin: 24
                Layout.preferredHeight: 48 + 1 + 40 * mtrStatisticsRow.hops.length
                readonly property real valueWidth: (width - mtrStatisticsRow.hostWidth - 135) / 7
                Repeater {
                    model: [{ header: qsTr("Host"), kind: "host" }, { header: qsTr("Latency"), kind: "latency" },
                            { header: qsTr("Loss"), kind: "loss" }, { header: qsTr("Sent"), kind: "sent" },
                            { header: qsTr("Received"), kind: "recv" }, { header: qsTr("Best"), kind: "minRtt" },
                            { header: qsTr("Average"), kind: "rtt" }, { header: qsTr("Worst"), kind: "maxRtt" },
                            { header: qsTr("Last"), kind: "lastRtt" }]
                    Column {
                        id: tableColumn
                        required property var modelData
                        objectName: modelData.kind + "Column"
                        width: modelData.kind === "host" ? mtrStatisticsRow.hostWidth
                             : modelData.kind === "latency" ? 135 : mtrDataTable.valueWidth
                        RowLayout {
                            width: parent.width
                            height: 48
                            spacing: 8
                            MorvaneText { textStyle: Theme.textBodyBold; text: tableColumn.modelData.header; color: Theme.textSecondary }
                            MorvaneText {
                                id: mtrLatencyInfo
                                objectName: "mtrLatencyInfo"
                                visible: tableColumn.modelData.kind === "latency"
                                textStyle: Theme.textIconLarge
                                font.bold: true
                                text: "\uf059"
                                color: mtrLatencyInfoToolTipHover.hovered ? Theme.textPrimary : Theme.line
                                HoverHandler { id: mtrLatencyInfoToolTipHover; cursorShape: Qt.PointingHandCursor }
                                MorvaneToolTip {
                                    title: qsTr("Latency (also known as ping) is the time it takes data to travel from your device to the server and back. Lower latency means faster response times.")
                                    visible: mtrLatencyInfoToolTipHover.hovered
                                }
                            }
                            Item { Layout.fillWidth: true }
                        }
                        Rectangle { width: parent.width; height: 1; color: Theme.line }
                        Repeater {
                            model: mtrStatisticsRow.hops
                            Item {
                                id: cell
                                required property var modelData
                                required property int index
                                readonly property string kind: tableColumn.modelData.kind
                                readonly property var latency: mtrStatisticsRow.getLatencyInfo(modelData.rtt)
                                width: tableColumn.width
                                height: 40
                                MorvaneText {
                                    id: cellText
                                    objectName: "mtr_" + cell.kind + "_" + cell.index
                                    visible: cell.kind !== "latency"
                                    anchors.fill: parent
                                    verticalAlignment: Text.AlignVCenter
                                    elide: Text.ElideRight
                                    color: Theme.textSoft
                                    text: cell.kind === "host" ? mtrStatisticsRow.hostText(cell.modelData)
                                        : cell.kind === "loss" ? mtrStatisticsRow.lossText(cell.modelData)
                                        : cell.kind === "sent" || cell.kind === "recv" ? String(cell.modelData[cell.kind])
                                        : cell.kind === "latency" ? "" : qsTr("%1 ms").arg(cell.modelData[cell.kind])
                                    HoverHandler {
                                        id: hostToolTipHover
                                        enabled: cellText.truncated
                                        cursorShape: Qt.PointingHandCursor
                                    }
                                    MorvaneToolTip { title: cellText.text; visible: cellText.truncated && hostToolTipHover.hovered }
                                }
                                Rectangle {
                                    id: latencyIndicator
                                    visible: cell.kind === "latency"
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: latencyText.implicitWidth + 16
                                    height: latencyText.implicitHeight + 4
                                    radius: height / 2
                                    color: cell.latency.color
                                    opacity: cell.latency.opacity
                                }
                                MorvaneText {
                                    id: latencyText
                                    objectName: "mtr_level_" + cell.index
                                    visible: cell.kind === "latency"
                                    anchors.centerIn: latencyIndicator
                                    textStyle: Theme.textBodyMedium
                                    text: cell.latency.label
                                    color: cell.latency.textColor
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
