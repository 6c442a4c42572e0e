pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Layouts
import morvane

// The invitation, once, to export a scan's result as a picture and share it.
Popup {
    id: scannerFinishModal
    objectName: "scannerFinishModal"

    // The user chose to export the result.
    signal exportRequested()

    parent: Overlay.overlay
    anchors.centerIn: parent
    implicitWidth: Theme.px(600)
    implicitHeight: Theme.px(600)
    padding: 0
    modal: true
    closePolicy: Popup.CloseOnEscape
    Overlay.modal: Rectangle { color: Theme.scrim; radius: Theme.windowRadius }
    background: Rectangle {
        color: Theme.surface
        radius: Theme.radiusLarge
        clip: true
        Image {
            id: bgImage
            anchors.fill: parent
            fillMode: Image.PreserveAspectCrop
            source: "qrc:/qt/qml/morvane/content/assets/images/diagnostics/finishModalBanner.png"
        }
    }
    // The close button sits over the content: the popup takes the presses its background would get.
    contentItem: Item {
        ColumnLayout {
            anchors.fill: parent
            anchors.leftMargin: Theme.px(45)
            anchors.rightMargin: Theme.px(45)
            anchors.topMargin: Theme.px(100)
            anchors.bottomMargin: Theme.px(40)
            spacing: 0
            MorvaneText {
                objectName: "finishModalLead"
                Layout.bottomMargin: Theme.px(Theme.spacingPopup)
                font.pixelSize: Theme.px(Theme.fontSizeTitle)
                font.weight: Font.Light
                text: qsTr("Share on social media.")
                color: Theme.textPrimary
            }
            MorvaneText {
                objectName: "finishModalTitle"
                Layout.bottomMargin: Theme.px(Theme.spacingPopup)
                font.family: "Organetto Bold Ext"
                font.pixelSize: Theme.px(Theme.fontSizeShowcase)
                font.weight: Font.Bold
                text: qsTr("SHOW IT OFF!")
                color: Theme.white
            }
            ColumnLayout {
                spacing: 12
                Repeater {
                    model: [[qsTr("Great stats?"), qsTr("Flex it!")], [qsTr("Connection issues?"), qsTr("Let your friends know!")],
                            [qsTr("Unstable gameplay?"), qsTr("Optimize with Morvane!")]]
                    Row {
                        id: line
                        required property var modelData
                        spacing: 4
                        MorvaneText {
                            font.pixelSize: Theme.px(Theme.fontSizeTitle)
                            font.weight: Font.Light
                            text: "\u2022 " + line.modelData[0]
                            color: Theme.textPrimary
                        }
                        MorvaneText {
                            font.pixelSize: Theme.px(Theme.fontSizeTitle)
                            font.weight: Font.DemiBold
                            text: line.modelData[1]
                            color: Theme.textPrimary
                        }
                    }
                }
            }
            Button {
                id: exportResult
                objectName: "exportResult"
                Layout.topMargin: Theme.px(35)
                Layout.preferredHeight: 44
                Layout.preferredWidth: exportButtonRowLayout.implicitWidth + 36
                HoverHandler { cursorShape: Qt.PointingHandCursor }
                contentItem: Item {}
                background: Rectangle {
                    id: rectangleExport
                    radius: Theme.radiusSmall
                    color: exportResult.hovered ? Theme.red : Theme.redAction
                    RowLayout {
                        id: exportButtonRowLayout
                        anchors.fill: parent
                        anchors.topMargin: 10
                        anchors.bottomMargin: 10
                        anchors.leftMargin: 14
                        anchors.rightMargin: 14
                        spacing: 8
                        MorvaneText {
                            id: exportButtonIcon
                            Layout.alignment: Qt.AlignCenter
                            textStyle: Theme.textIcon
                            font.weight: Font.DemiBold
                            text: "\uf33d"
                            color: Theme.textPrimary
                        }
                        MorvaneText {
                            id: exportButtonText
                            Layout.alignment: Qt.AlignCenter
                            textStyle: Theme.textCardTitle
                            text: qsTr("Export result")
                            color: Theme.textPrimary
                        }
                    }
                }
                onClicked: {
                    AppController.track("na_scanner_modal_click")
                    scannerFinishModal.exportRequested()
                    scannerFinishModal.close()
                }
            }
            Item { Layout.fillHeight: true }
        }
        MorvaneText {
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.margins: 20
            textStyle: Theme.textIcon
            font.pixelSize: Math.max(Theme.px(Theme.fontSizeTitle), Theme.fontSizeLarge)
            text: "\uf00d"
            color: Theme.textPrimary
            MouseArea {
                objectName: "closeFinishModal"
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: {
                    AppController.track("na_scanner_modal_close")
                    scannerFinishModal.close()
                }
            }
        }
    }
}
