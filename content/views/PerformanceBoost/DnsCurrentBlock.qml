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
                // A fixed width, so the response column stands in one place whatever the row shows;
                // a long name shortens the addresses rather than push the column over.
                width: currentDnsBlock.compact ? 470 : 570
                spacing: 16
                // What the rank, the name and the tags take with their gaps, and a gap before the
                // response.
                readonly property real othersWidth: 40 + currentNameText.width + currentTag.width
                                                    + (fastestTag.visible ? fastestTag.width + spacing : 0)
                                                    + 3 * spacing + 16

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
                    id: currentNameText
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
                    width: Math.max(0, Math.min(implicitWidth, currentDnsBlock.compact && fastestTag.visible ? 130
                                                : currentDnsBlock.compact ? 180 : 207,
                                                currentRow1.width - currentRow1.othersWidth))
                    text: !currentDnsBlock.server ? "" : currentDnsBlock.server.secondaryIp.length > 0
                          ? currentDnsBlock.server.primaryIp + " / " + currentDnsBlock.server.secondaryIp
                          : currentDnsBlock.server.primaryIp
                }
                DnsTag {
                    id: currentTag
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
