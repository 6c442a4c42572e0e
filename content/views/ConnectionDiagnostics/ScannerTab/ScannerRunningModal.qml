pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import morvane

// The scan in progress: starts the scan as it opens, one step per chosen test and a closing
// one, the ring spinning while a step runs, detail texts every two seconds (the speed test's
// phases while it runs), then the results or the failure's reason.
Dialog {
    id: root
    objectName: "scannerRunningModal"

    // The chosen tests.
    property bool dnsTest: false
    property bool pingTest: false
    property bool speedTest: false
    property bool mtrTest: false
    // The diagnostics page, whose scannerTabState Cancel resets.
    property var page: null

    property int stepIndex: 0
    property bool scannerFailed: false
    property var scannerStepsModel: [
        { step: "", icon: "", iconSvg: "/qt/qml/morvane/content/assets/images/icons/pointer-globe.svg",
          info: qsTr("Verifying DNS Resolution"), checked: dnsTest,
          infoDetails: [{ text: qsTr("Checking DNS server response time...") }, { text: qsTr("Measuring average DNS resolution speed...") },
                        { text: qsTr("Assessing server location...") }] },
        { step: "", icon: "\uf6ff", info: qsTr("Checking Protocol Latency"), checked: pingTest,
          infoDetails: [{ text: qsTr("Measuring jitter to assess data transmission...") }, { text: qsTr("Checking average latency for each protocol...") },
                        { text: qsTr("Tracking packet transmission rates...") }, { text: qsTr("Measuring packet loss to detect connection...") }] },
        { step: "", icon: "\uf626", info: qsTr("Measuring Connection Performance"), checked: speedTest,
          infoDetails: [{ text: qsTr("Measuring bufferbloat ...") }, { text: qsTr("Checking latency under no load, download, and upload...") },
                        { text: qsTr("Analyzing performance for browsing, calls, and gaming...") },
                        { text: qsTr("Measuring download speed for data transfer...") }, { text: qsTr("Verifying upload speed...") }] },
        { step: "", icon: "\ue5df", info: qsTr("Analyzing Data Routing"), checked: mtrTest,
          infoDetails: [{ text: qsTr("Measuring each route's latency...") }, { text: qsTr("Tracking packet loss at each hop...") },
                        { text: qsTr("Monitoring sent and received data...") }, { text: qsTr("Evaluating response times...") },
                        { text: qsTr("Identifying routes with high latency...") }] },
        { step: "", icon: "\uf59c", info: qsTr("Scanner completed"), checked: true,
          infoDetails: [{ text: qsTr("Check out your results now") }] }
    ]
    readonly property var filteredSteps: scannerStepsModel.filter(function (s) { return s.checked })
    readonly property var currentStep: filteredSteps[Math.min(stepIndex, filteredSteps.length - 1)]
    readonly property bool lastStepReached: stepIndex === filteredSteps.length - 1
    readonly property bool running: !lastStepReached && !scannerFailed
    // The speed test's phase texts by Speedtest.State.
    readonly property var phaseTexts: ({ 1: qsTr("Fetching configuration..."), 2: qsTr("Fetching servers list..."),
                                         3: qsTr("Selecting best server based on ping..."), 4: qsTr("Starting bufferbloat test..."),
                                         5: qsTr("Starting download test..."), 6: qsTr("Testing download speed..."),
                                         7: qsTr("Starting upload test..."), 8: qsTr("Testing upload speed...") })

    // The user asked to see the results (or to close after a failure).
    signal viewResultsClicked()

    width: 580
    height: 350
    anchors.centerIn: parent
    padding: 0
    modal: true
    closePolicy: Popup.NoAutoClose
    background: Rectangle { color: Theme.surface; radius: Theme.radiusLarge }

    // A failure's reason stays, whichever of the end and the error came first.
    onStepIndexChanged: {
        if (!scannerFailed)
            infoDetails.text = filteredSteps[Math.min(stepIndex, filteredSteps.length - 1)].infoDetails[0].text
    }
    // On the next turn, so that the page around the dialog is complete before the first signals.
    onOpened: startTimer.start()

    Timer {
        id: startTimer
        interval: 0
        onTriggered: ScannerController.start(root.dnsTest, root.pingTest, root.speedTest, root.mtrTest)
    }

    Timer {
        id: infoDetailsTimer
        property int textIndex: 0
        interval: 2000
        repeat: true
        running: !root.scannerFailed
        onTriggered: {
            ++textIndex
            if (root.stepIndex >= root.filteredSteps.length - 1) {
                stop()
                return
            }
            if (textIndex >= root.currentStep.infoDetails.length)
                textIndex = 0
            infoDetails.text = root.currentStep.infoDetails[textIndex].text
        }
    }
    Connections {
        target: ScannerController
        function onTestDone(test, result) {
            if (Object.keys(result.result || {}).length === 0)
                return
            ++root.stepIndex
            infoDetailsTimer.restart()
            infoDetailsTimer.textIndex = 0
        }
        function onErrorOccurred(test, error) {
            root.scannerFailed = true
            infoDetails.text = error
        }
        function onFinished(report) { root.stepIndex = root.filteredSteps.length - 1 }
        // The stage is read from the property, which the controller sets before it signals.
        function onSpeedtestStateChanged() {
            const state = ScannerController.speedtestState
            if (state === 1)
                infoDetailsTimer.stop()
            if (root.phaseTexts[state] !== undefined)
                infoDetails.text = root.phaseTexts[state]
            else if (state === 9)
                infoDetailsTimer.start()
        }
    }

    contentItem: ColumnLayout {
        spacing: 0
        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: 56
            Rectangle {
                id: track
                anchors.horizontalCenter: parent.horizontalCenter
                y: 3
                width: 440
                height: 12
                radius: height / 2
                color: Theme.surfaceHighlight
                Rectangle {
                    id: fill
                    objectName: "progressFill"
                    readonly property real cell: track.width / root.filteredSteps.length
                    anchors.verticalCenter: parent.verticalCenter
                    height: parent.height
                    radius: height / 2
                    width: root.lastStepReached ? track.width : cell * (root.stepIndex + 1) - cell / 2
                    color: root.scannerFailed ? Theme.textDim : Theme.redAction
                    Behavior on width { NumberAnimation { duration: 200 } }
                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        anchors.right: parent.right
                        anchors.rightMargin: 1.5
                        width: parent.height * 0.75
                        height: width
                        radius: width / 2
                        color: root.scannerFailed ? Theme.textSecondary : Theme.textPrimary
                    }
                }
            }
            Row {
                anchors.top: track.bottom
                anchors.topMargin: 8
                anchors.left: track.left
                width: track.width
                height: 10
                Repeater {
                    model: root.filteredSteps
                    MorvaneText {
                        id: caption
                        required property var modelData
                        width: track.width / root.filteredSteps.length
                        horizontalAlignment: Text.AlignHCenter
                        textStyle: Theme.textBodyBold
                        elide: Text.ElideRight
                        text: modelData.step
                        color: Theme.textPrimary
                        HoverHandler { id: captionHover; enabled: caption.truncated; cursorShape: Qt.PointingHandCursor }
                        MorvaneToolTip { title: caption.modelData.step; visible: caption.truncated && captionHover.hovered }
                    }
                }
            }
        }
        Rectangle { Layout.fillWidth: true; Layout.preferredHeight: 1; color: Theme.surfaceHighlight }
        Item {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 27
            Layout.preferredWidth: 64
            Layout.preferredHeight: 64
            Image {
                id: ring
                objectName: "statusRing"
                anchors.centerIn: parent
                smooth: true
                source: root.running ? "qrc:/qt/qml/morvane/content/assets/images/loading-red-circle.png"
                                     : "qrc:/qt/qml/morvane/content/assets/images/loading-gray-fail.png"
                sourceSize.width: root.running ? 56 : 48
                sourceSize.height: root.running ? 56 : 49
                RotationAnimation on rotation {
                    running: root.running
                    from: 0
                    to: 360
                    duration: 4500
                    loops: Animation.Infinite
                }
            }
            MorvaneText {
                objectName: "stepGlyph"
                anchors.centerIn: parent
                visible: root.scannerFailed || root.currentStep.icon !== ""
                textStyle: Theme.textIcon
                font.pixelSize: Theme.glyphSizeRing
                font.weight: Font.DemiBold
                text: root.scannerFailed ? "\ue36a" : root.currentStep.icon
                color: Theme.textSecondary
            }
            ToolButton {
                anchors.centerIn: parent
                visible: !root.scannerFailed && root.currentStep.icon === ""
                enabled: false
                icon.source: root.currentStep.iconSvg || ""
                icon.width: 27
                icon.height: 27
                icon.color: Theme.textSecondary
                background: Item {}
            }
        }
        MorvaneText {
            objectName: "scannerTitle"
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 19
            textStyle: Theme.textBodyBold
            font.pixelSize: Theme.fontSizeSubtitle
            text: root.scannerFailed ? qsTr("Scanner failed!") : root.currentStep.info
            color: Theme.textPrimary
        }
        MorvaneText {
            id: infoDetails
            objectName: "infoDetails"
            Layout.fillWidth: true
            Layout.leftMargin: 30
            Layout.rightMargin: 30
            Layout.topMargin: 8
            Layout.bottomMargin: 17
            Layout.preferredHeight: 60
            textStyle: Theme.textLead
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            color: Theme.textSecondary
            text: root.filteredSteps[0].infoDetails[0].text
        }
        Rectangle { Layout.fillWidth: true; Layout.preferredHeight: 1; color: Theme.surfaceHighlight }
        RowLayout {
            Layout.fillWidth: true
            Layout.preferredHeight: 76
            spacing: 16
            Item { Layout.fillWidth: true }
            Button {
                id: cancelButton
                objectName: "cancelButton"
                visible: !root.lastStepReached
                Layout.preferredHeight: 44
                Layout.preferredWidth: cancelLabel.implicitWidth + 28
                HoverHandler { cursorShape: Qt.PointingHandCursor }
                contentItem: MorvaneText {
                    id: cancelLabel
                    leftPadding: 8
                    rightPadding: 8
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    textStyle: Theme.textBodyMedium
                    text: qsTr("Cancel")
                    color: cancelButton.hovered ? Theme.textPrimary : Theme.textSecondary
                }
                background: Rectangle {
                    radius: Theme.radiusLarge
                    color: cancelButton.hovered ? Theme.surfaceHighlight : "transparent"
                }
                onClicked: {
                    root.scannerFailed = true
                    ScannerController.stop()
                    if (root.page)
                        root.page.scannerTabState = "initialPage"
                    root.close()
                    AppController.track("na_scanner_cancelresults_click")
                }
            }
            Button {
                id: viewResultsButton
                objectName: "viewResultsButton"
                Layout.rightMargin: 24
                Layout.preferredHeight: 44
                Layout.preferredWidth: viewLabel.implicitWidth + 38
                enabled: root.lastStepReached
                HoverHandler { cursorShape: Qt.PointingHandCursor }
                contentItem: MorvaneText {
                    id: viewLabel
                    leftPadding: 8
                    rightPadding: 8
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    textStyle: Theme.textBodyMedium
                    text: root.scannerFailed ? qsTr("Close") : qsTr("View results")
                    color: Theme.textPrimary
                    opacity: viewResultsButton.enabled ? 1 : 0.15
                }
                background: Rectangle {
                    radius: Theme.radiusLarge
                    color: !viewResultsButton.enabled ? Theme.surfaceHighlight
                         : viewResultsButton.hovered ? Theme.red : Theme.redAction
                    opacity: viewResultsButton.pressed ? 0.4 : 1
                    Behavior on opacity { NumberAnimation { duration: 100 } }
                }
                onClicked: {
                    root.viewResultsClicked()
                    root.close()
                    AppController.track("na_scanner_viewresults_click")
                }
            }
        }
    }
}
