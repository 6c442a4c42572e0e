import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import morvane

// The game page's route diagram panel: title, refresh button and, with multi-internet,
// the choice of connection; the estimated ping of the best route; the diagram below.
Rectangle {
    id: diagramPageRect
    // The window, as the shell gives every part of it: the only read of the document that loads
    // it, which the linter cannot see from here.
    readonly property var shell: main // qmllint disable unqualified

    property int appId
    property string gameName
    property string gameIcon
    readonly property bool hasOneMiInterfaceActive: MultiInternetController.numActiveInterfaces === 1
    // After a click the controller refuses another measurement for a second while still
    // answering true, so the button rests for that long instead of reporting a refresh.
    property int refreshPauseMs: 1000
    property alias comboBoxNetworkInterface: selectorRow.comboBox
    readonly property var interfacesModel: MultiInternetController.gamePageNetworkInterfacesModel
    // Rows of the interfaces model, "All" included; followed through the box's count.
    readonly property int interfaceRows: interfacesModel ? comboBoxNetworkInterface.count : 0

    // The tour shows two fixed routes; their pings already carry the unit, which the ping
    // labels add themselves once a server is fixed.
    function sampleRoutes() {
        var unit = GamePageController.automaticFs ? " ms" : ""
        return [
            { bsName: "Dallas95", bsPing: "136" + unit, bsRegion: "NA", bsRoute: "IPv4 route",
              bs2Name: "Oregon02", bs2Ping: "36" + unit, bs2Region: "NA", bs2Route: "IPv4 route",
              fsPing: "88" + unit },
            { bsName: "Ashburn98", bsPing: "118" + unit, bsRegion: "NA", bsRoute: "IPv4 route",
              fsPing: "143" + unit }
        ]
    }

    function refreshDiagram() {
        refreshPause.restart()
        diagramPageRect.shell.isToastAutoHideVisible = false
        if (GamePageController.updateRoutesPing())
            diagramPageRect.shell.showToast(qsTr("Diagram updated successfully."), "success", 5, true)
        else
            diagramPageRect.shell.showToast(qsTr("Diagram updated failed. Try again"), "error", 5, true)
    }

    implicitHeight: rowLayoutDiagramHeader.height + diagramRect.height
    color: Theme.surface
    radius: Theme.radiusSmall

    Timer {
        id: refreshPause
        interval: diagramPageRect.refreshPauseMs
    }

    RowLayout {
        id: rowLayoutDiagramHeader
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.topMargin: 24
        anchors.leftMargin: 24
        anchors.rightMargin: 24
        implicitHeight: diagramRefreshColumn.height
        spacing: 0

        ColumnLayout {
            id: diagramRefreshColumn
            Layout.alignment: Qt.AlignTop
            Layout.preferredWidth: rowLayoutDiagramHeader.width * 0.1
            spacing: 16

            RowLayout {
                Layout.preferredHeight: 44
                spacing: 16

                Text {
                    text: qsTr("Game route diagram")
                    color: Theme.white
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontSizeSubtitle
                    font.bold: true
                    font.weight: 500
                }

                MenuSeparatorCustom {
                    Layout.preferredWidth: 1
                    Layout.preferredHeight: 20
                    Layout.alignment: Qt.AlignVCenter
                }

                Button {
                    id: updateDiagramButton
                    objectName: "updateDiagramButton"
                    Layout.fillHeight: true
                    Layout.preferredWidth: 52
                    enabled: !refreshPause.running
                    onClicked: diagramPageRect.refreshDiagram()

                    HoverHandler {
                        id: updateDiagramHoverHandler
                        cursorShape: Qt.PointingHandCursor
                    }
                    MorvaneToolTip {
                        objectName: "updateDiagramTip"
                        title: qsTr("Refresh diagram")
                        visible: updateDiagramButton.enabled && updateDiagramHoverHandler.hovered
                    }

                    background: Rectangle {
                        objectName: "updateDiagramBackground"
                        radius: Theme.radiusSmall
                        border.width: 1
                        border.color: Theme.line
                        color: updateDiagramButton.enabled && updateDiagramButton.hovered ? Theme.surfaceRaised : "transparent"
                        Behavior on color { ColorAnimation { duration: 100 } }

                        MorvaneText {
                            id: updateDiagramButtonIcon
                            objectName: "updateDiagramButtonIcon"
                            textStyle: Theme.textIconSmall
                            anchors.centerIn: parent
                            text: "\ue630"
                            color: updateDiagramButton.enabled ? Theme.textPrimary : Theme.line
                        }
                    }
                }
            }

            NetworkInterfaceSelector {
                id: selectorRow
                objectName: "selectorRow"
                Layout.preferredHeight: 44
                hasOneMiInterfaceActive: diagramPageRect.hasOneMiInterfaceActive
                visible: MultiInternetController.enableMultiInternet && !GamePageController.automaticFs
                         && diagramPageRect.interfaceRows > 1
            }
        }
    }

    Rectangle {
        objectName: "estimatedPingBox"
        width: 222
        height: 62
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.rightMargin: 16
        anchors.topMargin: 16
        color: Theme.surfaceRaised
        radius: Theme.radiusSmall
        visible: !!GamePageController.lastEstimatedPing && !GamePageController.automaticFs

        ColumnLayout {
            width: parent.width
            height: parent.height

            Rectangle {
                id: labelFrame
                Layout.preferredHeight: parent.height * 0.5
                Layout.preferredWidth: parent.width * 0.99
                Layout.alignment: Qt.AlignCenter
                Layout.topMargin: 1
                color: Theme.surface
                radius: 3

                MorvaneText {
                    id: estimatedPingLabel
                    objectName: "estimatedPingLabel"
                    textStyle: Theme.textBody
                    anchors.centerIn: parent
                    width: labelFrame.width - 48
                    horizontalAlignment: Qt.AlignCenter
                    elide: Text.ElideRight
                    textFormat: Text.PlainText
                    text: MultiInternetController.enableMultiInternet && diagramPageRect.interfaceRows > 1
                          ? qsTr("Estimated ping (%1)").arg(diagramPageRect.comboBoxNetworkInterface.shownText)
                          : qsTr("Estimated ping")
                    color: Theme.textLight

                    HoverHandler { id: estimatedPingLabelHoverHandler }
                    MorvaneToolTip {
                        objectName: "estimatedPingTip"
                        title: estimatedPingLabel.text
                        titleFormat: Text.PlainText
                        visible: estimatedPingLabelHoverHandler.hovered && estimatedPingLabel.truncated
                    }
                }
            }

            Rectangle {
                Layout.preferredHeight: parent.height * 0.5
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignCenter
                Layout.topMargin: 5
                color: "transparent"

                MorvaneText {
                    objectName: "estimatedPingValue"
                    textStyle: Theme.textBody
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: GamePageController.lastEstimatedPing ? qsTr("%1 ms").arg(GamePageController.lastEstimatedPing) : "-"
                    wrapMode: Text.WordWrap
                    color: Theme.green
                }
            }
        }
    }

    Diagram {
        id: diagramRect
        objectName: "diagram"
        anchors.left: parent.left
        anchors.leftMargin: 150 * diagramPageRect.shell.resizeAspectRatioDiagram
        anchors.top: parent.top
        anchors.topMargin: rowLayoutDiagramHeader.height * 0.85
        width: diagramPageRect.width * 0.6
        height: 150 + 70 * diagramRect.routeCount
        gameIcon: diagramPageRect.gameIcon
        model: diagramPageRect.shell.isTutorialRunning ? diagramPageRect.sampleRoutes() : GamePageController.routes
    }
}
