import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import morvane

// The side panel that measures the connection's bandwidth with a speed test, or takes it typed
// in whole Mbps, and hands it to the shaper, which derives the global limits from it.
Drawer {
    id: drawer
    objectName: "bandwidthDrawer"

    // A typed figure counts only as a whole number of Mbps from 1 to 1,000,000: no sign, no
    // fraction, no exponent, no leading zero.
    readonly property var wholeMbps: /^(?:[1-9][0-9]{0,5}|1000000)$/
    property bool speedtestSucceeded: false
    readonly property bool typedDownloadValid: isWholeMbps(downloadField.text)
    readonly property bool typedUploadValid: isWholeMbps(uploadField.text)
    readonly property bool typed: downloadField.text !== "" || uploadField.text !== ""
    readonly property bool canApply: typed ? typedDownloadValid && typedUploadValid : speedtestSucceeded

    // The limits were set: the page goes on to its process list.
    signal applied()
    // The shaper refused the limits; the drawer stays open.
    signal applyFailed()

    function isWholeMbps(text) {
        wholeMbps.lastIndex = 0
        return wholeMbps.test(text)
    }
    function apply() {
        if (!canApply)
            return
        var done = typed
            ? TrafficShaperController.setLimitsFromBandwidth(Number(downloadField.text) * 1000,
                                                             Number(uploadField.text) * 1000)
            : TrafficShaperController.setLimitsFromSpeedtestResult()
        if (done) {
            applied()
            close()
        } else {
            applyFailed()
        }
    }

    // Each opening starts from empty fields and no measurement of its own.
    onAboutToShow: {
        downloadField.clear()
        uploadField.clear()
        speedtestSucceeded = false
    }

    edge: Qt.RightEdge
    width: 420
    height: parent ? parent.height : 0
    modal: true
    background: Rectangle { color: Theme.surface }

    Connections {
        target: TrafficShaperController
        function onSpeedtestFinished(success) { drawer.speedtestSucceeded = success }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 24
        spacing: 16

        MorvaneText {
            textStyle: Theme.textTitle
            text: qsTr("Measure your bandwidth")
            color: Theme.textPrimary
            Layout.fillWidth: true
        }
        MorvaneText {
            textStyle: Theme.textBody
            text: qsTr("The shaper keeps other applications below 85% of what your connection can carry.")
            color: Theme.textSecondary
            wrapMode: Text.WordWrap
            Layout.fillWidth: true
        }
        MorvaneButton {
            id: speedtestButton
            objectName: "speedtestButton"
            text: TrafficShaperController.speedtestRunning ? qsTr("Stop") : qsTr("Run speed test")
            Layout.fillWidth: true
            implicitHeight: 44
            onClicked: TrafficShaperController.speedtestRunning ? TrafficShaperController.stopSpeedtest()
                                                                 : TrafficShaperController.startSpeedtest()
        }
        MorvaneText {
            objectName: "speedtestFigures"
            textStyle: Theme.textBodyMedium
            text: qsTr("Download %1 Mbps · Upload %2 Mbps")
                  .arg(TrafficShaperController.speedtestDownloadSpeed.toFixed(1))
                  .arg(TrafficShaperController.speedtestUploadSpeed.toFixed(1))
            color: Theme.textPrimary
            Layout.fillWidth: true
        }
        MorvaneText {
            textStyle: Theme.textBodyStrong
            text: qsTr("Inaccurate data?")
            color: Theme.textPrimary
            Layout.topMargin: 8
        }
        MorvaneText {
            textStyle: Theme.textCaption
            text: qsTr("Type your connection's speeds in whole Mbps.")
            color: Theme.textSecondary
            wrapMode: Text.WordWrap
            Layout.fillWidth: true
        }
        RowLayout {
            spacing: 12
            Layout.fillWidth: true
            MorvaneTextField {
                id: downloadField
                objectName: "downloadField"
                labelText: qsTr("Download (Mbps)")
                placeholderText: qsTr("Download")
                validatorRegex: drawer.wholeMbps
                errorMessage: qsTr("A whole number from 1 to 1,000,000")
                Layout.fillWidth: true
                Layout.preferredHeight: 44
            }
            MorvaneTextField {
                id: uploadField
                objectName: "uploadField"
                labelText: qsTr("Upload (Mbps)")
                placeholderText: qsTr("Upload")
                validatorRegex: drawer.wholeMbps
                errorMessage: qsTr("A whole number from 1 to 1,000,000")
                Layout.fillWidth: true
                Layout.preferredHeight: 44
            }
        }
        Item { Layout.fillHeight: true }
        MorvaneButton {
            id: applyButton
            objectName: "applyButton"
            text: qsTr("Apply")
            enabled: drawer.canApply
            Layout.fillWidth: true
            implicitHeight: 44
            onClicked: drawer.apply()
        }
    }
}
