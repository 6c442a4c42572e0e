import QtQuick
import morvane
import QtQuick.Controls
import QtQuick.Layouts

// Sign-in page in its least form: e-mail, password and the start of the network map
// once the service has accepted them.
Rectangle {
    id: loginPage
    property bool isLoading: false
    // The form waits while the update check or an automatic sign-in runs.
    readonly property bool showForm: !main.needsUpdate && !main.autoLoginEnabled
    color: "#0B0C0F"
    radius: main.radiusWindow

    MouseArea {
        anchors.left: parent.left
        anchors.right: parent.right
        height: 70
        DragHandler { onActiveChanged: if (active) main.startSystemMove() }
    }

    WindowButtons {
        anchors.top: parent.top
        anchors.topMargin: 26 * resizeAspectRatio
        anchors.right: parent.right
        anchors.rightMargin: 15
        z: LayersManager.appBorderZ
    }

    Connections {
        target: LoginController
        function onLoginSuccessful(initialData) { NetworkMapController.startNetworkMap(true, initialData) }
        function onLoginFailed(reason, message) {
            loginPage.isLoading = false
            errorText.text = message
        }
        function onStartNetworkMapAfterLogin() {
            pagesLoader.navigate("views/LoadingScreen/LoadingScreen.qml", "LoadingScreen", { isLogin: true })
        }
    }

    ColumnLayout {
        anchors.centerIn: parent
        width: 360 * resizeAspectRatio
        spacing: 14

        Image {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredHeight: 32
            Layout.bottomMargin: 18
            fillMode: Image.PreserveAspectFit
            source: "../../assets/images/logo-morvane.png"
        }
        Text {
            Layout.alignment: Qt.AlignHCenter
            text: main.needsUpdate ? qsTr("Checking for updates…")
                                   : main.autoLoginEnabled ? qsTr("Signing you in…") : qsTr("Sign in to your account")
            color: "#F5F5F6"
            font.pixelSize: 22
            font.weight: Font.Medium
        }
        FormField {
            id: email
            objectName: "loginEmail"
            Layout.fillWidth: true
            placeholderText: qsTr("E-mail")
            visible: loginPage.showForm
            enabled: !loginPage.isLoading && !main.needsUpdate
        }
        FormField {
            id: password
            objectName: "loginPassword"
            Layout.fillWidth: true
            placeholderText: qsTr("Password")
            visible: loginPage.showForm
            echoMode: TextInput.Password
            enabled: email.enabled
            onAccepted: signIn.clicked()
        }
        DialogButton {
            id: signIn
            objectName: "loginButton"
            Layout.fillWidth: true
            Layout.topMargin: 6
            visible: loginPage.showForm
            text: loginPage.isLoading ? LoginController.loginStatus || qsTr("Signing in…") : qsTr("Sign in")
            enabled: email.enabled && email.text !== "" && password.text !== ""
            onClicked: {
                errorText.text = ""
                loginPage.isLoading = LoginController.startLogin(email.text, password.text, true)
            }
        }
        BusyIndicator {
            Layout.alignment: Qt.AlignHCenter
            visible: !loginPage.showForm
            running: visible
        }
        Text {
            id: errorText
            objectName: "loginError"
            Layout.fillWidth: true
            visible: text !== ""
            color: "#EC4046"
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
        }
    }
}
