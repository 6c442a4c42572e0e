import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import morvane
import "PasswordRules.js" as PasswordRules

// Replaces a temporary password before the session goes on: the new password twice, its
// rules, and the change sent to the portal with the session's token.
Rectangle {
    id: formRectangle

    // A reply that never comes must not leave the user waiting for ever.
    property int requestTimeoutMs: 30000
    property var request: null
    property string pendingPassword: ""
    readonly property var rules: PasswordRules.checks(textFieldNewPassword.text)

    color: Theme.surfaceDeepest
    radius: Theme.radiusMedium
    Layout.preferredWidth: Theme.px(380)
    Layout.preferredHeight: Theme.scale === 1 ? 572 : 472
    Layout.alignment: Qt.AlignRight
    Layout.rightMargin: 100

    function fail() {
        loginScreen.isLoading = false
        pwdChangeRect.visible = true
        errorRectangleItem.visible = true
    }

    function succeed() {
        console.log("Password change successful")
        LoginController.updateCredentials(loginFormRect.email, pendingPassword, loginFormRect.rememberCredentials)
        pendingPassword = ""
        loginFormRect.clearError()
        loginScreen.isLoading = true
        NetworkMapController.startNetworkMap(true, loginFormRect.networkMapInitialData)
    }

    function submit() {
        console.log("Requesting password change")
        passwordRequirementsColumn.visible = false
        var oldPassword = loginFormRect.oldPassword
        pendingPassword = textFieldNewPassword.text
        pwdChangeRect.visible = false
        loginScreen.isLoading = true
        var xhr = new XMLHttpRequest()
        request = xhr
        xhr.onreadystatechange = function () {
            if (xhr.readyState !== XMLHttpRequest.DONE || xhr !== formRectangle.request)
                return
            formRectangle.request = null
            requestTimer.stop()
            if (xhr.status === 0) {
                console.log(requestTimer.expired ? "XHR request timed out" : "XHR request encountered an error")
                formRectangle.fail()
                return
            }
            console.log("XHR request completed with status: " + xhr.status)
            // Any success: the service has the new password by now, so keep it.
            if (xhr.status >= 200 && xhr.status < 300) {
                formRectangle.succeed()
                return
            }
            console.log(xhr.responseText)
            console.log("Password change failed with status: " + xhr.status)
            formRectangle.fail()
        }
        xhr.open("POST", AppController.getPortalApiUrl() + "/auth/change-password")
        xhr.setRequestHeader("Authorization", "Bearer " + ProfileController.authToken)
        xhr.setRequestHeader("Content-Type", "application/json")
        requestTimer.expired = false
        requestTimer.restart()
        xhr.send(JSON.stringify({ oldPassword: oldPassword, newPassword: pendingPassword }))
    }

    Timer {
        id: requestTimer
        property bool expired: false
        interval: formRectangle.requestTimeoutMs
        onTriggered: {
            expired = true
            if (formRectangle.request)
                formRectangle.request.abort()
        }
    }

    ColumnLayout {
        id: form
        anchors.fill: parent
        anchors.margins: Theme.px(35)
        spacing: Theme.px(16)

        Image {
            id: imageLogo
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: Theme.px(134)
            Layout.preferredHeight: Theme.px(28)
            sourceSize.width: Math.round(Theme.px(134))
            sourceSize.height: Math.round(Theme.px(28))
            fillMode: Image.PreserveAspectCrop
            source: "../../assets/images/logo-morvane.png"
        }
        Text {
            Layout.topMargin: Theme.px(16)
            text: qsTr("Reset your password")
            font.family: Theme.fontFamily
            font.bold: true
            font.pixelSize: Theme.px(18)
            color: Theme.textPrimary
        }
        MorvaneText {
            Layout.fillWidth: true
            text: qsTr("The password you received is temporary. We ask that you reset it now.")
            wrapMode: Text.WordWrap
            textStyle: Theme.textDetail
            color: Theme.textHint
        }

        PasswordField {
            id: textFieldNewPassword
            objectName: "textFieldNewPassword"
            placeholderText: qsTr("New password")
        }
        PasswordField {
            id: textFieldConfirmNewPassword
            objectName: "textFieldConfirmNewPassword"
            placeholderText: qsTr("Confirm new password")
        }

        ColumnLayout {
            id: passwordRequirementsColumn
            objectName: "passwordRequirements"
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 6
            MorvaneText {
                Layout.fillWidth: true
                text: qsTr("Your password must include:")
                wrapMode: Text.WordWrap
                textStyle: Theme.textDetail
                color: Theme.textHint
            }
            Repeater {
                model: [qsTr("At least 8 characters"), qsTr("At least a number"), qsTr("At least a symbol"),
                        qsTr("At least a lowercase letter"), qsTr("At least an uppercase letter")]
                delegate: RowLayout {
                    id: rule
                    required property string modelData
                    required property int index
                    objectName: "passwordRule" + index
                    readonly property bool holds: formRectangle.rules[index]
                    Layout.preferredHeight: index === 0 ? 16 : Theme.px(16)
                    Layout.topMargin: index === 0 ? 6 : 0
                    spacing: 8
                    Text {
                        text: parent.holds ? "\uf00c" : "\ue59b"
                        color: parent.holds ? Theme.green : Theme.orange
                        font.family: Theme.iconFont
                        font.pixelSize: Math.max(Theme.px(14), 12)
                    }
                    Text {
                        text: rule.modelData
                        color: Theme.white
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontSizeSmall
                        font.bold: true
                    }
                }
            }
        }

        Item {
            id: errorRectangleItem
            objectName: "pwdChangeError"
            Layout.fillWidth: true
            Layout.preferredHeight: 92
            visible: false
            Rectangle {
                id: errorRectangle
                anchors.fill: parent
                color: Theme.orange
                opacity: 0.1
                radius: Theme.radiusSmall
            }
            RowLayout {
                anchors.fill: parent
                anchors.margins: 16
                spacing: 12
                MorvaneText {
                    Layout.alignment: Qt.AlignVCenter
                    text: "\uf06a"
                    textStyle: Theme.textIcon
                    color: Theme.orange
                }
                MorvaneText {
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignVCenter
                    textFormat: Text.RichText
                    wrapMode: Text.WordWrap
                    textStyle: Theme.textBody
                    color: Theme.orange
                    text: qsTr("<b>Oops, something went wrong!</b> Please try again, and if the issue persists, contact support.")
                }
            }
        }

        MorvaneButton {
            id: buttonLogin
            objectName: "buttonChangePassword"
            Layout.fillWidth: true
            Layout.minimumHeight: Theme.px(40)
            Layout.bottomMargin: Theme.px(20)
            enabled: PasswordRules.acceptable(textFieldNewPassword.text, textFieldConfirmNewPassword.text)
            onClicked: formRectangle.submit()
            text: qsTr("Confirm and Login")
            font.pixelSize: Math.max(Theme.px(16), 14)
            radius: Theme.radiusMedium
            hoverColor: Theme.redAction
        }

        LoginProgress {
            id: animRoot
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: loginScreen.isLoading
        }
    }
}
