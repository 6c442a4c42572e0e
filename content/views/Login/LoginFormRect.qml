import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import morvane
import "LoginMessages.js" as LoginMessages

// The sign-in card: e-mail and password with their checks, the sign-in button, the other
// ways in, why the last sign-in failed, and the hand-over to the network map or to the
// password change.
Rectangle {
    id: formRectangle
    // The window, as the shell gives every part of it: the only read of the document that loads
    // it, which the linter cannot see from here.
    readonly property var shell: main // qmllint disable unqualified

    readonly property color warningColor: Theme.orange
    readonly property color warningBg: Theme.orangeFaint
    property string lastBackendRawMessage: ""
    // The address of the session that ended last with its credentials kept, for the e-mail field.
    property string keptEmail: ""
    property var lastErrCode: null
    property string lastErrMsg: ""
    // The lower half's boxes, under the names the card's functions use.
    readonly property alias errorLoginRectangle: messages.errorBox
    readonly property alias errorCombinedText: messages.errorText
    readonly property alias ssoWarningRectangle: messages.ssoBox
    readonly property alias infoSSOLoginText: messages.ssoText
    // The window's onboarding states (Main.OnboardingState); its enumeration is not
    // reachable from pages loaded without the window's own file.
    readonly property int surveyDone: 1
    readonly property int surveySent: 2
    readonly property string registerQuery: "utm_source=Software_V5&utm_medium=Login&utm_campaign=button_register&utm_content=alwayson"
    readonly property string resetQuery: "utm_source=Software_V5&utm_medium=Login&utm_campaign=button_password&utm_content=alwayson"

    Layout.preferredWidth: Theme.scale === 1 ? 380 : 330
    Layout.alignment: Qt.AlignRight
    Layout.rightMargin: 100
    implicitHeight: form.implicitHeight + 2 * form.anchors.margins
    radius: Theme.radiusMedium
    color: Theme.surfaceDeepest

    // The service's web site: configured beside the portal, the portal's address otherwise.
    function websiteUrl() {
        var site = formRectangle.shell.websiteUrl
        return site ? site : AppController.getPortalApiUrl()
    }

    function validateEmail(email) {
        errorLoginRectangle.visible = false
        if (email === "")
            return false
        return /^[^\s@]+@[^\s@]+\.[^\s@]+$/.test(email)
    }

    function clearError() {
        errorCombinedText.text = ""
        errorLoginRectangle.visible = false
    }

    function startLoginIfValid() {
        if (!textFieldEmail.validateEmailField())
            return
        if (!textFieldPassword.validatePasswordField())
            return
        LoginController.startLogin(textFieldEmail.text, textFieldPassword.text, rememberCredentials.checked)
    }

    function applyLoginFailure(errcode, message) {
        var delivered = message ? message : ""
        var raw = delivered.trim()
        loginScreen.isLoading = false
        errorLoginRectangle.visible = true
        ssoWarningRectangle.visible = false
        lastBackendRawMessage = delivered
        textFieldEmailRectangle.border.color = Theme.surfaceRaised
        textFieldPasswordRectangle.border.color = Theme.surfaceRaised
        var text = LoginMessages.failureMessage(LoginController, errcode, raw, websiteUrl())
        if (text === null)
            showSsoWarning(loginScreen.currentSSOService)
        else
            errorCombinedText.text = text
    }

    function showSsoWarning(provider) {
        errorLoginRectangle.visible = false
        ssoWarningRectangle.visible = true
        textFieldEmailRectangle.border.color = Theme.surfaceRaised
        textFieldPasswordRectangle.border.color = Theme.surfaceRaised
        infoSSOLoginText.text = LoginMessages.ssoWarning(provider)
    }

    // The survey of the first-run onboarding goes once, after the first sign-in that follows it.
    function sendOnboardingSurvey() {
        if (AppController.generalOnboardingState !== surveyDone)
            return
        if (AppController.generalOnboardingCreateAccountClicked)
            AppController.track("general_onboarding_create_account")
        var answers = null
        try {
            answers = JSON.parse(AppController.generalOnboardingSurvey)
        } catch (error) {
            console.log("[Login] onboarding survey record unreadable, not sent: " + error)
        }
        if (answers !== null && typeof answers === "object")
            AppController.track("general_onboarding_answer", answers)
        AppController.generalOnboardingSurvey = ""
        AppController.generalOnboardingState = surveySent
    }

    Keys.onReturnPressed: startLoginIfValid()

    Connections {
        target: LoginController
        function onLoginStarted() {
            formRectangle.clearError()
            loginScreen.isLoading = true
        }
        function onLoginSuccessful(initialData) {
            if (ProfileController.passwordChangeRequired && textFieldPassword.text !== "") {
                loginFormRect.rememberCredentials = rememberCredentials.checked
                loginFormRect.email = textFieldEmail.text
                loginFormRect.oldPassword = textFieldPassword.text
                loginScreen.isLoading = false
                loginFormRect.visible = false
                pwdChangeRect.visible = true
                loginFormRect.networkMapInitialData = initialData
                return
            }
            NetworkMapController.startNetworkMap(true, initialData)
        }
        function onStartNetworkMapAfterLogin() {
            pagesLoader.open(Pages.loadingScreen, { isLogin: true })
            formRectangle.sendOnboardingSurvey()
            formRectangle.shell.sendMixpanelProfileProperties()
        }
        function onLoggedOut(credentialsFlushed, aboutToQuit) {
            if (aboutToQuit)
                return
            formRectangle.shell.isLogged = false
            if (credentialsFlushed) {
                textFieldEmail.clear()
                textFieldPassword.clear()
            }
        }
        function onLoginFailed(errcode, message) {
            formRectangle.lastErrCode = errcode
            formRectangle.lastErrMsg = message
            formRectangle.applyLoginFailure(errcode, message)
        }
    }

    // A session that ended with the credentials kept (the service ended it) leaves its address here.
    Component.onCompleted: textFieldEmail.text = keptEmail

    Connections {
        target: AppController
        // What script set on the form follows a switch: the failure or the sign-in provider's
        // warning in its place, and the fields' complaints (the fields hold what they held).
        function onApplicationLanguageChanged() {
            if ((errorLoginRectangle.visible || ssoWarningRectangle.visible) && formRectangle.lastErrCode !== null)
                formRectangle.applyLoginFailure(formRectangle.lastErrCode, formRectangle.lastErrMsg)
            if (textFieldEmail.errorMessage !== "")
                textFieldEmail.validateEmailField()
            if (textFieldPassword.errorMessage !== "")
                textFieldPassword.validatePasswordField()
        }
    }

    ColumnLayout {
        id: form
        anchors.fill: parent
        anchors.margins: Theme.px(35)

        Image {
            id: imageLogo
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: Theme.px(134)
            Layout.preferredHeight: Theme.px(28)
            sourceSize.width: Math.round(Theme.px(134))
            sourceSize.height: Math.round(Theme.px(28))
            fillMode: Image.PreserveAspectCrop
            source: "qrc:/qt/qml/morvane/content/assets/images/logo-morvane.png"
        }

        ColumnLayout {
            id: fieldsColumn
            objectName: "loginFields"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.topMargin: Theme.px(20)
            spacing: 0
            visible: !loginScreen.isLoading && formRectangle.shell.hasInternet

            RowLayout {
                Layout.fillWidth: true
                Layout.minimumHeight: Theme.px(48)
                TextField {
                    id: textFieldEmail
                    objectName: "textFieldEmail"
                    property string errorMessage: ""
                    Layout.fillWidth: true
                    Layout.preferredHeight: Theme.px(48)
                    placeholderText: qsTr("Enter email")
                    placeholderTextColor: Theme.textDim
                    color: "white"
                    font.family: Theme.fontFamily
                    font.pixelSize: Math.max(Theme.px(14), 12)
                    leftPadding: 15
                    verticalAlignment: TextInput.AlignVCenter
                    hoverEnabled: true
                    KeyNavigation.tab: textFieldPassword
                    background: Rectangle {
                        id: textFieldEmailRectangle
                        radius: Theme.radiusSmall
                        color: Theme.surfaceRaised
                        border.color: Theme.surfaceRaised
                    }
                    function validateEmailField() {
                        if (text === "") {
                            errorMessage = qsTr("Email cannot be empty")
                            textFieldEmailRectangle.border.color = Theme.red
                            return false
                        }
                        if (!formRectangle.validateEmail(text)) {
                            errorMessage = qsTr("Please enter a valid Email")
                            textFieldEmailRectangle.border.color = Theme.red
                            return false
                        }
                        errorMessage = ""
                        textFieldEmailRectangle.border.color = Theme.surfaceRaised
                        return true
                    }
                    onTextChanged: {
                        var cleaned = text.trim().replace(/\s/g, "")
                        if (cleaned !== text)
                            text = cleaned
                    }
                    onEditingFinished: validateEmailField()
                }
            }

            MorvaneText {
                id: errorLabelEmail
                objectName: "errorLabelEmail"
                textStyle: Theme.textCaption
                Layout.preferredWidth: 240
                Layout.preferredHeight: 18
                Layout.topMargin: Theme.px(4)
                text: textFieldEmail.errorMessage
                color: Theme.red
                visible: text !== ""
            }

            TextField {
                id: textFieldPassword
                objectName: "textFieldPassword"
                property string errorMessage: ""
                Layout.fillWidth: true
                Layout.minimumHeight: Theme.px(48)
                Layout.topMargin: (errorLabelEmail.visible ? 8 : 16) * Theme.scale
                placeholderText: qsTr("Enter password")
                placeholderTextColor: Theme.textDim
                color: "white"
                font.family: Theme.fontFamily
                font.styleName: "Regular"
                font.pixelSize: Math.max(Theme.px(14), 12)
                leftPadding: 15
                rightPadding: showHideToolButton.width + 15
                verticalAlignment: TextInput.AlignVCenter
                hoverEnabled: false
                echoMode: showHideToolButton.checked ? TextInput.Normal : TextInput.Password
                background: Rectangle {
                    id: textFieldPasswordRectangle
                    radius: Theme.radiusSmall
                    color: Theme.surfaceRaised
                    border.color: Theme.surfaceRaised
                }
                function validatePasswordField() {
                    if (text === "") {
                        errorMessage = qsTr("Password cannot be empty")
                        textFieldPasswordRectangle.border.color = Theme.red
                        return false
                    }
                    errorMessage = ""
                    textFieldPasswordRectangle.border.color = Theme.surfaceRaised
                    return true
                }
                onEditingFinished: validatePasswordField()

                Text {
                    id: showHideToolButton
                    objectName: "showHidePassword"
                    property bool checked: false
                    anchors.right: parent.right
                    anchors.rightMargin: 15
                    anchors.verticalCenter: parent.verticalCenter
                    color: Theme.textPrimary
                    font.family: Theme.iconFont
                    font.pixelSize: Math.max(Theme.px(14), 10)
                    text: checked ? "\uf06e" : "\uf070"
                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: showHideToolButton.checked = !showHideToolButton.checked
                    }
                }
            }

            MorvaneText {
                id: errorLabelPassword
                objectName: "errorLabelPassword"
                textStyle: Theme.textCaption
                Layout.preferredWidth: Theme.px(240)
                Layout.preferredHeight: Theme.px(18)
                Layout.topMargin: Theme.px(4)
                text: textFieldPassword.errorMessage
                color: Theme.red
                visible: text !== ""
            }

            RowLayout {
                Layout.fillWidth: true
                Layout.topMargin: (errorLabelPassword.visible ? 8 : 16) * Theme.scale
                spacing: Theme.px(8)

                CheckBox {
                    id: rememberCredentials
                    objectName: "rememberCredentials"
                    Layout.preferredWidth: Theme.px(24)
                    Layout.preferredHeight: Theme.px(24)
                    Layout.topMargin: Theme.scale === 1 ? 3 : 2
                    checked: true
                    contentItem: null
                    indicator: Rectangle {
                        anchors.centerIn: parent
                        width: Theme.px(18)
                        height: width
                        radius: Theme.px(3)
                        color: rememberCredentials.checked ? Theme.greenLight : "transparent"
                        border.width: 1
                        border.color: rememberCredentials.checked ? Theme.greenLight : Theme.textDim
                        Text {
                            anchors.centerIn: parent
                            visible: rememberCredentials.checked
                            text: "\uf00c"
                            color: Theme.black
                            font.family: Theme.iconFont
                            font.pixelSize: Theme.px(14)
                        }
                    }
                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: rememberCredentials.checked = !rememberCredentials.checked
                    }
                }
                Text {
                    text: qsTr("Keep me logged in")
                    color: Theme.textPrimary
                    font.pixelSize: Theme.fontSizeSmall
                    font.bold: true
                }
                Item { Layout.fillWidth: true }
                Label {
                    id: labelForgotPassword
                    Layout.alignment: Qt.AlignRight
                    text: qsTr("Forgot password?")
                    font.pixelSize: Theme.fontSizeSmall
                    font.bold: true
                    font.styleName: "Bold"
                    font.underline: true
                    font.capitalization: Font.MixedCase
                    color: mouseAreaForgotPassword.containsMouse ? Theme.red : Theme.textSecondary
                    MouseArea {
                        id: mouseAreaForgotPassword
                        objectName: "forgotPassword"
                        anchors.fill: parent
                        hoverEnabled: true
                        cursorShape: Qt.PointingHandCursor
                        onClicked: AppController.openUrl(formRectangle.websiteUrl() + "/password/reset?" + formRectangle.resetQuery)
                    }
                }
            }

            LoginFormMessages {
                id: messages
                Layout.fillWidth: true
            }
        }

        Loader {
            id: offlineLoader
            objectName: "offlineLoader"
            Layout.preferredHeight: Theme.px(400)
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignCenter
            active: !formRectangle.shell.hasInternet
            visible: active
            sourceComponent: Item {
                OfflineAnimation {
                    anchors.centerIn: parent
                    width: Theme.px(200)
                    height: Theme.px(300)
                    imageWidth: 180
                    imageHeight: 214
                    textWidth: 260
                }
            }
        }
    }

    Loader {
        id: supportCenterModal
        objectName: "supportCenterModal"
        anchors.fill: parent
        active: false
        visible: active
        sourceComponent: ModalSupportCenter {
            objectName: "modalSupportCenter"
            errorDetailsText: formRectangle.lastBackendRawMessage
            modal: true
            parent: Overlay.overlay
            Component.onCompleted: open()
            onClosed: supportCenterModal.active = false
        }
    }
}
