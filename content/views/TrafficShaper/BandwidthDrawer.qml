pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Layouts
import morvane

// The side panel that measures the connection's bandwidth in two steps (what the test is
// for, then the test itself) or takes it typed in whole Mbps, and hands it to the shaper,
// which derives the global limits from it. Only Cancel and Apply close it. A pop-up flush
// with its page's right edge rather than a drawer: a drawer keeps to the window's edge, which
// the scaled window's page does not reach.
Popup {
    id: popup
    objectName: "bandwidthDrawer"

    // Whether limits were ever set: without them, Cancel also turns the shaper off.
    property bool hasSpeedtestHistory: false
    // The page shown: 0 the introduction, 1 the measurement; it never goes back.
    property int currentIndex: 0
    // The present test has ended, well or badly.
    property bool isTestFinished: false
    // The present test ended without a usable result.
    property bool testFailed: false
    // The controller measures download or upload.
    property bool isTestRunning: false
    // The network facts were copied at the test's start.
    property bool isBandwidthDataSet: false
    // Several connections in use: the measured one is named the primary.
    readonly property bool isMultiInternetEnabled: MultiInternetController.enableMultiInternet
    // The measured speeds in whole Mbps, halves upwards, and the facts of the network measured.
    property int downloadSpeedCurrent: 0
    property int uploadSpeedCurrent: 0
    property string isp: " - "
    property string ip: " - "
    property string interfaceName: " - "

    // A typed figure counts only as a whole number of Mbps from 1 to 1,000,000: no sign, no
    // fraction, no exponent, no leading zero.
    readonly property var wholeMbps: /^(?:[1-9][0-9]{0,5}|1000000)$/
    // The figures typed by hand, empty for none, and whether any was.
    readonly property string manualDownload: page1Item.manualDownload
    readonly property string manualUpload: page1Item.manualUpload
    readonly property bool manual: manualDownload !== "" || manualUpload !== ""
    // A figure left empty keeps the measured one, but after a failed test there is none to keep.
    readonly property bool canApply: currentIndex === 0 ? true
                                   : !isTestFinished ? false
                                   : testFailed ? isWholeMbps(manualDownload) && isWholeMbps(manualUpload)
                                   : (manualDownload === "" || isWholeMbps(manualDownload))
                                     && (manualUpload === "" || isWholeMbps(manualUpload))

    // The limits were set: the page goes on to its process list.
    signal goToPrioritizerClicked()
    // The shaper refused the limits; the drawer stays open.
    signal applyFailed()

    function isWholeMbps(text) {
        wholeMbps.lastIndex = 0
        return wholeMbps.test(text)
    }
    function startTest() {
        AppController.track("traffic_run_speedtest", {})
        currentIndex = 1
        TrafficShaperController.startSpeedtest()
        isTestRunning = true
        isTestFinished = false
        testFailed = false
    }
    function retry() {
        AppController.track("traffic_speedtest_error_retry", {})
        testFailed = false
        isTestFinished = false
        TrafficShaperController.startSpeedtest()
    }
    function apply() {
        if (!canApply || !isTestFinished)
            return
        var dl = manualDownload !== "" ? Number(manualDownload) : downloadSpeedCurrent
        var ul = manualUpload !== "" ? Number(manualUpload) : uploadSpeedCurrent
        var done
        if (manual) {
            done = TrafficShaperController.setLimitsFromBandwidth(dl * 1000, ul * 1000)
            AppController.track("traffic_drawer_manual_bandwidth", {})
        } else {
            done = TrafficShaperController.setLimitsFromSpeedtestResult()
        }
        if (done) {
            goToPrioritizerClicked()
            close()
        } else {
            applyFailed()
        }
    }
    function cancel() {
        if (TrafficShaperController.speedtestRunning || !hasSpeedtestHistory)
            TrafficShaperController.stopSpeedtest()
        close()
    }

    // Each opening starts from the introduction, no measurement and empty fields.
    onAboutToShow: {
        currentIndex = 0
        isTestFinished = false
        testFailed = false
        isTestRunning = false
        isBandwidthDataSet = false
        downloadSpeedCurrent = 0
        uploadSpeedCurrent = 0
        isp = " - "
        ip = " - "
        interfaceName = " - "
        page1Item.reset()
    }

    x: parent ? parent.width - width : 0
    y: 0
    width: 640
    height: parent ? parent.height : 0
    padding: 0
    modal: true
    focus: true
    closePolicy: Popup.NoAutoClose
    enter: Transition {
        NumberAnimation {
            property: "x"
            from: popup.parent ? popup.parent.width : 0
            to: popup.parent ? popup.parent.width - popup.width : 0
            duration: 100
            easing.type: Easing.InOutQuad
        }
    }
    exit: Transition {
        NumberAnimation {
            property: "x"
            from: popup.parent ? popup.parent.width - popup.width : 0
            to: popup.parent ? popup.parent.width : 0
            duration: 100
            easing.type: Easing.InOutQuad
        }
    }
    Overlay.modal: Rectangle { color: Theme.scrim; radius: Theme.windowRadius }
    background: Rectangle { color: Theme.surface; radius: Theme.px(Theme.windowRadius) }

    // The controller's speed test, as its states are numbered: 2 fetches the servers, 6 and 8
    // measure download and upload.
    Connections {
        target: TrafficShaperController
        function onSpeedtestStateChanged() {
            // The stage's enumeration lives in the Speedtest module, which the linter cannot see.
            var state = TrafficShaperController.speedtestState // qmllint disable type
            popup.isTestRunning = state === 6 || state === 8
            popup.testFailed = false
            if (state === 2) {
                popup.isTestFinished = false
                popup.isp = TrafficShaperController.speedtestIsp
                popup.ip = TrafficShaperController.speedtestPublicIp
                popup.interfaceName = TrafficShaperController.speedtestInterface
                popup.isBandwidthDataSet = true
            }
            if (popup.isTestRunning)
                popup.currentIndex = 1
        }
        function onSpeedtestDownloadSpeedChanged() {
            popup.downloadSpeedCurrent = Math.round(TrafficShaperController.speedtestDownloadSpeed)
        }
        function onSpeedtestUploadSpeedChanged() {
            popup.uploadSpeedCurrent = Math.round(TrafficShaperController.speedtestUploadSpeed)
        }
        // The error comes after the finish of a failed test, so the drawer ends failed.
        function onSpeedtestError() {
            popup.isTestFinished = true
            popup.testFailed = true
            AppController.track("traffic_speedtest_error", {})
        }
        function onSpeedtestFinished(success) {
            popup.isTestFinished = true
            popup.testFailed = !success
            if (success) {
                popup.downloadSpeedCurrent = Math.round(TrafficShaperController.speedtestDownloadSpeed)
                popup.uploadSpeedCurrent = Math.round(TrafficShaperController.speedtestUploadSpeed)
            }
        }
    }

    Flickable {
        id: bodyFlick
        objectName: "bodyFlick"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: footerBar.top
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        contentWidth: width
        contentHeight: bodyColumn.implicitHeight
        ScrollBar.vertical: CustomScrollBar { policy: ScrollBar.AsNeeded }

        ColumnLayout {
            id: bodyColumn
            width: bodyFlick.width
            spacing: 0
            MorvaneText {
                // The drawer's texts keep to its left edge in every language: a right-to-left text
                // left to align by itself goes to the far side of its box.
                horizontalAlignment: Text.AlignLeft
                objectName: "headerDrawer"
                text: qsTr("Bandwidth measurement")
                textStyle: Theme.textTitle
                color: Theme.textPrimary
                Layout.fillWidth: true
                Layout.leftMargin: 18
                Layout.rightMargin: 18
                Layout.topMargin: 24
            }
            RowLayout {
                objectName: "tabIndicators"
                spacing: 8
                Layout.fillWidth: true
                Layout.margins: 18
                Layout.topMargin: 24
                Layout.bottomMargin: 12
                Repeater {
                    model: 2
                    delegate: Rectangle {
                        required property int index
                        objectName: "stepBar" + index
                        color: index <= popup.currentIndex ? Theme.redAction : Theme.surfaceHighlight
                        radius: Theme.radiusMedium
                        Layout.fillWidth: true
                        Layout.preferredHeight: 6
                    }
                }
            }
            // Items rather than a loader: the measurement page's fields are reset on each opening.
            BandwidthIntroPage {
                objectName: "page0"
                visible: popup.currentIndex === 0
                Layout.fillWidth: true
                Layout.preferredHeight: visible ? implicitHeight : 0
                Layout.leftMargin: 18
                Layout.rightMargin: 18
                Layout.topMargin: 8
            }
            BandwidthMeasurePage {
                id: page1Item
                visible: popup.currentIndex === 1
                isTestFinished: popup.isTestFinished
                testFailed: popup.testFailed
                isBandwidthDataSet: popup.isBandwidthDataSet
                isMultiInternetEnabled: popup.isMultiInternetEnabled
                downloadSpeedCurrent: popup.downloadSpeedCurrent
                uploadSpeedCurrent: popup.uploadSpeedCurrent
                isp: popup.isp
                ip: popup.ip
                interfaceName: popup.interfaceName
                validatorRegex: popup.wholeMbps
                Layout.fillWidth: true
                Layout.preferredHeight: visible ? implicitHeight : 0
                Layout.leftMargin: 18
                Layout.rightMargin: 18
                Layout.topMargin: 8
                onRetryClicked: popup.retry()
            }
        }
    }

    MenuSeparatorCustom {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: footerBar.top
    }

    Item {
        id: footerBar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 78
        RowLayout {
            anchors.fill: parent
            anchors.margins: 16
            spacing: 16
            Item { Layout.fillWidth: true }
            MorvaneButton {
                objectName: "cancelButton"
                kind: MorvaneButton.Flat
                text: qsTr("Cancel")
                implicitHeight: 44
                implicitWidth: label.implicitWidth + 28
                onClicked: popup.cancel()
            }
            MorvaneButton {
                objectName: "startTestBtn"
                text: popup.currentIndex === 0 ? qsTr("Ok, start test") : qsTr("Apply")
                enabled: popup.canApply
                implicitHeight: 44
                implicitWidth: label.implicitWidth + 38
                onClicked: popup.currentIndex === 0 ? popup.startTest() : popup.apply()
            }
        }
    }
}
