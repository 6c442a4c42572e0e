pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import morvane

// The last ping check of each game, the latest first; a game's glyph checks it again from its
// continent selection.
SidePanel {
    id: root

    // Its host's loader makes a fresh one for every opening: it opens as it is made.
    Component.onCompleted: open()

    // The diagnostics page: the overlay and the navigation.
    required property var page
    // The stored history, most recently saved first.
    property var historyData: GamesPingController.getHistory().slice().reverse()

    width: 609
    title: qsTr("History")
    caption: qsTr("Past ping results")
    onClosed: root.page.setOverlay(false)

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
            height: Math.min(contentHeight, historyArea.height - 2 * Theme.px(24))
            model: root.historyData
            clip: true
            spacing: Theme.px(20)
            delegate: RowLayout {
                id: delegateRow
                required property var modelData
                width: historyListView.width
                height: 36
                spacing: 0
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 8
                    AppIcon {
                        Layout.preferredWidth: 24
                        Layout.preferredHeight: 24
                        iconSource: "image://appicon/" + delegateRow.modelData.appId
                    }
                    MorvaneText {
                        text: delegateRow.modelData.appName
                        color: Theme.textLight
                    }
                    MorvaneText {
                        text: qsTr("Last result ") + Scripts.leftToRightRun(Scripts.formatTimestampWithLocale(
                                                         delegateRow.modelData.timestamp, AppController.applicationLanguage))
                        color: Theme.textSecondary
                    }
                    Rectangle { Layout.preferredWidth: 1; Layout.preferredHeight: 22; color: Theme.surfaceHighlight }
                    MorvaneText {
                        id: ispText
                        Layout.fillWidth: true
                        text: delegateRow.modelData.isp
                        color: Theme.textSecondary
                        maximumLineCount: 1
                        elide: Text.ElideRight
                        HoverHandler {
                            id: ispHoverHandler
                            cursorShape: ispText.truncated ? Qt.PointingHandCursor : Qt.ArrowCursor
                        }
                        MorvaneToolTip { title: ispText.text; visible: ispText.truncated && ispHoverHandler.hovered }
                    }
                }
                Item {
                    Layout.preferredWidth: 30
                    Layout.preferredHeight: 24
                    Layout.alignment: Qt.AlignRight
                    MorvaneText {
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        textStyle: Theme.textIcon
                        text: "\uf021"
                        color: mouseAreaIcon.containsMouse ? Theme.red : Theme.textPrimary
                    }
                    MouseArea {
                        id: mouseAreaIcon
                        objectName: "retestGame"
                        anchors.fill: parent
                        hoverEnabled: true
                        cursorShape: Qt.PointingHandCursor
                        onClicked: root.page.retestGame(delegateRow.modelData)
                    }
                }
            }
        }
    }
}
