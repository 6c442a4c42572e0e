import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import morvane

// The lower half of the sign-in card: why the last sign-in failed, the social-login
// warning, the sign-in button and the other ways in. Lives in the card and reads its
// fields and the sign-in screen by id.
ColumnLayout {
    id: lowerHalf

    property alias errorBox: errorLoginRectangle
    property alias errorText: errorCombinedText
    property alias ssoBox: ssoWarningRectangle
    property alias ssoText: infoSSOLoginText

    spacing: 0

    function startSocial(service) {
        loginScreen.currentSSOService = service
        modalLoadingSSO.active = true
        if (service === "Google")
            LoginController.startGoogleAuth()
        else
            LoginController.startDiscordAuth()
    }

    Rectangle {
        id: errorLoginRectangle
        objectName: "errorLoginRectangle"
        visible: false
        color: formRectangle.warningBg
        border.color: "transparent"
        radius: Theme.radiusSmall
        Layout.fillWidth: true
        Layout.topMargin: Theme.px(16)
        implicitHeight: Math.max(Theme.px(44), contentRow.implicitHeight + 2 * 16 * Theme.scale)

        RowLayout {
            id: contentRow
            anchors.fill: parent
            anchors.margins: Theme.px(16)
            spacing: Theme.px(8)
            MorvaneText {
                id: iconLoginError
                textStyle: Theme.textIconSmall
                Layout.alignment: Qt.AlignVCenter
                text: "\uf06a"
                color: formRectangle.warningColor
            }
            MorvaneText {
                id: errorCombinedText
                objectName: "errorCombinedText"
                Layout.fillWidth: true
                textFormat: Text.RichText
                wrapMode: Text.WordWrap
                color: formRectangle.warningColor
                textStyle: Theme.textBody
                text: ""
                onLinkActivated: (link) => {
                    if (link === "support-center") {
                        supportCenterModal.active = true
                    } else if (link === "password-reset") {
                        AppController.openUrl(formRectangle.websiteUrl() + "/password/reset")
                    } else if (link === "retry-recaptcha") {
                        LoginController.startRecaptcha()
                    }
                }
                MouseArea {
                    anchors.fill: parent
                    acceptedButtons: Qt.NoButton
                    hoverEnabled: true
                    cursorShape: errorCombinedText.hoveredLink !== "" ? Qt.PointingHandCursor : Qt.ArrowCursor
                }
            }
        }
    }

    Rectangle {
        id: ssoWarningRectangle
        objectName: "ssoWarningRectangle"
        visible: false
        color: Theme.blueFaint
        border.color: "transparent"
        border.width: 1
        radius: Theme.radiusSmall
        Layout.fillWidth: true
        Layout.preferredHeight: Theme.px(72)
        Layout.topMargin: Theme.px(16)

        Text {
            id: iconLoginSSOInfo
            anchors.left: parent.left
            anchors.leftMargin: Theme.px(16)
            anchors.verticalCenter: parent.verticalCenter
            text: "\uf05a"
            font.family: Theme.iconFont
            font.pixelSize: Math.max(Theme.px(14), 10)
            color: Theme.blue
        }
        MorvaneText {
            id: infoSSOLoginText
            objectName: "infoSSOLoginText"
            anchors.left: iconLoginSSOInfo.right
            anchors.leftMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            width: 0.85 * ssoWarningRectangle.width
            wrapMode: Text.WordWrap
            color: Theme.blue
            textStyle: Theme.textDetail
            lineHeight: 1.3
            lineHeightMode: Text.ProportionalHeight
            text: ""
            onLinkActivated: (link) => {
                if (link === "link-account")
                    LoginController.startLinkSSOAccount()
            }
            MouseArea {
                anchors.fill: parent
                acceptedButtons: Qt.NoButton
                cursorShape: infoSSOLoginText.hoveredLink !== "" ? Qt.PointingHandCursor : Qt.ArrowCursor
            }
        }
    }

    MorvaneButton {
        id: buttonLogin
        objectName: "buttonLogin"
        Layout.fillWidth: true
        Layout.minimumHeight: Theme.px(44)
        Layout.topMargin: Theme.px(24)
        enabled: textFieldEmail.text !== "" && textFieldPassword.text !== "" && validateFields()
        function validateFields() {
            return textFieldEmail.validateEmailField() && textFieldPassword.validatePasswordField()
        }
        onClicked: LoginController.startLogin(textFieldEmail.text, textFieldPassword.text, rememberCredentials.checked)
        text: qsTr("Login")
        font.pixelSize: Theme.px(16)
        fade: 50
    }

    ColumnLayout {
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: Theme.px(12)
        spacing: Theme.px(24)

        MorvaneText {
            textStyle: Theme.textCaptionStrong
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: Theme.px(5)
            text: qsTr("Or continue with")
            color: Theme.textSecondary
        }

        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: -6
            spacing: Theme.px(32)
            SocialLoginButton {
                objectName: "googleLogin"
                iconSource: "qrc:/qt/qml/morvane/content/assets/images/login/google-icon.png"
                text: qsTr("Google")
                isDiscordAuth: false
                onClicked: lowerHalf.startSocial("Google")
            }
            SocialLoginButton {
                objectName: "discordLogin"
                iconSource: "qrc:/qt/qml/morvane/content/assets/images/login/discord-icon.png"
                text: qsTr("Discord")
                isDiscordAuth: true
                onClicked: lowerHalf.startSocial("Discord")
            }
            // The wait for the browser ends with the sign-in it led to, or with the flow's end.
            Connections {
                id: ssoWaitEnd
                target: LoginController
                enabled: modalLoadingSSO.active
                function closeWait() { if (modalLoadingSSO.item) modalLoadingSSO.item.close() }
                function onLoginStarted() { ssoWaitEnd.closeWait() }
                function onLoginFailed() { ssoWaitEnd.closeWait() }
                function onSsoFlowEnded() { ssoWaitEnd.closeWait() }
            }
        }

        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: Theme.px(32)
            spacing: Theme.px(6)
            MorvaneText {
                textStyle: Theme.textCaption
                Layout.alignment: Qt.AlignVCenter
                text: qsTr("Don't have an account?")
                color: Theme.textSecondary
            }
            MorvaneText {
                id: labelCreateAccount
                textStyle: Theme.textCaptionStrong
                Layout.alignment: Qt.AlignVCenter
                text: qsTr("Register")
                font.underline: true
                color: mouseAreaCreateAccount.containsMouse ? Theme.red : Theme.textPrimary
                MouseArea {
                    id: mouseAreaCreateAccount
                    objectName: "createAccount"
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: AppController.openUrl(formRectangle.websiteUrl() + "/register?" + formRectangle.registerQuery)
                }
            }
        }
    }
}
