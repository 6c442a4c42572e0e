pragma Singleton
import QtQuick

// Stands in for the native LoginController in QML tests.
FakeRecorder {
    property string loginStatus: ""
    property int loginProgress: 0
    property bool startMinimized: false
    property bool savedCredentials: false
    signal appStarted()
    signal checkUpdates(bool done)
    signal loginSuccessful(var initialData)
    signal loginFailed(int reason, string message)
    signal loggedOut(bool credentialsFlushed, bool aboutToQuit)
    signal startNetworkMapAfterLogin()
    signal loginStarted()
    signal recaptchaStarted()
    signal ssoFlowEnded()
    enum LoginFailureReason {
        TokenNotFound = 0, EmailNotApproved = 2, EmailConfirmationRequired = 3, SocialAccountEmailRequired = 4,
        SocialAccountEmailAlreadyLinked = 5, CbtNotAllowed = 6, InternalError = 7, AuthServerChanged = 8,
        PasswordExpired = 9, RecaptchaRequired = 10, RecaptchaRequiredClick = 11, RecaptchaInvalid = 12,
        RecaptchaExpired = 13, Other = 14
    }
    function startGoogleAuth() { record("startGoogleAuth", arguments); return true }
    function startDiscordAuth() { record("startDiscordAuth", arguments); return true }
    function startRecaptcha() { record("startRecaptcha", arguments); return true }
    function startLinkSSOAccount() { record("startLinkSSOAccount", arguments) }
    function updateCredentials(email, password, save) { record("updateCredentials", arguments) }

    function shouldStartMinimized() { record("shouldStartMinimized", arguments); return startMinimized }
    function hasSavedCredentials() { return savedCredentials }
    function startAutoLogin() { record("startAutoLogin", arguments); return true }
    function startLogin(email, password, save) { record("startLogin", arguments); return true }
    function mainScreenShown() { record("mainScreenShown", arguments) }
    function logout(flush) { record("logout", arguments) }
    function isDevMode() { return false }
    // A window made after the application object started asks for it instead of waiting.
    property bool appAlreadyStarted: false
    function isAppStarted() { return appAlreadyStarted }
    function onCloseRequested() { record("onCloseRequested", arguments) }
    function stopOAuth2Flow() { record("stopOAuth2Flow", arguments) }
    function stopRecaptcha() { record("stopRecaptcha", arguments) }
}
