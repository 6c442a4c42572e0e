import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Layouts
import morvane

// The one dialog frame of the interface's confirmations, warnings and notices: a header
// that elides into a tooltip, up to three text blocks and up to two footer buttons. The
// buttons only report; the caller decides what follows and closes the dialog itself.
TurnDialog {
    id: dialog

    property string headerText: ""
    property string bodyText: ""
    property string middleText: ""
    property string subBodyText: ""
    property string buttonLeftText: ""
    property string buttonRightText: ""
    property string buttonRightIcon: ""
    property bool isLeftButtonFocused: false
    // Callers set it for symmetry; focus follows isLeftButtonFocused alone.
    property bool isRightButtonFocused: false
    property bool isCloseButtonVisible: false
    property int dialogWidth: 0
    // Handed to the footer's async handler only; the dialog calls nothing on it. The
    // performance controller is the default where the build has it.
    property var controller: typeof FpsBoostController !== "undefined" ? FpsBoostController : null
    property bool isRightButtonLoading: false
    property bool shouldCloseOnEscape: true
    // Texts that came from outside the program (the message hub passes service texts)
    // are shown as they stand, never as markup.
    property bool plainText: false

    property alias asyncChangeHandler: asyncReset.children
    property alias footerRectangle: footerRectangle
    property alias dialogSubBodyText: dialogSubBodyText

    signal leftButtonClicked()
    signal rightButtonClicked()
    signal closeButtonClicked()

    // The format the header and the text blocks are shown in.
    readonly property int textFormat: plainText ? Text.PlainText : Text.AutoText
    readonly property bool footerBusy: asyncReset.loadIndicator.visible

    parent: Overlay.overlay
    anchors.centerIn: parent
    z: LayersManager.popupZ
    implicitWidth: dialogWidth !== 0 ? dialogWidth
                                     : Math.max(500, leftButton.width + rightButton.width + 50)
    // The inner margins count too: without them the blocks would be squeezed and cut.
    implicitHeight: headerRectangle.height + columnDialogBody.implicitHeight + footerRectangle.height
                    + topPadding + bottomPadding
    closePolicy: shouldCloseOnEscape ? Popup.CloseOnEscape : Popup.NoAutoClose

    onActiveFocusChanged: {
        if (!activeFocus)
            return
        if (isLeftButtonFocused)
            leftButton.forceActiveFocus()
        else
            rightButton.forceActiveFocus()
    }

    // Links leave the program only as web pages; anything else is refused and logged.
    function openLink(link) {
        Scripts.openWebUrl(link)
    }

    background: Rectangle {
        color: Theme.surface
        radius: Theme.radiusMedium
    }

    header: Rectangle {
        id: headerRectangle
        width: dialog.width
        height: dialogHeaderText.contentHeight + 48
        color: Theme.surface
        radius: Theme.radiusMedium

        MorvaneText {
            id: dialogHeaderText
            objectName: "dialogHeaderText"
            textStyle: Theme.textTitle
            text: dialog.headerText
            textFormat: dialog.textFormat
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: 24
            anchors.rightMargin: 24
            anchors.verticalCenter: parent.verticalCenter
            elide: Text.ElideRight
            font.styleName: "Bold"
            color: Theme.textPrimary

            HoverHandler {
                id: modalHeaderTextHoverHandler
                cursorShape: dialogHeaderText.truncated ? Qt.PointingHandCursor : Qt.ArrowCursor
            }
            MorvaneToolTip {
                objectName: "dialogHeaderToolTip"
                title: dialogHeaderText.text
                visible: dialogHeaderText.truncated && modalHeaderTextHoverHandler.hovered
            }
        }

        Text {
            id: closeButton
            objectName: "dialogCloseButton"
            visible: dialog.isCloseButtonVisible
            text: "\uf00d"
            font.family: Theme.iconFont
            font.pixelSize: Theme.px(20)
            color: Theme.textPrimary
            width: 40
            height: 40
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.topMargin: parent.height / 4
            anchors.verticalCenter: parent.verticalCenter
            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: {
                    dialog.closeButtonClicked()
                    dialog.close()
                }
            }
        }

        Rectangle {
            width: dialog.width
            height: 1
            anchors.bottom: parent.bottom
            color: Theme.surfaceHighlight
        }
    }

    component BlockLabel: Label {
        id: block
        textFormat: dialog.textFormat
        wrapMode: Text.WordWrap
        color: Theme.textPrimary
        linkColor: hoveredLink !== "" ? Theme.red : Theme.textPrimary
        Layout.preferredWidth: columnDialogBody.width * 0.95
        Layout.alignment: Qt.AlignLeft | Qt.AlignVCenter
        Layout.leftMargin: 12
        onLinkActivated: (link) => dialog.openLink(link)
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.NoButton
            cursorShape: block.hoveredLink !== "" ? Qt.PointingHandCursor : Qt.ArrowCursor
        }
    }

    contentItem: ColumnLayout {
        id: columnDialogBody
        width: dialog.availableWidth
        spacing: 16

        BlockLabel {
            id: dialogBodyText
            objectName: "dialogBodyText"
            visible: dialog.bodyText !== ""
            text: dialog.bodyText
            font.pixelSize: Theme.fontSizeLarge
            font.weight: 600
            Layout.topMargin: 6
            Layout.bottomMargin: dialogSubBodyText.visible ? 0 : 33
        }
        BlockLabel {
            id: dialogMiddleText
            objectName: "dialogMiddleText"
            visible: dialog.middleText !== ""
            text: dialog.middleText
            font.pixelSize: Theme.fontSizeBody
            font.weight: 500
            Layout.topMargin: 6
        }
        BlockLabel {
            id: dialogSubBodyText
            objectName: "dialogSubBodyText"
            visible: dialog.subBodyText !== ""
            text: dialog.subBodyText
            font.pixelSize: Theme.fontSizeBody
            font.weight: 400
            color: Theme.textSecondary
            Layout.topMargin: dialogBodyText.visible ? 0 : 4
            Layout.bottomMargin: dialogBodyText.visible ? 31 : 13
        }
        Item {
            objectName: "dialogSpacer"
            visible: !footerRectangle.visible
            Layout.fillWidth: true
            Layout.preferredHeight: 4
        }
    }

    footer: Rectangle {
        id: footerRectangle
        objectName: "footerRectangle"
        property alias asyncChangeHandler: asyncReset
        width: parent ? parent.width : dialog.width
        visible: dialog.buttonLeftText !== "" || dialog.buttonRightText !== ""
        height: visible ? 76 : 0
        color: Theme.surface
        radius: Theme.radiusMedium

        Rectangle {
            width: dialog.width
            height: 1
            anchors.top: parent.top
            color: Theme.surfaceHighlight
        }

        RowLayout {
            id: rowLayoutFooter
            spacing: 16
            anchors.verticalCenter: parent.verticalCenter
            anchors.right: parent.right
            anchors.rightMargin: 24

            MorvaneButton {
                id: leftButton
                objectName: "modalLeftButton"
                kind: MorvaneButton.Flat
                visible: !dialog.footerBusy && dialog.buttonLeftText !== ""
                focus: dialog.isLeftButtonFocused
                Layout.alignment: Qt.AlignRight
                horizontalPadding: 15
                verticalPadding: 10
                text: dialog.buttonLeftText
                onClicked: dialog.leftButtonClicked()
                Keys.onEnterPressed: leftButton.clicked()
                Keys.onTabPressed: rightButton.forceActiveFocus()
            }

            MorvaneButton {
                id: rightButton
                objectName: "modalRightButton"
                visible: !dialog.footerBusy && dialog.buttonRightText !== ""
                enabled: !dialog.isRightButtonLoading
                focus: !dialog.isLeftButtonFocused
                Layout.alignment: Qt.AlignCenter
                horizontalPadding: 15
                verticalPadding: 10
                text: dialog.buttonRightText
                background.objectName: "rightButtonBackground"
                contentItem: RowLayout {
                    spacing: 8
                    Image {
                        id: rightButtonLoadingIcon
                        objectName: "rightButtonLoadingIcon"
                        source: "../../assets/images/loading-white-circle.svg"
                        sourceSize.width: 16
                        sourceSize.height: 16
                        Layout.preferredWidth: 16
                        Layout.preferredHeight: 16
                        Layout.alignment: Qt.AlignVCenter
                        smooth: true
                        visible: dialog.isRightButtonLoading
                        RotationAnimation on rotation {
                            from: 0
                            to: 360
                            duration: 900
                            loops: Animation.Infinite
                            running: dialog.isRightButtonLoading
                        }
                    }
                    MorvaneText {
                        objectName: "rightButtonLabel"
                        textStyle: Theme.textCardTitle
                        text: dialog.buttonRightText
                        color: dialog.isRightButtonLoading ? Theme.textDim : Theme.textPrimary
                        Layout.alignment: Qt.AlignVCenter
                    }
                    MorvaneText {
                        objectName: "rightButtonIcon"
                        textStyle: Theme.textIcon
                        visible: dialog.buttonRightIcon !== ""
                        text: dialog.buttonRightIcon
                        color: Theme.textPrimary
                        Layout.alignment: Qt.AlignVCenter
                    }
                }
                onClicked: dialog.rightButtonClicked()
                // A disabled button takes no key: Enter on a busy button does nothing.
                Keys.onEnterPressed: if (rightButton.enabled) rightButton.clicked()
                Keys.onTabPressed: leftButton.forceActiveFocus()
            }
        }

        AsyncChangeHandler {
            id: asyncReset
            anchors.centerIn: parent
            controller: dialog.controller
            propertyVar: ""
        }
    }
}
