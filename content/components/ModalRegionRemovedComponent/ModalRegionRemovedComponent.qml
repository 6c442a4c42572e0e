import QtQuick
import morvane

// The server-unavailable notice in its least form: the game, its server and two choices.
ModalComponent {
    id: notice
    property string appName
    property string category
    property string server
    property string countryCode
    property int appId: 0
    signal doItLaterClicked()
    signal changeServerClicked()

    headerText: qsTr("Your connection to %1 has been paused").arg(appName)
    bodyText: qsTr("The server '%1' is currently unavailable. Change the server to keep your connection optimized.").arg(server)
    plainText: true
    buttonLeftText: qsTr("Do it later")
    buttonRightText: qsTr("Change server")
    onLeftButtonClicked: doItLaterClicked()
    onRightButtonClicked: changeServerClicked()
}
