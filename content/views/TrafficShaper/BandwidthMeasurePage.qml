pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import morvane

// The drawer's second page: the speed test as it runs and ends (two dials, or the failure
// with Retry), the network it measured, and below, once it has ended, the figures by hand.
ColumnLayout {
    id: page1Item
    objectName: "page1Item"

    // The drawer's state of the present test: ended, failed, its network known, and whether
    // several connections are in use.
    property bool isTestFinished: false
    property bool testFailed: false
    property bool isBandwidthDataSet: false
    property bool isMultiInternetEnabled: false
    // The measured speeds in whole Mbps and the network facts as copied at the test's start.
    property int downloadSpeedCurrent: 0
    property int uploadSpeedCurrent: 0
    property string isp: " - "
    property string ip: " - "
    property string interfaceName: " - "
    // What makes a typed figure acceptable.
    property var validatorRegex: null
    // The figures typed by hand; empty for none.
    readonly property alias manualDownload: inaccurateDataSection.manualDownload
    readonly property alias manualUpload: inaccurateDataSection.manualUpload

    // Retry on the failure panel.
    signal retryClicked()

    // Back to a closed, empty manual entry, for a new opening of the drawer.
    function reset() { inaccurateDataSection.reset() }

    spacing: 24

    Rectangle {
        objectName: "measurementCard"
        color: Theme.clear
        border.width: 1
        border.color: Theme.surfaceHighlight
        radius: Theme.radiusLarge
        implicitHeight: contentCol.implicitHeight + 48
        Layout.fillWidth: true
        Layout.topMargin: 16
        Layout.alignment: Qt.AlignTop

        ColumnLayout {
            id: contentCol
            anchors.fill: parent
            anchors.margins: 24
            spacing: 16

            RowLayout {
                visible: !page1Item.testFailed
                spacing: 10
                Layout.fillWidth: true
                MorvaneText {
                    objectName: "statusText"
                    text: page1Item.isTestFinished ? qsTr("Test completed") : qsTr("Testing your connection...")
                    textStyle: Theme.textLead
                    font.weight: Font.Bold
                    color: Theme.textPrimary
                }
                // One slot for the spinner and the check mark: the row keeps its shape as they swap.
                Item {
                    Layout.preferredWidth: 30
                    Layout.preferredHeight: 30
                    Image {
                        objectName: "loadingSpinner"
                        anchors.fill: parent
                        visible: !page1Item.isTestFinished
                        source: "qrc:/qt/qml/morvane/content/assets/images/loaders/mini-red-loading.png"
                        sourceSize.width: 30
                        sourceSize.height: 30
                        fillMode: Image.PreserveAspectFit
                        smooth: true
                        RotationAnimation on rotation {
                            from: 0
                            to: 360
                            duration: 1000
                            loops: Animation.Infinite
                            running: page1Item.visible && !page1Item.isTestFinished
                        }
                    }
                    Item {
                        objectName: "iconWrapper"
                        anchors.fill: parent
                        visible: page1Item.isTestFinished && !page1Item.testFailed
                        Rectangle {
                            anchors.centerIn: parent
                            width: 26
                            height: 26
                            radius: width / 2
                            border.width: 1
                            border.color: Theme.green
                            opacity: 0.1
                        }
                        MorvaneText {
                            anchors.centerIn: parent
                            text: "\uf058"
                            textStyle: Theme.textIconSmall
                            font.pixelSize: Theme.fontSizeLarge
                            color: Theme.green
                        }
                    }
                }
                Item { Layout.fillWidth: true }
            }
            MorvaneText {
                // The drawer's texts keep to its left edge in every language: a right-to-left text
                // left to align by itself goes to the far side of its box.
                horizontalAlignment: Text.AlignLeft
                objectName: "explanationText"
                visible: !page1Item.testFailed
                text: page1Item.isTestFinished ? qsTr("This is the detected bandwidth for your connection.")
                                               : qsTr("Please wait while we measure the maximum bandwidth of your connection.")
                textStyle: Theme.textBody
                color: Theme.textSoft
                wrapMode: Text.WordWrap
                Layout.fillWidth: true
            }
            RowLayout {
                objectName: "gaugeRow"
                visible: !page1Item.testFailed
                spacing: 32
                Layout.fillWidth: true
                Repeater {
                    model: [
                        { id: "downloadSpeedCurrent", gradStart: Theme.gaugeDownloadStart,
                          gradEnd: Theme.gaugeDownloadEnd, fillText: qsTr("Download") },
                        { id: "uploadSpeedCurrent", gradStart: Theme.gaugeUploadStart,
                          gradEnd: Theme.gaugeUploadEnd, fillText: qsTr("Upload") }
                    ]
                    delegate: Item {
                        id: gaugeSlot
                        required property var modelData
                        Layout.fillWidth: true
                        Layout.preferredHeight: 230
                        GaugeChart {
                            objectName: gaugeSlot.modelData.id + "Gauge"
                            anchors.centerIn: parent
                            currentValue: page1Item[gaugeSlot.modelData.id]
                            gaugeText: gaugeSlot.modelData.fillText
                            gradStartColor: gaugeSlot.modelData.gradStart
                            gradEndColor: gaugeSlot.modelData.gradEnd
                            isTestFinished: page1Item.isTestFinished
                        }
                    }
                }
            }
            ColumnLayout {
                objectName: "errorPanel"
                visible: page1Item.testFailed
                spacing: 8
                Layout.fillWidth: true
                Rectangle {
                    color: Theme.clear
                    border.width: 1
                    border.color: Theme.surfaceRaisedHover
                    radius: 30
                    Layout.preferredWidth: 60
                    Layout.preferredHeight: 60
                    Layout.alignment: Qt.AlignHCenter
                    MorvaneText {
                        anchors.centerIn: parent
                        text: "\ue36a"
                        textStyle: Theme.textIconSmall
                        font.pixelSize: Theme.glyphSizeLarge
                        color: Theme.textSecondary
                    }
                }
                MorvaneText {
                    text: qsTr("Test failed")
                    textStyle: Theme.textTitle
                    color: Theme.textPrimary
                    Layout.alignment: Qt.AlignHCenter
                    Layout.topMargin: 16
                }
                MorvaneText {
                    text: qsTr("It could be a network issue or a temporary error.")
                    textStyle: Theme.textBody
                    color: Theme.textSoft
                    wrapMode: Text.WordWrap
                    horizontalAlignment: Text.AlignHCenter
                    Layout.fillWidth: true
                    Layout.bottomMargin: 16
                }
                MorvaneButton {
                    objectName: "retryButton"
                    kind: MorvaneButton.Outline
                    text: qsTr("Retry")
                    implicitHeight: 40
                    implicitWidth: label.implicitWidth + 28
                    Layout.alignment: Qt.AlignHCenter
                    Layout.bottomMargin: 16
                    onClicked: page1Item.retryClicked()
                }
            }
            RowLayout {
                objectName: "networkInfos"
                spacing: 12
                Layout.fillWidth: true
                Layout.preferredHeight: 22
                Layout.alignment: Qt.AlignCenter
                Rectangle {
                    objectName: "primaryNetworkBadge"
                    visible: page1Item.isBandwidthDataSet && page1Item.isMultiInternetEnabled
                    color: Theme.clear
                    border.width: 1
                    border.color: Theme.line
                    radius: Theme.radiusSmall
                    Layout.preferredWidth: 107
                    Layout.fillHeight: true
                    MorvaneText {
                        anchors.centerIn: parent
                        text: qsTr("Primary network")
                        textStyle: Theme.textBody
                        color: Theme.textSecondary
                    }
                }
                Rectangle {
                    visible: page1Item.isBandwidthDataSet
                    color: Theme.surfaceHighlight
                    Layout.preferredWidth: 1
                    Layout.fillHeight: true
                }
                Repeater {
                    model: [
                        { name: "ispText", field: "isp", limited: true },
                        { name: "ipText", field: "ip", limited: false },
                        { name: "interfaceText", field: "interfaceName", limited: true }
                    ]
                    delegate: RowLayout {
                        id: fact
                        required property int index
                        required property var modelData
                        spacing: 12
                        Layout.fillHeight: true
                        Rectangle {
                            visible: fact.index > 0
                            color: Theme.surfaceHighlight
                            Layout.preferredWidth: 1
                            Layout.fillHeight: true
                        }
                        MorvaneText {
                            id: factText
                            objectName: fact.modelData.name
                            text: page1Item[fact.modelData.field]
                            textFormat: Text.PlainText
                            textStyle: Theme.textBody
                            color: Theme.textSecondary
                            elide: Text.ElideRight
                            Layout.maximumWidth: fact.modelData.limited ? 130 : -1
                            HoverHandler {
                                id: factHover
                                enabled: factText.truncated
                                cursorShape: Qt.PointingHandCursor
                            }
                            MorvaneToolTip {
                                visible: factText.truncated && factHover.hovered
                                title: factText.text
                                titleFormat: Text.PlainText
                            }
                        }
                    }
                }
                Item { Layout.fillWidth: true }
            }
        }
    }

    InaccurateDataSection {
        id: inaccurateDataSection
        visible: page1Item.isTestFinished
        testFailed: page1Item.testFailed
        validatorRegex: page1Item.validatorRegex
        Layout.fillWidth: true
        Layout.preferredHeight: visible ? implicitHeight : 0
        Layout.bottomMargin: 24
    }
}
