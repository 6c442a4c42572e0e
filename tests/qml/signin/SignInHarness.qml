import QtQuick
import morvane

// The window as the sign-in page sees it: the harness with the flags the page reads.
TestMain {
    property bool needsUpdate: false
    property bool autoLoginEnabled: false
    property bool hasInternet: true
    property bool isSnackBarComponentVisible: false
    property string websiteUrl: "https://site.test"
    property int profileSends: 0
    function sendMixpanelProfileProperties() { profileSends++ }
}
