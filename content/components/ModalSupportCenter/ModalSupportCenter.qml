import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Layouts
import morvane

// Shown after a sign-in error: the service's raw failure text, a button that copies all of
// it, and the support channels. The failure text is shown as plain text, never as markup.
Dialog {
    id: supportCenter

    property string errorDetailsText: ""
    // The channels are configuration; they follow the service's web site by default.
    property string siteAddress: Scripts.serviceSiteUrl()
    property string chatAddress: siteAddress !== "" ? siteAddress + "/discord" : ""
    property string emailAddress: {
        var host = /^https?:\/\/([^\/:?#]+)/.exec(siteAddress)
        if (!host)
            return ""
        // A site on an address rather than a name (the local service) gets an address literal.
        var domain = host[1].replace(/^www\./, "")
        return "support@" + (/^[0-9.]+$/.test(domain) ? "[" + domain + "]" : domain)
    }

    function linkTo(address) {
        var escaped = Scripts.escapeHtml(address)
        return "<a style=\"color:" + Theme.textSecondary + "\" href=\"" + escaped + "\">" + escaped + "</a>"
    }

    parent: Overlay.overlay
    anchors.centerIn: parent
    implicitWidth: 760
    height: 440
    closePolicy: Popup.CloseOnEscape
    padding: 0
    Overlay.modal: Rectangle { color: Theme.scrim; radius: 20 }
    background: Rectangle { color: Theme.surface; radius: Theme.radiusMedium }

    component ChannelLabel: MorvaneText {
        textStyle: Theme.textLead
        color: Theme.textSecondary
    }

    component FlatButton: MorvaneButton {
        kind: MorvaneButton.Flat
        Layout.preferredHeight: 44
        horizontalPadding: 14
        radius: Theme.radiusMedium
    }

    contentItem: ColumnLayout {
        spacing: 0

        MorvaneText {
            textStyle: Theme.textTitle
            Layout.fillWidth: true
            Layout.margins: 14
            Layout.leftMargin: 24
            text: qsTr("You can copy error message below and contact our support team")
            wrapMode: Text.WordWrap
            color: Theme.textPrimary
        }
        Rectangle { Layout.fillWidth: true; height: 1; color: Theme.surfaceHighlight }

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 142
            Layout.leftMargin: 18
            Layout.rightMargin: 18
            color: Theme.surfaceHighlight
            radius: 10

            RowLayout {
                id: errorRow
                anchors.fill: parent
                anchors.topMargin: 2

                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.margins: 16
                    spacing: 10
                    MorvaneText {
                        textStyle: Theme.textCardTitle
                        Layout.fillWidth: true
                        text: qsTr("Error message:")
                        color: Theme.textPrimary
                    }
                    TextEdit {
                        id: hiddenCopy
                        objectName: "hiddenCopy"
                        visible: false
                        text: supportCenter.errorDetailsText
                        textFormat: TextEdit.PlainText
                        Layout.preferredWidth: 0
                        Layout.preferredHeight: 0
                    }
                    MorvaneText {
                        id: errorText
                        objectName: "errorText"
                        textStyle: Theme.textBody
                        Layout.preferredWidth: 250
                        text: supportCenter.errorDetailsText
                        textFormat: Text.PlainText
                        wrapMode: Text.WordWrap
                        maximumLineCount: 3
                        elide: Text.ElideRight
                        color: Theme.textSecondary
                        HoverHandler {
                            id: errorTextHover
                            cursorShape: hovered ? Qt.PointingHandCursor : Qt.ArrowCursor
                        }
                        MorvaneToolTip {
                            objectName: "errorToolTip"
                            title: supportCenter.errorDetailsText
                            titleFormat: Text.PlainText
                            visible: errorTextHover.hovered && errorText.truncated
                        }
                    }
                }

                FlatButton {
                    id: copyButton
                    objectName: "copyButton"
                    Layout.leftMargin: 24
                    Layout.rightMargin: 28
                    Layout.alignment: Qt.AlignRight
                    contentItem: Row {
                        spacing: 8
                        MorvaneText {
                            textStyle: Theme.textIconLarge
                            text: "\uf0c5"
                            color: Theme.textPrimary
                            anchors.verticalCenter: parent.verticalCenter
                        }
                        MorvaneText {
                            textStyle: Theme.textCardTitle
                            text: qsTr("Copy")
                            color: Theme.textPrimary
                            opacity: copyButton.enabled ? 1 : 0.4
                            anchors.verticalCenter: parent.verticalCenter
                        }
                    }
                    onClicked: {
                        hiddenCopy.forceActiveFocus()
                        hiddenCopy.selectAll()
                        hiddenCopy.copy()
                    }
                }
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.preferredHeight: 94
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            spacing: 8
            MorvaneText {
                textStyle: Theme.textCardTitle
                text: qsTr("Our support channels")
                color: Theme.textPrimary
            }
            ColumnLayout {
                spacing: 0
                MorvaneText {
                    id: linkChat
                    objectName: "linkChat"
                    textStyle: Theme.textLead
                    Layout.fillWidth: true
                    textFormat: Text.RichText
                    text: qsTr("Discord") + " : " + supportCenter.linkTo(supportCenter.chatAddress)
                    color: Theme.textSecondary
                    wrapMode: Text.WrapAnywhere
                    onLinkActivated: (link) => Scripts.openWebUrl(link)
                    HoverHandler {
                        acceptedButtons: Qt.NoButton
                        cursorShape: linkChat.hoveredLink !== "" ? Qt.PointingHandCursor : Qt.ArrowCursor
                    }
                }
                ChannelLabel {
                    id: linkSite
                    objectName: "linkSite"
                    textFormat: Text.RichText
                    text: qsTr("Site") + " : " + supportCenter.linkTo(supportCenter.siteAddress)
                    onLinkActivated: (link) => Scripts.openWebUrl(link)
                    HoverHandler {
                        acceptedButtons: Qt.NoButton
                        cursorShape: linkSite.hoveredLink !== "" ? Qt.PointingHandCursor : Qt.ArrowCursor
                    }
                }
                ChannelLabel {
                    id: linkEmail
                    objectName: "linkEmail"
                    textFormat: Text.PlainText
                    text: qsTr("Email") + " : " + supportCenter.emailAddress
                }
            }
        }

        Rectangle { Layout.fillWidth: true; Layout.topMargin: 20; height: 1; color: Theme.surfaceHighlight }

        RowLayout {
            id: footer
            Layout.fillWidth: true
            Layout.preferredHeight: 76
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            Item { Layout.fillWidth: true }
            FlatButton {
                id: closeButton
                objectName: "closeButton"
                Layout.leftMargin: 24
                Layout.alignment: Qt.AlignVCenter
                text: qsTr("Ok, close")
                onClicked: supportCenter.close()
            }
        }
    }
}
