import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import morvane

// Follows one games-ping run over the continent selection page: a progress bar and the game's
// icon while it runs, then the outcome with the way on. It never starts a run; its opener
// does, opens the page each way on asks for, and deactivates its Loader when the dialog closes.
Dialog {
    id: pingModal

    property string gameName: ""
    property string gameIcon: ""
    // The run did not start or ended without a result.
    property bool hasError: false
    // Share of the run done, 0 to 1.
    property real progress: 0
    property bool isPingFinished: false
    property string appName: ""
    property string isp: ""
    property var servers: []
    property int timestamp: 0
    property int appId: 0

    readonly property bool complete: progress === 1

    // "View results": the diagnostics page with this run, opened with `data`.
    signal resultsRequested(var data)
    // "Retry ping test": the continent selection of this game again, opened with `data`.
    signal retryRequested(var data)

    width: 580
    height: 354
    anchors.centerIn: parent
    padding: 0
    closePolicy: Popup.NoAutoClose

    background: Rectangle {
        color: Theme.surfaceRaised
        radius: Theme.radiusMedium
    }

    Connections {
        target: GamesPingController
        function onProgressChanged() {
            if (!pingModal.hasError)
                pingModal.progress = GamesPingController.progress / 100
        }
        function onFinished(result) {
            // Cancel has closed the dialog already: nothing of what it ended shows here.
            if (!pingModal.opened)
                return
            if (result === null || result === undefined) {
                pingModal.hasError = true
                return
            }
            pingModal.isPingFinished = true
            pingModal.appName = result.appName
            pingModal.isp = result.isp
            pingModal.servers = result.servers
            pingModal.timestamp = result.timestamp
            pingModal.appId = result.appId
        }
    }

    header: RowLayout {
        Item { Layout.preferredWidth: 70 }
        Rectangle {
            id: progressBar
            objectName: "progressBar"
            Layout.fillWidth: true
            Layout.preferredHeight: 12
            Layout.topMargin: 24
            Layout.bottomMargin: 24
            Layout.alignment: Qt.AlignCenter
            color: Theme.surfaceHighlight
            radius: height / 2

            Rectangle {
                id: progressFill
                objectName: "progressFill"
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                height: parent.height
                width: parent.width * pingModal.progress
                radius: height / 2
                color: pingModal.hasError ? Theme.textDim : Theme.redAction
                Behavior on width { NumberAnimation { duration: 200 } }

                Rectangle {
                    height: progressFill.height * 0.75
                    width: height
                    radius: height / 2
                    color: Theme.textPrimary
                    anchors.right: parent.right
                    anchors.rightMargin: 1.5
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
        }
        Item { Layout.preferredWidth: 70 }
    }

    contentItem: ColumnLayout {
        id: columnContent
        spacing: 0

        MenuSeparatorCustom { Layout.fillWidth: true }
        Text {
            id: emojiPing
            objectName: "emojiPing"
            Layout.topMargin: 32
            Layout.alignment: Qt.AlignHCenter
            font.family: Theme.iconFont
            font.pixelSize: Theme.glyphSizeXLarge
            color: Theme.textSecondary
            text: pingModal.hasError ? "\ue36a" : "\uf58c"
            visible: pingModal.complete || pingModal.hasError
        }
        AppIcon {
            id: gameImage
            objectName: "pingGameImage"
            iconSource: pingModal.gameIcon
            Layout.preferredWidth: 24
            Layout.preferredHeight: 24
            Layout.topMargin: 32
            Layout.alignment: Qt.AlignHCenter
            visible: !emojiPing.visible && !pingModal.hasError
        }
        MorvaneText {
            id: labelSubText
            objectName: "labelSubText"
            Layout.topMargin: 24
            Layout.bottomMargin: 8
            Layout.alignment: Qt.AlignHCenter
            textStyle: Theme.textTitle
            color: Theme.textPrimary
            text: pingModal.hasError ? qsTr("Region ping test failed")
                : !pingModal.complete ? qsTr("Searching ping for selected game regions")
                : qsTr("Region ping test completed")
        }
        MorvaneText {
            objectName: "labelSubtitle"
            Layout.bottomMargin: 40
            Layout.alignment: Qt.AlignHCenter
            textStyle: Theme.textLead
            color: Theme.textSecondary
            text: pingModal.hasError ? qsTr("It could be a network issue or a temporary error.")
                : !pingModal.complete ? qsTr("This will only take a few seconds...")
                : qsTr("View region ping results.")
        }
        MenuSeparatorCustom { Layout.fillWidth: true }
    }

    footer: RowLayout {
        id: actionButtonsRow
        Layout.preferredHeight: 76
        height: 76
        spacing: 16

        Item { Layout.fillWidth: true }
        MorvaneButton {
            id: cancelButton
            objectName: "cancelButton"
            kind: MorvaneButton.Flat
            Layout.preferredHeight: 44
            Layout.topMargin: 16
            Layout.bottomMargin: 16
            Layout.alignment: Qt.AlignVCenter
            Layout.preferredWidth: label.implicitWidth + 28
            leftPadding: 14
            rightPadding: 14
            radius: Theme.radiusMedium
            text: pingModal.hasError ? qsTr("Close") : qsTr("Cancel")
            onClicked: {
                pingModal.close()
                // A run given up on is no measurement of the game: it must not replace the
                // game's last complete run in the history.
                GamesPingController.cancel()
            }
        }
        MorvaneButton {
            id: viewResultsButton
            objectName: "viewResultsButton"
            Layout.preferredHeight: 44
            Layout.topMargin: 16
            Layout.bottomMargin: 16
            Layout.rightMargin: 24
            Layout.alignment: Qt.AlignVCenter
            Layout.preferredWidth: label.implicitWidth + 28
            visible: !pingModal.hasError
            enabled: pingModal.complete && pingModal.isPingFinished
            textColor: Theme.textPrimary
            text: qsTr("View results")
            onClicked: {
                pingModal.resultsRequested({
                    isPingMonitoringEmpty: pingModal.servers.length === 0,
                    pingServers: pingModal.servers,
                    gameName: pingModal.gameName,
                    gameIcon: pingModal.gameIcon,
                    timestamp: pingModal.timestamp,
                    appName: pingModal.appName,
                    isp: pingModal.isp,
                    appId: pingModal.appId
                })
                pingModal.close()
            }
        }
        MorvaneButton {
            id: retryButton
            objectName: "retryButton"
            Layout.preferredHeight: 44
            Layout.topMargin: 16
            Layout.bottomMargin: 16
            Layout.rightMargin: 24
            Layout.alignment: Qt.AlignVCenter
            Layout.preferredWidth: label.implicitWidth + 28
            visible: pingModal.hasError
            textColor: Theme.textPrimary
            text: qsTr("Retry ping test")
            onClicked: {
                pingModal.retryRequested({
                    appId: pingModal.appId,
                    gameName: pingModal.appName,
                    gameIcon: "image://appicon/" + pingModal.appId,
                    timestamp: pingModal.timestamp,
                    availableContinents: GamesPingController.getContinents(pingModal.appId)
                })
                pingModal.close()
            }
        }
    }
}
