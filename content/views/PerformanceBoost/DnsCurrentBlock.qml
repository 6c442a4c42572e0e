import QtQuick
import QtQuick.Layouts
import morvane

// The DNS server the adapters use now: its rank in the last test, name, addresses, its marks and
// its response time. It only shows; the list and the header change it.
Rectangle {
    id: currentDnsBlock

    // The current server, a DnsServer, with its grade's name and colour and whether it is not measured.
    property var server: null
    property var grade: null
    property bool notMeasured: false
    // The 12-px bolt of the "Fastest" mark, whose width the list's choose buttons take.
    readonly property alias fastestIcon: fastestTag.icon
    readonly property bool compact: Theme.scale < 1

    radius: Theme.radiusLarge
    color: Theme.surface

    RowLayout {
        anchors.fill: parent
        anchors.topMargin: 16
        anchors.bottomMargin: 16
        anchors.leftMargin: 24
        anchors.rightMargin: 24
        spacing: 0

        Row {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Row {
                id: currentRow1
                anchors.verticalCenter: parent.verticalCenter
                // Both marks beside a long name outgrow the compact row: the response then moves
                // over rather than lie under them.
                width: Math.max(currentDnsBlock.compact ? 470 : 570, childrenRect.width + 16)
                spacing: 16

                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 40
                    height: 40
                    radius: 12
                    color: "transparent"
                    border.width: 1
                    border.color: Theme.surfaceHighlight
                    MorvaneText {
                        objectName: "dnsCurrentRank"
                        anchors.centerIn: parent
                        textStyle: Theme.textCardTitle
                        color: Theme.textPrimary
                        text: !currentDnsBlock.server ? "" : currentDnsBlock.server.name === "Windows"
                              ? "-" : String(currentDnsBlock.server.index)
                    }
                }
                MorvaneText {
                    objectName: "dnsCurrentName"
                    anchors.verticalCenter: parent.verticalCenter
                    textStyle: Theme.textBodyStrong
                    color: Theme.textPrimary
                    text: currentDnsBlock.server ? currentDnsBlock.server.name : ""
                }
                MorvaneText {
                    id: currentIpText
                    objectName: "dnsCurrentAddresses"
                    anchors.verticalCenter: parent.verticalCenter
                    color: Theme.textSecondary
                    elide: Text.ElideRight
                    width: Math.min(implicitWidth, currentDnsBlock.compact && fastestTag.visible ? 130
                                    : currentDnsBlock.compact ? 180 : 207)
                    text: !currentDnsBlock.server ? "" : currentDnsBlock.server.secondaryIp.length > 0
                          ? currentDnsBlock.server.primaryIp + " / " + currentDnsBlock.server.secondaryIp
                          : currentDnsBlock.server.primaryIp
                }
                DnsTag {
                    anchors.verticalCenter: parent.verticalCenter
                    glyph: "\uf08d"
                    label: qsTr("Current")
                }
                DnsTag {
                    id: fastestTag
                    objectName: "dnsCurrentFastest"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: currentDnsBlock.server ? currentDnsBlock.server.isFastest : false
                    glyph: "\uf0e7"
                    label: qsTr("Fastest")
                    tint: Theme.green
                    background: Theme.green
                }
            }

            DnsResponse {
                id: currentRow2
                objectName: "dnsCurrentResponse"
                anchors.verticalCenter: parent.verticalCenter
                width: currentDnsBlock.compact ? 220 : 470
                server: currentDnsBlock.server
                grade: currentDnsBlock.grade
                notMeasured: currentDnsBlock.notMeasured
            }
        }
    }
}
