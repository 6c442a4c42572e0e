pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import morvane

// The row under the chart: the legend of the three line styles, one button per monitored
// server (the selected one's series are on the chart) and the axes' units.
RowLayout {
    id: root

    // The diagnostics page: serverData.
    required property var page
    // The monitoring tab: its chart and the selection.
    required property var tab
    // The server buttons' Repeater, whose model is set again whenever serverData changes.
    readonly property alias repeater: serversButtonRepeater

    component LegendIcon: Image {
        Layout.preferredWidth: Theme.px(12)
        Layout.alignment: Qt.AlignVCenter
        fillMode: Image.PreserveAspectFit
    }
    component LegendText: MorvaneText {
        Layout.fillHeight: true
        Layout.leftMargin: Theme.px(5)
        Layout.alignment: Qt.AlignVCenter
        verticalAlignment: Text.AlignVCenter
        font.pixelSize: Theme.px(Theme.fontSizeBody)
        color: Theme.textPrimary
    }

    spacing: 0

    LegendIcon {
        id: jitterIcon
        Layout.leftMargin: Theme.px(28)
        source: "qrc:/qt/qml/morvane/content/assets/images/icons/chart-jitter.svg"
    }
    LegendText { id: jitterText; text: qsTr("Jitter") }
    LegendIcon {
        id: latencyIcon
        Layout.leftMargin: Theme.px(12)
        source: "qrc:/qt/qml/morvane/content/assets/images/icons/chart-latency.svg"
    }
    LegendText { id: latencyText; text: qsTr("Latency") }
    LegendIcon {
        id: packetLossIcon
        Layout.leftMargin: Theme.px(12)
        source: "qrc:/qt/qml/morvane/content/assets/images/icons/chart-packetloss.svg"
    }
    LegendText { id: packetLossText; text: qsTr("Packet loss") }
    Item { Layout.fillWidth: true; Layout.fillHeight: true }
    Repeater {
        id: serversButtonRepeater
        model: root.page.serverData
        ButtonSelectServer {
            id: button
            required property int index
            required property var modelData
            objectName: "serverButton" + index
            serverName: modelData.serverName
            server: modelData.server
            indicatorColor: modelData.color
            checked: index === root.tab.serversButtonGroup.checkedIndex
            visible: modelData.visible
            ButtonGroup.group: root.tab.serversButtonGroup
            Layout.fillHeight: true
            Layout.preferredWidth: buttonWidth
            Layout.minimumWidth: Math.min(buttonWidth, Theme.px(250))
            Layout.maximumWidth: Theme.px(250)
            Layout.alignment: Qt.AlignCenter
            MorvaneToolTip {
                title: button.serverName
                visible: button.hovered && button.width === Theme.px(250)
            }
            onClicked: {
                AppController.track("na_real_time_server_selection", { server: serverName })
                root.tab.serversButtonGroup.checkedIndex = index
                if (checked)
                    root.tab.rttChart.showHideSeries(serverName)
            }
            Component.onCompleted: if (checked) root.tab.rttChart.showHideSeries(serverName)
        }
    }
    Item { Layout.fillWidth: true; Layout.fillHeight: true }
    MorvaneText {
        Layout.alignment: Qt.AlignCenter
        Layout.preferredWidth: jitterIcon.width + jitterText.width + latencyIcon.width + latencyText.width
                               + packetLossIcon.width + packetLossText.width + Theme.px(30)
        horizontalAlignment: Text.AlignRight
        font.pixelSize: Theme.px(Theme.fontSizeBody)
        text: qsTr("ms | seconds")
        color: Theme.textSecondary
    }
}
