import QtQuick
import morvane

// Stands before the sign-in view while the user solves the challenge in the browser;
// "Cancel" shuts the challenge page's server and forgets the waiting sign-in attempt.
BrowserWaitDialog {
    id: recaptchaDialog

    titleText: qsTr("Waiting for reCAPTCHA...")
    hintText: qsTr("Please complete the reCAPTCHA in your browser.")
    didNotOpenText: qsTr("Didn\u2019t open?")
    cancelText: qsTr("Cancel")
    onCancelled: LoginController.stopRecaptcha()
}
