import QtQuick
import QtQuick.Layouts
import morvane

// The bandwidth typed by hand, below a finished measurement: a card that opens on a click to
// two fields in whole Mbps and a warning. After a failed test it is the only way on.
Rectangle {
    id: inaccurateDataSection
    objectName: "inaccurateDataSection"

    // Whether the last test failed: the wording asks for both figures.
    property bool testFailed: false
    // What makes a typed figure acceptable; the fields name the others.
    property var validatorRegex: null
    // Whether the fields and the warning show.
    property bool expanded: false
    // The fields' texts as typed; empty for a figure not entered.
    readonly property alias manualDownload: downloadField.text
    readonly property alias manualUpload: uploadField.text

    // Back to closed and empty, for a new opening of the drawer.
    function reset() {
        expanded = false
        downloadField.clear()
        uploadField.clear()
    }

    radius: Theme.radiusLarge
    border.width: 1
    border.color: Theme.lineSoft
    color: inaccurateDataMouseArea.containsMouse ? Theme.surfaceHighlight : Theme.clear
    implicitHeight: expanded ? contentColInaccurate.implicitHeight + 32 : 100
    Behavior on implicitHeight { NumberAnimation { duration: 200; easing.type: Easing.InOutQuad } }
    clip: true

    // Beneath the content: the fields and the warning take their own presses.
    MouseArea {
        id: inaccurateDataMouseArea
        objectName: "inaccurateDataMouseArea"
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: inaccurateDataSection.expanded = !inaccurateDataSection.expanded
    }

    ColumnLayout {
        id: contentColInaccurate
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 16
        spacing: 12
        RowLayout {
            Layout.fillWidth: true
            MorvaneText {
                // The drawer's texts keep to its left edge in every language: a right-to-left text
                // left to align by itself goes to the far side of its box.
                horizontalAlignment: Text.AlignLeft
                objectName: "inaccurateTitle"
                text: inaccurateDataSection.testFailed ? qsTr("Do you want to set it manually?") : qsTr("Inaccurate data?")
                textStyle: Theme.textLead
                font.weight: Font.Bold
                color: Theme.textPrimary
                Layout.fillWidth: true
            }
            MorvaneText {
                objectName: "iconChevronDown"
                text: "\uf078"
                textStyle: Theme.textIconSmall
                color: Theme.textPrimary
                rotation: inaccurateDataSection.expanded ? 180 : 0
                Behavior on rotation { NumberAnimation { duration: 200; easing.type: Easing.InOutQuad } }
                Layout.alignment: Qt.AlignRight
                Layout.rightMargin: 8
            }
        }
        MorvaneText {
            horizontalAlignment: Text.AlignLeft
            objectName: "detailsText"
            text: inaccurateDataSection.testFailed
                  ? qsTr("The test failed. You can manually set your download and upload to continue.")
                  : qsTr("You can manually set the download and upload bandwidth for your connection.")
            textStyle: Theme.textBody
            color: Theme.textPrimary
            wrapMode: Text.WordWrap
            Layout.fillWidth: true
        }
        // Placed by hand: a layout shares the row unevenly between the two fields as their
        // captions float.
        Item {
            id: fieldRow
            visible: inaccurateDataSection.expanded
            Layout.fillWidth: true
            // Room for a field's hint below it.
            Layout.preferredHeight: downloadField.height + (downloadField.error || uploadField.error ? 24 : 0)
            MorvaneTextField {
                id: downloadField
                objectName: "downloadField"
                labelText: qsTr("Download (Mbps)")
                validatorRegex: inaccurateDataSection.validatorRegex
                errorMessage: qsTr("A whole number from 1 to 1,000,000")
                debounceMs: 0
                width: (fieldRow.width - 20) / 2
                height: 48
            }
            MorvaneTextField {
                id: uploadField
                objectName: "uploadField"
                labelText: qsTr("Upload (Mbps)")
                validatorRegex: inaccurateDataSection.validatorRegex
                errorMessage: qsTr("A whole number from 1 to 1,000,000")
                debounceMs: 0
                x: downloadField.width + 20
                width: downloadField.width
                height: 48
            }
        }
        Item {
            objectName: "warningBox"
            visible: inaccurateDataSection.expanded
            Layout.fillWidth: true
            Layout.preferredHeight: warningLayout.implicitHeight + 32
            Rectangle {
                anchors.fill: parent
                color: Theme.yellowWarningFaint
                radius: Theme.radiusSmall
            }
            RowLayout {
                id: warningLayout
                anchors.fill: parent
                anchors.margins: 16
                spacing: 10
                MorvaneText {
                    text: "\uf06a"
                    textStyle: Theme.textIconSmall
                    font.pixelSize: Theme.fontSizeLarge
                    color: Theme.healthUnstable
                    Layout.alignment: Qt.AlignTop
                }
                MorvaneText {
                    horizontalAlignment: Text.AlignLeft
                    text: qsTr("Do not enter values higher than your real bandwidth. This may negatively affect prioritization.")
                    textStyle: Theme.textBody
                    color: Theme.healthUnstable
                    wrapMode: Text.WordWrap
                    Layout.fillWidth: true
                }
            }
            // Takes the clicks, so that the card does not fold under a reading user.
            MouseArea {
                anchors.fill: parent
                hoverEnabled: true
            }
        }
    }
}
