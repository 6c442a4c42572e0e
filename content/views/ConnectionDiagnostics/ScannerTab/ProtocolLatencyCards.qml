pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import morvane

// The ping test by protocol: UDP, TCP and ICMP cards with jitter, latency, probe counts, loss
// and one bar per probe, orange for a probe without a reply.
Row {
    id: protocolLatencyContainer
    objectName: "protocolLatencyContainer"

    // The results page.
    required property var page

    width: page.width
    height: 372
    spacing: 18
    visible: page.pingTest

    Repeater {
        model: [{ key: "udp", title: qsTr("UDP"), tooltip: qsTr("UDP (User Datagram Protocol)"),
                  info: qsTr("UDP is a protocol used to send data quickly, without checking if every piece arrives correctly. It's great for activities that need speed and can handle small losses, like online gaming and live streaming.") },
                { key: "tcp", title: qsTr("TCP"), tooltip: qsTr("TCP (Transmission Control Protocol)"),
                  info: qsTr("TCP ensures all data arrives safely and in the correct order. It's more reliable but a bit slower than UDP, making it perfect for activities like web browsing or downloading files.") },
                { key: "icmp", title: qsTr("ICMP"), tooltip: qsTr("ICMP (Internet Control Message Protocol)"),
                  info: qsTr("ICMP is a protocol used to check the status of the network, like when you 'ping' to test your connection. It's not used to transmit data like UDP and TCP but helps diagnose network issues.") }]
        ResultCard {
            id: card
            required property var modelData
            required property int index
            readonly property var stats: protocolLatencyContainer.page.pingJsonData
                                         ? protocolLatencyContainer.page.pingJsonData[modelData.key] : undefined
            // Two decimals in the format, or nothing without the figures.
            function fixed(name, format) {
                return card.stats && card.stats[name] !== undefined ? format.arg(card.stats[name].toFixed(2)) : ""
            }
            function count(name) { return card.stats && card.stats[name] !== undefined ? String(card.stats[name]) : "" }

            objectName: modelData.key
            width: protocolLatencyContainer.width / 3 - 2 * protocolLatencyContainer.spacing / 3
            height: parent.height
            // Only the first card sweeps on while the scan runs.
            loading: !protocolLatencyContainer.page.pingResultsLoaded
                     || (index === 0 && protocolLatencyContainer.page.scannerRunning)
            Repeater {
                model: protocolLatencyContainer.page.pingResultsLoaded ? 1 : 0
                ColumnLayout {
                    anchors.fill: parent
                    spacing: 0
                    CardTitleBar {
                        Layout.margins: 24
                        Layout.bottomMargin: 0
                        cardTitle: card.modelData.title
                        tooltipTitle: card.modelData.tooltip
                        tooltipInfoText: card.modelData.info
                        cardCategory: qsTr("Protocol")
                    }
                    Repeater {
                        model: [[qsTr("Jitter"), card.fixed("jitter", qsTr("%1 ms")), "Jitter"],
                                [qsTr("Average latency"), card.fixed("rtt", qsTr("%1 ms")), "Latency"]]
                        ColumnLayout {
                            id: figure
                            required property var modelData
                            Layout.leftMargin: 24
                            Layout.rightMargin: 24
                            Layout.topMargin: 16
                            spacing: 0
                            MorvaneText {
                                Layout.preferredHeight: 24
                                verticalAlignment: Text.AlignVCenter
                                textStyle: Theme.textCaption
                                text: figure.modelData[0]
                                color: Theme.textSecondary
                            }
                            MorvaneText {
                                objectName: card.modelData.key + figure.modelData[2]
                                Layout.preferredHeight: 24
                                Layout.fillWidth: true
                                verticalAlignment: Text.AlignVCenter
                                textStyle: Theme.textCaptionStrong
                                elide: Text.ElideRight
                                text: figure.modelData[1]
                                color: Theme.textPrimary
                            }
                        }
                    }
                    RowLayout {
                        Layout.leftMargin: 24
                        Layout.topMargin: 16
                        spacing: 8
                        MorvaneText { Layout.preferredHeight: 24; verticalAlignment: Text.AlignVCenter; textStyle: Theme.textCaption
                                      text: qsTr("Packet"); color: Theme.textSecondary }
                        MorvaneText {
                            objectName: card.modelData.key + "PacketInfoText"
                            Layout.preferredHeight: 24
                            verticalAlignment: Text.AlignVCenter
                            textStyle: Theme.textIconLarge
                            font.bold: true
                            text: "\uf059"
                            color: packetHover.hovered ? Theme.textPrimary : Theme.line
                            HoverHandler { id: packetHover; cursorShape: Qt.PointingHandCursor }
                            MorvaneToolTip { title: qsTr("Number of packets sent and received."); visible: packetHover.hovered }
                        }
                    }
                    RowLayout {
                        Layout.leftMargin: 24
                        spacing: 8
                        Repeater {
                            model: [["\uf062", "sent"], ["\uf063", "received"]]
                            RowLayout {
                                id: packets
                                required property var modelData
                                spacing: 8
                                MorvaneText { Layout.preferredHeight: 24; verticalAlignment: Text.AlignVCenter
                                              textStyle: Theme.textIcon; font.pixelSize: Theme.fontSizeSmall
                                              text: packets.modelData[0]; color: Theme.textSecondary }
                                MorvaneText { objectName: card.modelData.key + "_" + packets.modelData[1]
                                              Layout.preferredHeight: 24; verticalAlignment: Text.AlignVCenter
                                              textStyle: Theme.textCaptionStrong; text: card.count(packets.modelData[1])
                                              color: Theme.textPrimary }
                            }
                        }
                    }
                    RowLayout {
                        Layout.fillWidth: true
                        Layout.leftMargin: 24
                        Layout.rightMargin: 24
                        Layout.topMargin: 16
                        MorvaneText { Layout.preferredHeight: 24; verticalAlignment: Text.AlignVCenter
                                      text: qsTr("Packet loss"); color: Theme.textSecondary }
                        Item { Layout.fillWidth: true }
                        MorvaneText { objectName: card.modelData.key + "Loss"; Layout.preferredHeight: 24
                                      verticalAlignment: Text.AlignVCenter; textStyle: Theme.textBodyBold
                                      text: card.fixed("packetLossPerc", qsTr("%1 %")); color: Theme.textPrimary }
                    }
                    RowLayout {
                        objectName: card.modelData.key + "Bars"
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        Layout.margins: 24
                        Layout.topMargin: 8
                        Layout.bottomMargin: 24 + 8
                        spacing: 4
                        Repeater {
                            model: card.stats && card.stats.samples ? card.stats.samples : []
                            Image {
                                required property int modelData
                                readonly property bool answered: modelData > 0
                                Layout.fillWidth: true
                                Layout.preferredWidth: 1
                                Layout.preferredHeight: 44
                                source: "qrc:/qt/qml/morvane/content/assets/images/diagnostics/packetLoss"
                                        + (answered ? "Empty" : "Filled") + "Bar.svg"
                            }
                        }
                    }
                }
            }
        }
    }
}
