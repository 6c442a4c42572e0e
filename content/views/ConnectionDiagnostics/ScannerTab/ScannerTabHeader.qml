pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import morvane

// The scanner tab's header: its title and help, export, history and "Run scanner".
Rectangle {
    id: scannerTabHeader
    objectName: "scannerTabHeader"

    // The scanner tab.
    required property var tab
    readonly property bool hasResults: tab.tabState === "resultsPage"

    Layout.fillWidth: true
    Layout.preferredHeight: 92
    color: Theme.surface
    radius: Theme.radiusLarge

    // An outlined button of the header: its hover fill fades beneath the frame.
    component OutlineButton: Button {
        id: outline
        property bool pressedLook: false
        implicitHeight: 44
        contentItem: Item {}
        HoverHandler { cursorShape: Qt.PointingHandCursor }
        background: Item {
            Rectangle {
                anchors.fill: parent
                color: Theme.surfaceHighlight
                border.color: Theme.line
                radius: Theme.radiusLarge
                opacity: outline.enabled && outline.hovered ? 1 : 0
                Behavior on opacity { NumberAnimation { duration: 200 } }
            }
            Rectangle {
                anchors.fill: parent
                color: "transparent"
                border.color: Theme.line
                radius: Theme.radiusSmall
                opacity: outline.pressedLook && outline.enabled && outline.pressed ? 0.6 : 1
            }
        }
    }

    RowLayout {
        anchors.fill: parent
        anchors.margins: 24
        spacing: 0
        MorvaneText {
            Layout.rightMargin: 16
            textStyle: Theme.textTitle
            text: qsTr("Connection diagnostic")
            color: Theme.textPrimary
        }
        Item { Layout.preferredWidth: 8 }
        MorvaneText {
            objectName: "infoConnectionDiagnostic"
            textStyle: Theme.textIconLarge
            text: "\uf059"
            color: infoHover.hovered ? Theme.textPrimary : Theme.line
            HoverHandler { id: infoHover; cursorShape: Qt.PointingHandCursor }
            MorvaneToolTip {
                title: qsTr("Scan your network to identify potential issues and analyze performance.")
                visible: infoHover.hovered
            }
        }
        Item { Layout.fillWidth: true }
        OutlineButton {
            id: exportButton
            objectName: "exportButton"
            Layout.rightMargin: 16
            Layout.preferredWidth: exportGlyph.implicitWidth + 28
            enabled: scannerTabHeader.hasResults
            MorvaneText {
                id: exportGlyph
                anchors.centerIn: parent
                textStyle: Theme.textIcon
                font.weight: Font.Bold
                text: "\uf33d"
                color: exportButton.enabled ? Theme.textPrimary : Theme.line
            }
            onClicked: {
                AppController.track("na_scanner_export_results")
                scannerTabHeader.tab.openSaveDialog()
            }
        }
        OutlineButton {
            id: viewHistoryButton
            objectName: "viewHistoryButton"
            Layout.rightMargin: 16
            Layout.preferredWidth: viewHistoryButtonText.implicitWidth + 28
            pressedLook: true
            enabled: scannerTabHeader.hasResults && scannerTabHeader.tab.historyData.length > 0
            MorvaneText {
                id: viewHistoryButtonText
                objectName: "viewHistoryButtonText"
                anchors.centerIn: parent
                textStyle: Theme.textBodyBold
                font.pixelSize: Theme.fontSizeLarge
                text: qsTr("View history")
                color: viewHistoryButton.enabled ? Theme.textPrimary : Theme.line
            }
            onClicked: scannerTabHeader.tab.viewHistoryClicked()
        }
        Rectangle {
            Layout.rightMargin: 16
            Layout.preferredWidth: 1
            Layout.preferredHeight: 22
            color: Theme.surfaceHighlight
        }
        Button {
            id: runScannerButton
            objectName: "runScannerButton"
            Layout.fillHeight: true
            Layout.preferredWidth: runText.implicitWidth + runGlyph.implicitWidth + 40 + 8
            contentItem: Item {}
            HoverHandler { cursorShape: Qt.PointingHandCursor }
            background: Rectangle {
                radius: Theme.radiusSmall
                color: runScannerButton.hovered ? Theme.red : Theme.redAction
                opacity: runScannerButton.pressed ? 0.6 : 1
                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: 20
                    anchors.rightMargin: 20
                    spacing: 8
                    MorvaneText {
                        id: runGlyph
                        Layout.alignment: Qt.AlignCenter
                        textStyle: Theme.textIcon
                        font.weight: Font.Bold
                        text: "\uf04b"
                        color: Theme.textPrimary
                    }
                    MorvaneText {
                        id: runText
                        Layout.alignment: Qt.AlignCenter
                        textStyle: Theme.textBodyBold
                        font.pixelSize: Theme.fontSizeLarge
                        text: qsTr("Run scanner")
                        color: Theme.textPrimary
                    }
                }
            }
            onClicked: {
                scannerTabHeader.tab.openScannerSelection()
                scannerTabHeader.tab.page.scannerTabState = "initialPage"
                scannerTabHeader.tab.resultsPage.clearResults()
                AppController.track("na_scanner_runscanner_click")
            }
        }
    }
}
