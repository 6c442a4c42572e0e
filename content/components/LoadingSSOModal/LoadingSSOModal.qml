import QtQuick
import morvane

// Stands before the sign-in view while the user signs in with another account in the
// browser; "Cancel" stops the browser flow so a late redirect signs nobody in.
BrowserWaitDialog {
    id: loadingDialog

    property string serviceName: ""

    titleText: qsTr("Connecting your %1 account...").arg(serviceName)
    hintText: qsTr("Please continue on your browser to login.")
    didNotOpenText: qsTr("Didn\u2019t open?")
    cancelText: qsTr("Cancel")
    onCancelled: LoginController.stopOAuth2Flow()
}
