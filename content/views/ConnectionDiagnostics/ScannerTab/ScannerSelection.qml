pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import morvane

// The choice of a scan's tests; Continue opens the diagnostics page, whose progress dialog runs
// them. DNS is always part of a scan.
Morvane_Page {
    id: scannerSelection
    objectName: "scannerSelection"

    // The window and its page stack, as the scanner tab passes them on.
    property var shell: null
    property var pageStack: null

    function continueToScan() {
        const analyzeOptions = [[dnsTestCard, "dns_resolution"], [speedTestCard, "connection_performance"],
                                [pingTestCard, "protocol_latency"], [mtrTestCard, "data_routing"]]
        let selectedAnalyzeOptions = ""
        for (const option of analyzeOptions) {
            if (option[0].checked)
                selectedAnalyzeOptions += (selectedAnalyzeOptions === "" ? "" : ",") + option[1]
        }
        AppController.track("na_scanner_continue_click", { tests: selectedAnalyzeOptions })
        shell.currentTabIndexDiagnosticsPage = 0
        pageStack.navigate("../content/views/ConnectionDiagnostics/Diagnostics.qml", "Diagnostics",
                           { dnsTest: dnsTestCard.checked, speedTest: speedTestCard.checked,
                             pingTest: pingTestCard.checked, mtrTest: mtrTestCard.checked,
                             scannerTabState: "resultsPage", isScannerRunning: true }, true)
    }
    function showDetails(card) {
        detailsPopupLoader.icon = card.icon
        detailsPopupLoader.popupTitle = card.popupTitle
        detailsPopupLoader.popupText = card.popupText
        detailsPopupLoader.active = true
    }

    title: qsTr("What do you want to analyze?")
    headerImage: "NetworkAnalyzer.png"
    scrollEnabled: false
    isSubpage: true
    onBackButtonClicked: pageStack.goBack()
    headerButtons: RowLayout {
        anchors.fill: parent
        MorvaneText {
            objectName: "infoScanner"
            Layout.leftMargin: Theme.px(12)
            textStyle: Theme.textIcon
            font.pixelSize: Theme.px(Theme.fontSizeSubtitle)
            text: "\uf059"
            color: infoScannerToolTipHover.hovered ? Theme.textPrimary : Theme.line
            HoverHandler { id: infoScannerToolTipHover; cursorShape: Qt.PointingHandCursor }
            MorvaneToolTip {
                title: qsTr("What do you want to analyze?")
                description: qsTr("Select which aspects of your internet connection to analyze. Uncheck any you don’t need, or keep all selected for a full network diagnostic.")
                visible: infoScannerToolTipHover.hovered
            }
        }
        Item { Layout.fillWidth: true }
        Button {
            id: continueScannerButton
            objectName: "continueScannerButton"
            Layout.rightMargin: Theme.px(16)
            Layout.fillHeight: true
            Layout.preferredWidth: continueScannerButtonText.implicitWidth + continueScannerButtonIcon.implicitWidth + Theme.px(40)
            contentItem: Item {}
            HoverHandler { cursorShape: Qt.PointingHandCursor }
            background: Rectangle {
                radius: Theme.radiusSmall
                color: continueScannerButton.hovered ? Theme.red : Theme.redAction
                RowLayout {
                    id: continueScannerButtonRowLayout
                    anchors.fill: parent
                    anchors.leftMargin: Theme.px(20)
                    anchors.rightMargin: Theme.px(20)
                    spacing: Theme.px(8)
                    MorvaneText {
                        id: continueScannerButtonText
                        Layout.alignment: Qt.AlignCenter
                        textStyle: Theme.textBodyBold
                        font.pixelSize: Theme.px(Theme.fontSizeLarge)
                        text: qsTr("Continue")
                        color: Theme.textPrimary
                    }
                    MorvaneText {
                        id: continueScannerButtonIcon
                        Layout.alignment: Qt.AlignCenter
                        textStyle: Theme.textIcon
                        font.weight: Font.Bold
                        font.pixelSize: Theme.px(Theme.fontSizeLarge)
                        text: "\uf061"
                        color: Theme.textPrimary
                    }
                }
            }
            onClicked: scannerSelection.continueToScan()
        }
    }
    content: ColumnLayout {
        width: parent ? parent.width : 0
        spacing: Theme.px(32)
        Loader {
            id: detailsPopupLoader
            objectName: "detailsPopupLoader"
            property string icon: ""
            property string popupTitle: ""
            property string popupText: ""
            Layout.alignment: Qt.AlignHCenter
            active: false
            visible: active
            source: "DetailsPopup.qml"
            onLoaded: {
                item.icon = icon
                item.popupTitle = popupTitle
                item.popupText = popupText
                item.open()
            }
            Connections {
                target: detailsPopupLoader.item
                ignoreUnknownSignals: true
                function onOpened() { scannerSelection.shell.overlay = true }
                function onClosed() {
                    scannerSelection.shell.overlay = false
                    detailsPopupLoader.active = false
                }
            }
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.px(18)
            Image {
                objectName: "scannerBanner"
                Layout.preferredWidth: Theme.px(268)
                Layout.preferredHeight: Theme.px(460)
                source: "qrc:/qt/qml/morvane/content/assets/images/diagnostics/bannerScanner_" + AppController.applicationLanguage + ".png"
                fillMode: Image.PreserveAspectFit
            }
            ColumnLayout {
                Layout.fillWidth: true
                Layout.fillHeight: true
                spacing: Theme.px(18)
                ScannerCard {
                    id: dnsTestCard
                    objectName: "dnsTestCard"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.preferredWidth: Theme.px(365)
                    Layout.preferredHeight: Theme.px(164)
                    requirement: true
                    icon: "\ue60e"
                    titleText: qsTr("Verify DNS Resolution")
                    descriptionText: qsTr("Check if your current DNS server is working. It ensures fast, secure access to game servers.")
                    popupTitle: qsTr("DNS Resolution")
                    popupText: qsTr("When you start a game, your device instantly converts domain names into IP addresses, connecting you to game servers seamlessly.\n\nFast DNS resolution ensures you stay in the game without delays.\n\nIt's crucial for a smooth gaming experience where every second counts.")
                    onLearnMore: scannerSelection.showDetails(dnsTestCard)
                }
                ScannerCard {
                    id: speedTestCard
                    objectName: "speedTestCard"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.preferredWidth: Theme.px(365)
                    Layout.preferredHeight: Theme.px(164)
                    isDefaultChecked: true
                    icon: "\uf626"
                    titleText: qsTr("Measure Connection Performance")
                    descriptionText: qsTr("Check your connection speed and evaluate the key factors that influence its quality to ensure fast, lag-free, and smooth gameplay.")
                    popupTitle: qsTr("Connection Speed")
                    popupText: qsTr("Connection speed measures how fast data travels from your device to game servers.\n\nHigher speed means smoother gameplay, with your actions registering in real-time.\n\nThroughput checks how well your connection handles large volumes of data during intense matches, keeping you ahead.")
                    onLearnMore: scannerSelection.showDetails(speedTestCard)
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                Layout.fillHeight: true
                spacing: Theme.px(18)
                ScannerCard {
                    id: pingTestCard
                    objectName: "pingTestCard"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.preferredWidth: Theme.px(365)
                    Layout.preferredHeight: Theme.px(164)
                    isDefaultChecked: true
                    icon: "\uf6ff"
                    titleText: qsTr("Check Protocol Latency")
                    descriptionText: qsTr("Evaluate connection stability and performance in UDP, TCP, and ICMP protocols by measuring latency, jitter, and packet loss.")
                    popupTitle: qsTr("Connection Quality")
                    popupText: qsTr("Connection quality isn’t just about speed—it’s also about reliability and consistency.\n\nLow ping leads to faster response times.\n\nPacket loss checks ensure your data reaches the server, preventing disconnects.\n\nJitter and bufferbloat measurements ensure your connection remains stable, keeping your gameplay smooth and steady.")
                    onLearnMore: scannerSelection.showDetails(pingTestCard)
                }
                ScannerCard {
                    id: mtrTestCard
                    objectName: "mtrTestCard"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.preferredWidth: Theme.px(365)
                    Layout.preferredHeight: Theme.px(164)
                    icon: "\ue5df"
                    titleText: qsTr("Analyze Data Routing")
                    descriptionText: qsTr("Examine your data path for bottlenecks. Also, monitor the connection between network locations.")
                    popupTitle: qsTr("Data Routing")
                    popupText: qsTr("Data routing maps the journey your data takes to and from game servers, keeping your connection smooth and lag-free.\n\nTools like MTR track this path, spotting any bottlenecks that could slow you down.\n\nBy optimizing these routes, we reduce delays, ensuring fluid and responsive gameplay.")
                    onLearnMore: scannerSelection.showDetails(mtrTestCard)
                }
            }
        }
    }
}
