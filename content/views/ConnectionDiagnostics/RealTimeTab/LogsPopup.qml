pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import morvane
import "../"

// The monitor's log: every line the diagnostics controller made, newest at the top, each with
// its time, the chip of the server it is about and the message; new lines join while it is open.
SidePanel {
    id: root

    // Its host's loader makes a fresh one for every opening: it opens as it is made.
    Component.onCompleted: open()

    // The diagnostics page: serverData and the region list.
    required property var page
    // The lines as shown, oldest first: {time, message, server}.
    property var logData: []

    function pushLog(line) {
        const server = page.amazonServersListModel.findIndexByEndpoint(line.server) >= 0 ? "amazonaws" : line.server
        logData.push({ time: line.time, message: line.message, server: server })
    }
    function updateLogs() {
        statisticsListView.model = logData
        statisticsListView.positionViewAtEnd()
    }
    function chipFor(server) {
        const rows = page.serverData && page.serverData.filter
                   ? page.serverData.filter(function (r) { return r.server === server }) : []
        const row = rows.length > 0 ? rows[0] : null
        return { name: row && row.serverName ? row.serverName : qsTr("Server removed"),
                 color: row && row.color ? row.color : Theme.monitorOwn }
    }

    width: Theme.px(609)
    title: qsTr("Registered Logs")
    caption: qsTr("Timestamp | Events")
    captionSize: Theme.px(Theme.fontSizeSubtitle)
    onClosed: root.page.setOverlay(false)

    Connections {
        target: DiagnosticsController
        function onLogMessage(line) {
            if (line.time === undefined || line.message === undefined)
                return
            root.pushLog(line)
            root.updateLogs()
        }
    }

    Rectangle {
        id: logsArea
        objectName: "logsArea"
        anchors.fill: parent
        color: "transparent"
        border.width: 1
        border.color: Theme.surfaceHighlight
        radius: Theme.radiusMedium
        clip: true
        Component.onCompleted: {
            const lines = DiagnosticsController.log
            for (let i = 0; i < lines.length; ++i)
                root.pushLog(lines[i])
            root.updateLogs()
        }
        ListView {
            id: statisticsListView
            objectName: "statisticsListView"
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.margins: Theme.px(24)
            height: Math.min(contentHeight, logsArea.height - 2 * Theme.px(24))
            clip: true
            spacing: Theme.px(20)
            verticalLayoutDirection: ListView.BottomToTop
            displaced: Transition { NumberAnimation { properties: "x,y"; duration: 1000 } }
            ScrollBar.vertical: CustomScrollBar {
                width: 10
                height: statisticsListView.height * statisticsListView.height / Math.max(1, statisticsListView.contentHeight)
                policy: statisticsListView.contentHeight > statisticsListView.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
                background: Rectangle { color: "transparent"; radius: width / 2 }
                contentItem: Rectangle { implicitWidth: 10; color: Theme.surfaceRaised; radius: width / 2 }
            }
            delegate: Row {
                id: logRow
                required property var modelData
                readonly property var chip: root.chipFor(modelData.server)
                readonly property real dim: chip.name === qsTr("Server removed") ? 0.5 : 1
                width: statisticsListView.width
                height: Theme.px(28)
                spacing: Theme.px(16)
                MorvaneText {
                    padding: 5
                    textStyle: Theme.textDetail
                    text: logRow.modelData.time
                    color: Theme.textKey
                    opacity: logRow.dim
                }
                Rectangle {
                    objectName: "serverIndicator"
                    visible: logRow.modelData.server !== ""
                    width: serverNameRow.width
                    height: logRow.height
                    color: Theme.surfaceHighlight
                    radius: Theme.radiusSmall
                    opacity: logRow.dim
                    Row {
                        id: serverNameRow
                        spacing: Theme.px(12)
                        width: serverNameText.width + indicator.width + Theme.px(24)
                        height: parent.height
                        MorvaneText {
                            id: serverNameText
                            objectName: "serverNameText"
                            leftPadding: 8
                            anchors.verticalCenter: parent.verticalCenter
                            textStyle: Theme.textBodyBold
                            font.pixelSize: Theme.px(Theme.fontSizeBody)
                            text: logRow.chip.name
                            color: Theme.textPrimary
                        }
                        Rectangle {
                            id: indicator
                            anchors.verticalCenter: parent.verticalCenter
                            width: 8
                            height: 8
                            radius: width
                            color: logRow.chip.color
                        }
                    }
                }
                MorvaneText {
                    objectName: "logMessage"
                    padding: 5
                    textStyle: Theme.textDetail
                    text: logRow.modelData.message
                    color: Theme.textValue
                    opacity: logRow.dim
                }
            }
        }
    }
}
