pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import morvane

// The system's DNS server as the DNS test measured it, and a marker that ranks it on a bar from
// unresponsive over slowest to fastest.
ResultCard {
    id: dnsServerStatusRow
    objectName: "dnsServerStatusRow"

    // The results page.
    required property var page
    readonly property bool resultsLoaded: page.dnsJsonData !== undefined
    readonly property var server: resultsLoaded && page.dnsJsonData.servers
                                  ? page.dnsJsonData.servers[page.dnsJsonData.systemDnsIndex] : undefined
    // The system row's rank; a result without one (a failed test) places it at unresponsive.
    readonly property int speedPerc: resultsLoaded && page.dnsJsonData.systemDnsSpeedPerc !== undefined
                                     ? page.dnsJsonData.systemDnsSpeedPerc : 0

    // The marker of a rank: below 33 unresponsive, below 66 slowest, else fastest.
    function markerName(perc) { return perc < 33 ? "unresponsive" : perc < 66 ? "slowest" : "fastest" }

    width: page.width
    height: 240
    visible: page.dnsTest
    loading: !resultsLoaded
    Repeater {
        model: dnsServerStatusRow.resultsLoaded ? 1 : 0
        ColumnLayout {
            anchors.fill: parent
            spacing: 14
            CardTitleBar {
                Layout.margins: 24
                Layout.bottomMargin: 0
                cardTitle: qsTr("DNS server status")
                tooltipTitle: qsTr("DNS server status")
                tooltipInfoText: qsTr("DNS translates the website addresses you access. Here, you can see how fast your DNS server responds, indicating if it's working properly and at a good speed.")
                cardCategory: qsTr("DNS")
            }
            RowLayout {
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.leftMargin: 24
                Layout.rightMargin: 24
                Layout.topMargin: 8
                Layout.bottomMargin: 8
                spacing: 0
                Repeater {
                    model: [[qsTr("Server"), "address"], [qsTr("Description"), "description"],
                            [qsTr("Average response"), "rtt"], [qsTr("Location"), "location"]]
                    ColumnLayout {
                        id: dnsColumn
                        required property var modelData
                        required property int index
                        readonly property var server: dnsServerStatusRow.server
                        Layout.fillWidth: index < 3
                        Layout.preferredWidth: index < 3 ? 1 : -1
                        Layout.maximumWidth: index < 3 ? 100000 : 200
                        Layout.alignment: Qt.AlignTop
                        spacing: 0
                        MorvaneText { Layout.preferredHeight: 40; verticalAlignment: Text.AlignVCenter
                                      textStyle: Theme.textBodyBold; text: dnsColumn.modelData[0]; color: Theme.textSecondary }
                        Rectangle { Layout.fillWidth: true; Layout.preferredHeight: 1; color: Theme.line }
                        MorvaneText {
                            objectName: "dns_" + dnsColumn.modelData[1]
                            Layout.preferredHeight: 40
                            Layout.fillWidth: true
                            verticalAlignment: Text.AlignVCenter
                            color: Theme.textSoft
                            text: !dnsColumn.server || dnsColumn.server[dnsColumn.modelData[1]] === undefined ? ""
                                : dnsColumn.index === 2 ? qsTr("%1 ms").arg(dnsColumn.server.rtt.toFixed(2))
                                : dnsColumn.server[dnsColumn.modelData[1]]
                        }
                    }
                }
            }
            ColumnLayout {
                id: dnsStatusBar
                objectName: "dnsStatusBar"
                Layout.fillWidth: true
                Layout.leftMargin: 24
                Layout.rightMargin: 24
                Layout.bottomMargin: 24
                Layout.preferredHeight: 56
                spacing: 8
                Image {
                    id: bar
                    Layout.fillWidth: true
                    Layout.preferredHeight: 20
                    source: "qrc:/qt/qml/morvane/content/assets/images/diagnostics/dnsStatusGradientBar.svg"
                    sourceSize.width: width
                    sourceSize.height: 20
                    Image {
                        objectName: "dnsMarker"
                        x: bar.width * dnsServerStatusRow.speedPerc / 100 - 10
                        y: -4
                        sourceSize.width: 15
                        sourceSize.height: 9
                        source: "qrc:/qt/qml/morvane/content/assets/images/diagnostics/"
                                + dnsServerStatusRow.markerName(dnsServerStatusRow.speedPerc) + "Indicator.svg"
                    }
                }
                Item {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Repeater {
                        model: [[qsTr("Unresponsive"), 0], [qsTr("Slowest"), 0.5], [qsTr("Fastest"), 1]]
                        MorvaneText {
                            required property var modelData
                            x: ((parent ? parent.width : 0) - width) * modelData[1]
                            height: 24
                            verticalAlignment: Text.AlignVCenter
                            textStyle: Theme.textBodyBold
                            text: modelData[0]
                            color: Theme.textPrimary
                        }
                    }
                }
            }
        }
    }
}
