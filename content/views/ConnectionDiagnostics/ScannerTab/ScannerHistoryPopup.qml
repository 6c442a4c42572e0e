pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import morvane
import ".."

// The stored scans, newest first: date, provider and the tests of each, or "Failed" for a scan
// with a test that gave no result; the eye reopens a scan on the results page.
SidePanel {
    id: root
    objectName: "scannerHistoryPopup"

    // The diagnostics page, whose cover the panel takes down.
    property var page: null
    // The stored reports, newest first, as they were when the panel was made.
    property var historyData: ScannerController.getHistory().slice().reverse()
    // The chips' glyphs and labels by test key.
    readonly property var iconData: ({ dns: { icon: "\ue60e", text: qsTr("DNS") },
                                       ping: { icon: "\uf6ff", text: qsTr("Protocol") },
                                       speedtest: { icon: "\uf626", text: qsTr("Performance") },
                                       mtr: { icon: "\ue5df", text: qsTr("Routing") } })

    // The user chose the report at index.
    signal requestLoadHistory(int index)

    // A scan without tests, or with a test that gave no result, counts as failed.
    function anyTestFailed(report) {
        const tests = report.tests || []
        return tests.length === 0 || tests.some(function (t) { return !t.result || Object.keys(t.result).length === 0 })
    }
    function setCover(shown) { if (page) page.setOverlay(shown) }

    width: Theme.px(609)
    title: qsTr("History")
    caption: qsTr("Past scanner results")
    captionSize: Theme.px(Theme.fontSizeSubtitle)
    onClosed: root.setCover(false)

    Rectangle {
        id: historyArea
        anchors.fill: parent
        color: "transparent"
        border.width: 1
        border.color: Theme.surfaceHighlight
        radius: Theme.radiusMedium
        clip: true
        ListView {
            id: historyListView
            objectName: "historyListView"
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.margins: Theme.px(24)
            height: contentHeight >= historyArea.height ? historyArea.height - 2 * Theme.px(24) : contentHeight
            model: root.historyData
            clip: true
            spacing: Theme.px(20)
            delegate: RowLayout {
                id: delegateRow
                required property var modelData
                required property int index
                readonly property bool anyTestFailed: root.anyTestFailed(modelData)
                objectName: "historyRow" + index
                width: historyListView.width
                height: Theme.px(36)
                spacing: 8
                MorvaneText {
                    font.pixelSize: Theme.px(Theme.fontSizeBody)
                    text: Scripts.formatTimestampWithLocale(delegateRow.modelData.timestamp, AppController.applicationLanguage)
                    color: Theme.textSecondary
                }
                Rectangle { Layout.preferredWidth: 1; Layout.preferredHeight: 22; color: Theme.surfaceHighlight }
                MorvaneText {
                    id: ispText
                    Layout.preferredWidth: Theme.px(80)
                    font.pixelSize: Theme.px(Theme.fontSizeBody)
                    text: delegateRow.modelData.isp || ""
                    color: Theme.textPrimary
                    maximumLineCount: 1
                    elide: Text.ElideRight
                    HoverHandler { id: ispHover; cursorShape: ispText.truncated ? Qt.PointingHandCursor : Qt.ArrowCursor }
                    MorvaneToolTip { title: ispText.text; visible: ispText.truncated && ispHover.hovered }
                }
                Item {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Row {
                        id: testIconsRow
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 8
                        Rectangle {
                            objectName: "failedBadge"
                            visible: delegateRow.anyTestFailed
                            width: failedText.implicitWidth + 16
                            height: 24
                            radius: Theme.radiusSmall
                            color: "transparent"
                            border.color: Theme.surfaceHighlight
                            MorvaneText { id: failedText; anchors.centerIn: parent; textStyle: Theme.textCaption
                                          text: "Failed"; color: Theme.textPrimary }
                        }
                        Repeater {
                            model: delegateRow.anyTestFailed ? [] : delegateRow.modelData.tests
                            Rectangle {
                                id: chip
                                required property var modelData
                                readonly property var entry: root.iconData[modelData.test] || { icon: "", text: "" }
                                width: chipGlyph.implicitWidth + 16
                                height: 24
                                radius: Theme.radiusSmall
                                color: Theme.chipFill
                                border.color: Theme.line
                                MorvaneText { id: chipGlyph; anchors.centerIn: parent; textStyle: Theme.textIcon
                                              font.pixelSize: Theme.glyphSizeChip; text: chip.entry.icon; color: Theme.textSecondary }
                                HoverHandler { id: chipHover; cursorShape: Qt.PointingHandCursor }
                                MorvaneToolTip { title: chip.entry.text; visible: chipHover.hovered }
                            }
                        }
                    }
                }
                Item {
                    Layout.preferredWidth: 30
                    Layout.preferredHeight: 24
                    MorvaneText {
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        textStyle: Theme.textIcon
                        text: "\uf06e"
                        color: delegateRow.anyTestFailed ? Theme.line : mouseAreaIcon.containsMouse ? Theme.red : Theme.textPrimary
                    }
                    MouseArea {
                        id: mouseAreaIcon
                        objectName: "viewHistoryEntry" + delegateRow.index
                        anchors.fill: parent
                        hoverEnabled: true
                        enabled: !delegateRow.anyTestFailed
                        cursorShape: Qt.PointingHandCursor
                        onClicked: {
                            root.requestLoadHistory(delegateRow.index)
                            root.setCover(false)
                            root.close()
                        }
                    }
                }
            }
        }
    }
}
