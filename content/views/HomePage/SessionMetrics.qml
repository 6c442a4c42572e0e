import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import morvane

// The last session's four figures, each a caption over a divider over its value.
RowLayout {
    id: metrics

    property var session

    Layout.fillWidth: true
    Layout.leftMargin: 24
    Layout.rightMargin: 24
    Layout.topMargin: 12

    Repeater {
        model: metrics.session ? [
            { caption: qsTr("Lower ping"), value: qsTr("%1 ms").arg(metrics.session.minPing), fill: true },
            { caption: qsTr("Average ping"), value: qsTr("%1 ms").arg(metrics.session.avgPing), fill: true },
            { caption: qsTr("Average Jitter"), value: qsTr("%1 ms").arg(metrics.session.avgJitter), fill: false },
            { caption: qsTr("Packet loss"), value: metrics.session.pktLossPerc + " %", fill: true }
        ] : []
        ColumnLayout {
            id: figure
            required property int index
            required property var modelData
            Layout.fillWidth: true
            spacing: Theme.scale < 1 ? 8 : 12
            MorvaneText {
                textStyle: Theme.textBodyStrong
                Layout.fillWidth: true
                Layout.leftMargin: figure.index === 0 ? 0 : 12
                text: figure.modelData.caption
                color: Theme.textSecondary
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignLeft
            }
            Rectangle {
                Layout.fillWidth: true
                height: 1
                color: Theme.line
            }
            MorvaneText {
                objectName: "metricValue" + figure.index
                textStyle: Theme.textBody
                Layout.fillWidth: figure.modelData.fill
                Layout.leftMargin: figure.index === 0 ? 0 : 12
                text: figure.modelData.value
                color: Theme.textSoft
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignLeft
            }
        }
    }
}
