import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Controls
import QtQuick.Layouts
import morvane

// Offered when routes are applied while the proxy is off: starts the proxy and applies the
// routes in one step, then opens the connections page.
TurnDialog {
    id: dialog
    // The window, as the shell gives every part of it: the only read of the document that loads
    // it, which the linter cannot see from here.
    readonly property var shell: main // qmllint disable unqualified

    property bool isLeftButtonFocused: false
    property bool openFtueCompletionModalAfterSuccess: false

    parent: Overlay.overlay
    anchors.centerIn: parent
    implicitWidth: 500
    implicitHeight: 387
    enter: null
    exit: null
    closePolicy: Popup.CloseOnEscape
    leftPadding: 24
    rightPadding: 24
    topPadding: 25
    bottomPadding: 25
    background: Rectangle { color: Theme.surface; radius: Theme.radiusSmall }

    onClosed: dialog.shell.pendingFtueCompletionModalAfterApplySuccess = false

    function confirm() {
        dialog.shell.setOverlay(false)
        // A proxy that did not start has been explained by the native side; nothing to apply,
        // and the routes chosen stay marked as not applied.
        if (!AppController.startProxy()) {
            dialog.shell.pendingFtueCompletionModalAfterApplySuccess = false
            close()
            return
        }
        dialog.shell.resetRouteSettings = false
        if (!GamePageController.applyRoutes()) {
            dialog.shell.resetRouteSettings = true
            dialog.shell.showToast(qsTr("Routes could not be applied. Please try again."), "error", 5, true)
            dialog.shell.pendingFtueCompletionModalAfterApplySuccess = false
            close()
            return
        }
        if (openFtueCompletionModalAfterSuccess)
            dialog.shell.shouldShowFtueCompletionModal = true
        pagesLoader.open(Pages.connectionPage)
        if (!openFtueCompletionModalAfterSuccess)
            dialog.shell.showToast(qsTr("Routes applied successfully!"), "success", 5, true, "",
                           qsTr("Start the game and enjoy a stable connection."))
        dialog.shell.pendingFtueCompletionModalAfterApplySuccess = false
        close()
    }

    header: Rectangle {
        id: headerRectangle
        width: dialog.width
        height: 56
        color: Theme.surface
        radius: Theme.radiusSmall
        Label {
            id: dialogHeaderText
            anchors.left: parent.left
            anchors.leftMargin: 13
            anchors.verticalCenter: parent.verticalCenter
            padding: 10
            text: qsTr("Apply Routes")
            color: Theme.textPrimary
            font.family: Theme.fontFamily
            font.styleName: "Bold"
            font.pixelSize: Theme.fontSizeSubtitle
        }
        Rectangle {
            width: parent.width
            height: 1
            anchors.verticalCenter: parent.bottom
            color: Theme.surfaceHighlight
        }
    }

    contentItem: ColumnLayout {
        spacing: 0
        AnimatedImage {
            id: animation
            objectName: "proxyOffAnimation"
            Layout.preferredWidth: dialog.width - 48
            Layout.preferredHeight: 139
            source: "qrc:/qt/qml/morvane/content/assets/images/modalProxyDisabled/proxyoff.gif"
            playing: true
        }
        Text {
            id: dialogBodyText
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.topMargin: 20
            text: qsTr("The Morvane proxy is currently disabled")
            color: Theme.textPrimary
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontSizeLarge
            font.weight: 500
            wrapMode: Text.WordWrap
            verticalAlignment: Text.AlignVCenter
        }
        MorvaneText {
            id: dialogInfoText
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.topMargin: 8
            text: qsTr("To optimize this connection, the Morvane proxy must be enabled.")
            color: Theme.textDim
            textStyle: Theme.textBody
            wrapMode: Text.WordWrap
            verticalAlignment: Text.AlignVCenter
        }
    }

    footer: Rectangle {
        id: footerRectangle
        width: dialog.width
        height: 76
        color: Theme.surface
        radius: Theme.radiusSmall
        Rectangle { width: parent.width; height: 1; anchors.top: parent.top; color: Theme.surfaceHighlight }

        RowLayout {
            id: rowLayoutFooter
            anchors.fill: parent
            anchors.leftMargin: 24
            anchors.rightMargin: 24
            spacing: 10

            Item { Layout.fillWidth: true }

            Button {
                id: leftButton
                objectName: "proxyDisabledCancel"
                Layout.preferredHeight: 44
                Layout.preferredWidth: cancelButtonText.width + 28
                Layout.alignment: Qt.AlignVCenter
                focus: dialog.isLeftButtonFocused
                hoverEnabled: true
                HoverHandler { cursorShape: Qt.PointingHandCursor }
                onClicked: {
                    dialog.shell.pendingFtueCompletionModalAfterApplySuccess = false
                    dialog.close()
                }
                contentItem: Item {}
                background: Rectangle {
                    radius: Theme.radiusSmall
                    color: leftButton.hovered ? Theme.surfaceHighlight : "transparent"
                    Text {
                        id: cancelButtonText
                        anchors.centerIn: parent
                        text: qsTr("Cancel")
                        font.family: Theme.fontFamily
                        font.bold: true
                        font.pixelSize: Theme.fontSizeLarge
                        color: leftButton.hovered ? Theme.textPrimary : Theme.textSecondary
                    }
                }
            }

            Button {
                id: rightButton
                objectName: "proxyDisabledConfirm"
                Layout.preferredHeight: 44
                Layout.preferredWidth: applyRoutes.width + applyRoutesText.width + 28 + 8
                Layout.alignment: Qt.AlignVCenter
                focus: !dialog.isLeftButtonFocused
                hoverEnabled: true
                HoverHandler { cursorShape: Qt.PointingHandCursor }
                onClicked: dialog.confirm()
                background: Rectangle {
                    radius: Theme.radiusSmall
                    color: rightButton.hovered ? Theme.red : Theme.redAction
                    border.width: 1
                    border.color: dialog.isLeftButtonFocused ? Theme.surfaceRaisedHover : "transparent"
                }
                contentItem: RowLayout {
                    spacing: 8
                    MorvaneText {
                        id: applyRoutes
                        textStyle: Theme.textIcon
                        Layout.leftMargin: 14
                        Layout.alignment: Qt.AlignCenter
                        text: "\uf04b"
                        color: Theme.textPrimary
                    }
                    Text {
                        id: applyRoutesText
                        Layout.rightMargin: 14
                        Layout.alignment: Qt.AlignCenter
                        text: qsTr("Enable and Apply Routes")
                        font.family: Theme.fontFamily
                        font.bold: true
                        font.pixelSize: Theme.fontSizeLarge
                        color: Theme.textPrimary
                    }
                }
            }
        }
    }
}
