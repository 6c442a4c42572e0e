import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Layouts
import morvane

// "What's the difference?": the three ways a game's server is chosen, one tab at a time.
TurnDialog {
    id: dialog
    objectName: "whatsTheDifferenceDialog"

    property var faqTexts
    property string selectedFaqOption: "auto"
    readonly property var selectedTexts: faqTexts && faqTexts[selectedFaqOption] ? faqTexts[selectedFaqOption] : null

    function select(button, key) {
        for (const b of [faqButtonAutomatic, faqButtonManual, faqButtonCommunity])
            b.isSelected = b === button
        selectedFaqOption = key
    }

    parent: Overlay.overlay
    anchors.centerIn: parent
    implicitWidth: 383
    implicitHeight: 385
    closePolicy: Popup.CloseOnPressOutside
    background: Rectangle { color: Theme.surfaceRaised; radius: Theme.radiusMedium }

    ColumnLayout {
        id: contentColumn
        anchors.fill: parent
        anchors.topMargin: 8
        anchors.leftMargin: 13
        anchors.rightMargin: 13
        anchors.bottomMargin: 13
        spacing: 0

        RowLayout {
            Layout.preferredWidth: contentColumn.width
            Layout.alignment: Qt.AlignHCenter
            FAQButton {
                id: faqButtonAutomatic
                objectName: "faqButtonAutomatic"
                buttonText: qsTr("Automatic")
                isSelected: true
                Layout.preferredHeight: 44
                Layout.fillWidth: true
                onButtonClicked: dialog.select(faqButtonAutomatic, "auto")
            }
            FAQButton {
                id: faqButtonManual
                objectName: "faqButtonManual"
                buttonText: qsTr("Manual")
                Layout.preferredHeight: 44
                Layout.fillWidth: true
                onButtonClicked: dialog.select(faqButtonManual, "manual")
            }
            FAQButton {
                id: faqButtonCommunity
                objectName: "faqButtonCommunity"
                buttonText: qsTr("Community")
                Layout.preferredHeight: 44
                Layout.fillWidth: true
                onButtonClicked: dialog.select(faqButtonCommunity, "community")
            }
        }

        Rectangle {
            Layout.preferredWidth: 333
            Layout.preferredHeight: 200
            Layout.topMargin: 16
            color: "transparent"
            radius: Theme.radiusSmall
            border.width: 1
            border.color: Theme.surfaceHighlight

            ColumnLayout {
                id: columnLayoutFAQ
                anchors.fill: parent
                anchors.topMargin: 14
                anchors.rightMargin: 10
                anchors.leftMargin: 18
                anchors.bottomMargin: 52
                Label {
                    objectName: "faqTitle"
                    text: dialog.selectedTexts ? dialog.selectedTexts.title : ""
                    Layout.preferredWidth: columnLayoutFAQ.width * 0.91
                    Layout.alignment: Qt.AlignLeft | Qt.AlignTop
                    wrapMode: Text.WordWrap
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontSizeLarge
                    font.weight: 500
                    color: Theme.textPrimary
                }
                MorvaneText {
                    objectName: "faqPrimary"
                    textStyle: Theme.textBody
                    text: dialog.selectedTexts ? dialog.selectedTexts.primaryText : ""
                    Layout.preferredWidth: columnLayoutFAQ.width * 0.93
                    Layout.alignment: Qt.AlignLeft | Qt.AlignTop
                    wrapMode: Text.WordWrap
                    color: Theme.textSecondary
                }
                MorvaneText {
                    id: questionIcon
                    textStyle: Theme.textIconLarge
                    text: "\uf059"
                    Layout.alignment: Qt.AlignLeft | Qt.AlignTop
                    color: Theme.textSecondary
                    antialiasing: true
                    MorvaneText {
                        objectName: "faqSecondary"
                        textStyle: Theme.textBody
                        x: questionIcon.width + 8
                        width: columnLayoutFAQ.width * 0.87
                        text: dialog.selectedTexts ? dialog.selectedTexts.secondaryText : ""
                        wrapMode: Text.WordWrap
                        color: Theme.textSecondary
                    }
                }
            }
        }
    }

    header: Rectangle {
        id: headerRectangle
        width: dialog.width
        height: 56
        color: Theme.surfaceRaised
        radius: Theme.radiusSmall
        RowLayout {
            anchors.fill: parent
            spacing: 0
            MorvaneText {
                id: whatsDifferenceText
                textStyle: Theme.textTitle
                text: qsTr("What's the difference?")
                Layout.alignment: Qt.AlignVCenter | Qt.AlignLeft
                Layout.leftMargin: 24
                color: Theme.textPrimary
            }
            Text {
                id: closeButton
                objectName: "closeButton"
                text: "\uf00d"
                Layout.alignment: Qt.AlignVCenter | Qt.AlignRight
                Layout.rightMargin: 24
                width: 40
                height: 40
                font.family: Theme.iconFont
                font.pixelSize: Theme.fontSizeTitle
                color: Theme.textPrimary
                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: dialog.close()
                }
            }
        }
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: Theme.surfaceHighlight
        }
    }

    footer: Rectangle {
        id: footerRectangle
        width: parent ? parent.width : dialog.width
        height: 35
        color: "transparent"
        radius: Theme.radiusSmall
        FaqLinkLabel {
            id: labelFindOutMore
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.leftMargin: 24
            width: parent.width
        }
    }
}
