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

    function shouldStartMinimized() { record("shouldStartMinimized", arguments); return startMinimized }
    function hasSavedCredentials() { return savedCredentials }
    function startAutoLogin() { record("startAutoLogin", arguments); return true }
    function startLogin(email, password, save) { record("startLogin", arguments); return true }
    function mainScreenShown() { record("mainScreenShown", arguments) }
    function logout(flush) { record("logout", arguments) }
    function isDevMode() { return false }
    function onCloseRequested() { record("onCloseRequested", arguments) }
    function stopOAuth2Flow() { record("stopOAuth2Flow", arguments) }
    function stopRecaptcha() { record("stopRecaptcha", arguments) }
}
