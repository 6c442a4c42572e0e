import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import morvane

// One tweak: its glyph, switch and marks, its title and description eliding into tooltips,
// and the "Not recommended if..." link with its own dialog.
Rectangle {
    id: tweakCard

    required property var modelData
    required property int index
    // The tab that answers the confirmations and hears the switch's changes.
    property var tab
    property real columnWidth: 0
    readonly property var record: modelData

    objectName: "tweakCard_" + record.key
    Layout.fillWidth: true
    Layout.preferredHeight: 218
    color: Theme.surface
    radius: Theme.radiusMedium
    visible: record.visible

    ColumnLayout {
        id: cardColumn
        anchors.fill: parent
        RowLayout {
            Layout.preferredWidth: cardColumn.width
            Layout.preferredHeight: 0.1 * cardColumn.height
            Layout.alignment: Qt.AlignTop
            Layout.topMargin: 25
            Layout.leftMargin: 20
            MorvaneText {
                id: icon
                objectName: "tweakIcon"
                Layout.alignment: Qt.AlignLeft | Qt.AlignTop
                textStyle: Theme.textIcon
                font.pixelSize: Theme.fontSizeDisplay
                color: Theme.textSecondary
                text: tweakCard.record.icon
                Loader {
                    objectName: "newFeatureMarker"
                    active: tweakCard.tab.newFeatureAvailable && tweakCard.record.isNewFeature
                    visible: active
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.rightMargin: -10
                    anchors.topMargin: -10
                    sourceComponent: Image {
                        width: 15
                        height: 15
                        fillMode: Image.PreserveAspectFit
                        source: "qrc:/qt/qml/morvane/content/assets/images/newfeatureicon.png"
                    }
                }
            }
            Item { Layout.fillWidth: true }
            ToggleSwitch {
                id: toggle
                objectName: "tweakSwitch_" + tweakCard.record.key
                readonly property var confirmation: tweakCard.tab.getConfirmationUI(tweakCard.record.key, checked)
                Layout.preferredHeight: 20
                Layout.minimumWidth: 36
                Layout.rightMargin: 20
                Layout.alignment: Qt.AlignRight | Qt.AlignTop
                controller: FpsBoostController
                propertyAsyncHandler: tweakCard.record.key
                message: ""
                text: ""
                enabled: tweakCard.record.checkPermission
                isChecked: tweakCard.record.checkPermission ? FpsBoostController[tweakCard.record.key] === true : false
                confirmationHeaderText: confirmation.headerMessage
                confirmationRightButtonText: confirmation.rightMessage
                confirmationMessage: confirmation.bodyMessage
                confirmationSubMessage: confirmation.subMessage
                onChange: tweakCard.tab.switchChanged(tweakCard.record, isChecked)
                onConfirmationOpenedChanged: opened => { if (tweakCard.tab.shell) tweakCard.tab.shell.overlay = opened }
                MorvaneText {
                    id: settingInfo
                    objectName: "settingInfo"
                    visible: tweakCard.record.restartComputer || !tweakCard.record.checkPermission
                    y: 1
                    x: -width - 20
                    textStyle: Theme.textIconSmall
                    font.weight: Font.Bold
                    color: tweakCard.record.restartComputer ? Theme.blue : Theme.orange
                    text: "\uf06a"
                    HoverHandler { id: settingInfoHoverHandler; cursorShape: Qt.PointingHandCursor }
                    MorvaneToolTip {
                        visible: settingInfoHoverHandler.hovered
                        title: tweakCard.record.restartComputer ? qsTr("You will need to restart your computer")
                                                                : qsTr("Feature unavailable")
                    }
                }
            }
        }
        Label {
            id: mainTextLabel
            objectName: "mainTextLabel"
            Layout.alignment: Qt.AlignLeft | Qt.AlignTop
            Layout.leftMargin: 20
            Layout.maximumWidth: 0.9 * cardColumn.width
            text: tweakCard.record.mainText
            color: Theme.textPrimary
            maximumLineCount: 1
            wrapMode: Text.WordWrap
            elide: Text.ElideRight
            // The card's texts share its left edge in every language: a right-to-left text left
            // to align by itself goes to the far side of its box.
            horizontalAlignment: Text.AlignLeft
            font: Theme.textCardTitle
            HoverHandler { id: mainTextHoverHandler }
            MorvaneToolTip {
                visible: mainTextHoverHandler.hovered && mainTextLabel.truncated
                title: tweakCard.record.mainText
            }
            Loader {
                objectName: "betaTag"
                anchors.left: parent.right
                anchors.leftMargin: 8
                anchors.top: parent.top
                active: tweakCard.record.isNewFeature
                visible: active
                sourceComponent: Rectangle {
                    width: betaText.width + 16
                    height: 24
                    radius: Theme.radiusMedium
                    color: Theme.betaTagFill
                    MorvaneText {
                        id: betaText
                        anchors.centerIn: parent
                        textStyle: Theme.textCaption
                        font.weight: Font.Medium
                        color: Theme.blue
                        text: qsTr("Beta")
                    }
                }
            }
        }
        Label {
            id: auxTextLabel
            objectName: "auxTextLabel"
            Layout.alignment: Qt.AlignLeft | Qt.AlignTop
            Layout.leftMargin: 20
            Layout.preferredWidth: 0.9 * cardColumn.width
            text: tweakCard.record.auxText
            color: Theme.textSecondary
            maximumLineCount: 2
            wrapMode: Text.WordWrap
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignLeft
            font: Theme.textBody
            MouseArea {
                id: auxTextMouseArea
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.ArrowCursor
            }
            MorvaneToolTip {
                visible: auxTextMouseArea.containsMouse && auxTextLabel.truncated
                title: tweakCard.record.auxText
            }
        }
        // The free height gathers here: a title stands at the same height in every card of a row,
        // whether the description above the link takes one line or two.
        Item { Layout.fillHeight: true }
        MorvaneText {
            id: warningText
            objectName: "warningText"
            Layout.alignment: Qt.AlignLeft | Qt.AlignTop
            Layout.leftMargin: 20
            Layout.bottomMargin: 20
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignLeft
            textStyle: Theme.textCaption
            font.weight: Font.Medium
            font.underline: true
            color: warningTextMouseArea.containsMouse ? Theme.red : Theme.textPrimary
            text: qsTr("Not recommended if...")
            MouseArea {
                id: warningTextMouseArea
                objectName: "warningTextMouseArea"
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: dialog.open()
            }
            ModalComponent {
                id: dialog
                objectName: "notRecommendedDialog"
                width: 580
                headerText: qsTr("Not recommended if...")
                subBodyText: tweakCard.record.notRecommendedText
                isCloseButtonVisible: true
                onCloseButtonClicked: close()
                onOpenedChanged: if (tweakCard.tab.shell) tweakCard.tab.shell.overlay = opened
            }
        }
    }
}
