pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import morvane

// The "Bandwidth monitor" card: what all applications use now against the bandwidth the
// limits come from, where those came from, and the button that measures again.
Rectangle {
    id: card

    property bool compact: false
    // The process model; its totals are the current use.
    property var shaperModel: null

    // The drawer is the page's; the card only asks for it.
    signal runSpeedTestClicked()

    // kbps in whole Mbps, halves upwards.
    function kbpsToMbps(kbps) { return Math.round(kbps / 1000) }
    // Where the limits come from, and when they were set.
    function basedOnText() {
        var when = Qt.formatDateTime(new Date(TrafficShaperController.limitsSetTimestamp * 1000), "dd/MM/yy - hh:mm")
        return TrafficShaperController.limitsFromSpeedtest ? qsTr("Based on speed test on %1").arg(when)
                                                           : qsTr("Manually set on %1").arg(when)
    }

    color: Theme.surface
    radius: Theme.radiusLarge
    clip: true
    implicitHeight: cardColumn.implicitHeight + 48

    ColumnLayout {
        id: cardColumn
        anchors.fill: parent
        anchors.margins: 24
        spacing: 16

        RowLayout {
            Layout.fillWidth: true
            Layout.preferredHeight: 60
            spacing: 16
            MorvaneText {
                textStyle: Theme.textCardTitle
                text: qsTr("Bandwidth monitor")
                color: Theme.textPrimary
            }
            MorvaneText {
                objectName: "basedOnIcon"
                visible: card.compact
                textStyle: Theme.textIconSmall
                text: "\uf059"
                color: Theme.line
                Layout.alignment: Qt.AlignVCenter
                HoverHandler {
                    id: toolButtonBasedButtonHandler
                    cursorShape: Qt.PointingHandCursor
                }
                MorvaneToolTip {
                    visible: toolButtonBasedButtonHandler.hovered
                    title: textBasedOn.text
                }
            }
            Rectangle {
                visible: !card.compact
                color: Theme.surfaceHighlight
                Layout.preferredWidth: 1
                Layout.preferredHeight: 18
            }
            MorvaneText {
                id: textBasedOn
                objectName: "textBasedOn"
                // Shown with the card and empty until limits are set: an item that turned visible
                // while the page's content was hidden was left unplaced, over the title.
                visible: !card.compact
                textStyle: Theme.textBody
                text: TrafficShaperController.limitsSetTimestamp > 0 ? card.basedOnText() : ""
                color: Theme.textSecondary
            }
            Item { Layout.fillWidth: true }
            MorvaneButton {
                id: buttonRunSpeedTest
                objectName: "buttonRunSpeedTest"
                kind: MorvaneButton.Outline
                text: qsTr("Run speed test")
                font.pixelSize: Theme.fontSizeLarge
                font.weight: Font.Medium
                fade: 100
                implicitHeight: 44
                implicitWidth: runSpeedTestText.implicitWidth + 48
                Layout.alignment: Qt.AlignRight
                contentItem: Item {
                    RowLayout {
                        anchors.centerIn: parent
                        spacing: 8
                        MorvaneText {
                            objectName: "refreshButtonIcon"
                            textStyle: Theme.textIcon
                            text: "\ue630"
                            color: Theme.textPrimary
                            Layout.alignment: Qt.AlignCenter
                        }
                        MorvaneText {
                            id: runSpeedTestText
                            textStyle: Theme.textBodyMedium
                            font.pixelSize: Theme.fontSizeLarge
                            text: buttonRunSpeedTest.text
                            color: Theme.textPrimary
                        }
                    }
                }
                onClicked: card.runSpeedTestClicked()
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 12
            Repeater {
                model: [
                    { glyph: "\uf063", name: "download", start: Theme.downloadBarStart, end: Theme.downloadBarEnd },
                    { glyph: "\uf062", name: "upload", start: Theme.uploadBarStart, end: Theme.uploadBarEnd }
                ]
                delegate: RowLayout {
                    id: direction
                    required property var modelData
                    readonly property bool down: modelData.name === "download"
                    readonly property real usage: !card.shaperModel ? 0
                        : down ? card.shaperModel.totDownloadSpeed : card.shaperModel.totUploadSpeed
                    readonly property real total: down ? TrafficShaperController.downloadBandwidth
                                                       : TrafficShaperController.uploadBandwidth
                    spacing: 12
                    Layout.fillWidth: true
                    MorvaneText {
                        textStyle: Theme.textIconSmall
                        text: direction.modelData.glyph
                        color: Theme.textDim
                    }
                    Column {
                        spacing: 6
                        Layout.preferredWidth: 80
                        MorvaneText {
                            objectName: direction.modelData.name + "Usage"
                            textStyle: Theme.textBodyStrong
                            text: qsTr("%1 Mbps").arg(card.kbpsToMbps(direction.usage))
                            color: Theme.textPrimary
                        }
                        MorvaneText {
                            objectName: direction.modelData.name + "Bandwidth"
                            textStyle: Theme.textCaption
                            text: qsTr("%1 Mbps").arg(card.kbpsToMbps(direction.total))
                            color: Theme.textSecondary
                        }
                    }
                    UsageBar {
                        objectName: direction.modelData.name + "ProgressHeader"
                        currentUsage: direction.usage
                        totalBandwidth: direction.total
                        startColor: direction.modelData.start
                        endColor: direction.modelData.end
                        trackColor: Theme.surfaceRaised
                        Layout.preferredWidth: 342
                        Layout.preferredHeight: 24
                        Layout.fillWidth: true
                    }
                }
            }
        }
    }
}
