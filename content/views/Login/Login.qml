import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import morvane

// The page shown before a session exists: the background and promotion on the left, and
// on the right the sign-in form, the password change or the progress of a sign-in.
Item {
    id: loginScreen
    // The window, as the shell gives every part of it: the only read of the document that loads
    // it, which the linter cannot see from here.
    readonly property var shell: main // qmllint disable unqualified

    property bool needsUpdate: loginScreen.shell.needsUpdate
    property bool isLoading: loginScreen.shell.autoLoginEnabled
    property string currentSSOService: ""
    // The address of the session that ended last with its credentials kept, given by the page area.
    property string keptEmail: ""

    width: loginScreen.shell.width
    height: loginScreen.shell.height

    WindowDragArea {
        id: dragStrip
        objectName: "loginDragStrip"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: Theme.px(70)
    }

    Loader {
        id: modalLoadingSSO
        objectName: "modalLoadingSSO"
        active: false
        focus: active
        sourceComponent: LoadingSSOModal {
            objectName: "loadingSSOModal"
            serviceName: loginScreen.currentSSOService
            Component.onCompleted: open()
            onOpened: loginScreen.shell.setOverlay(true)
            onClosed: {
                modalLoadingSSO.active = false
                loginScreen.shell.setOverlay(false)
            }
        }
    }

    Loader {
        id: modalRecaptcha
        objectName: "modalRecaptcha"
        active: false
        focus: true
        sourceComponent: RecaptchaModal {
            objectName: "recaptchaModal"
            Component.onCompleted: open()
            onOpened: loginScreen.shell.setOverlay(true)
            onClosed: {
                modalRecaptcha.active = false
                loginScreen.shell.setOverlay(false)
            }
        }
    }

    Connections {
        target: LoginController
        function onRecaptchaStarted() { modalRecaptcha.active = true }
        function onLoginStarted() { if (modalRecaptcha.item) (modalRecaptcha.item as RecaptchaModal).close() }
    }

    RoundedImage {
        anchors.fill: parent
        radius: Theme.windowRadius
        image.objectName: "bgImageLogin"
        source: "qrc:/qt/qml/morvane/content/assets/images/login/bg-image-login.png"
        fillMode: Image.PreserveAspectCrop

        LanguagePicker {
            x: Theme.px(100)
            y: Theme.px(60)
            backgroundColor: Theme.surfaceDeepest
        }
    }

    WindowButtons {
        id: actionButtons
        anchors.top: parent.top
        anchors.topMargin: Theme.px(26)
        anchors.right: parent.right
        anchors.rightMargin: 15
        onMinimizeClicked: Window.window.showMinimized()
        onCloseClicked: Window.window.close()
    }

    RowLayout {
        anchors.fill: parent
        anchors.topMargin: Theme.px(60)
        spacing: Theme.px(15)

        ColumnLayout {
            Layout.alignment: Qt.AlignLeft
            Layout.leftMargin: Theme.px(100)
            Layout.preferredWidth: Theme.px(400)
            spacing: Theme.px(10)

            Image {
                id: bgInfosImage
                Layout.topMargin: Theme.px(20)
                Layout.preferredWidth: Theme.px(256)
                Layout.preferredHeight: Theme.px(55)
                sourceSize.width: Math.round(Theme.px(256) * 2)
                sourceSize.height: Math.round(Theme.px(55) * 2)
                source: "qrc:/qt/qml/morvane/content/assets/images/login/login-button-bg.svg"
                LoginArtCaption {
                    objectName: "loginClaim"
                    artX: 54
                    artBaseline: 33
                    artWidth: 188
                    artPixelSize: Theme.fontSizeBodyPlus
                    textStyle: Theme.textBodyMedium
                    text: qsTr("Lower ping, every match")
                }
            }
            Column {
                Layout.fillWidth: true
                Layout.topMargin: Theme.px(20)
                Layout.bottomMargin: Theme.px(40)
                spacing: 0
                Text {
                    width: parent.width
                    text: qsTr("AN AI-POWERED")
                    color: Theme.white
                    wrapMode: Text.WordWrap
                    font.pixelSize: Theme.px(48)
                    font.weight: 800
                }
                Text {
                    width: parent.width
                    text: qsTr("GAME OPTIMIZATION")
                    color: Theme.white
                    wrapMode: Text.WordWrap
                    font.pixelSize: Theme.px(48)
                    font.weight: 800
                }
                Text {
                    width: parent.width
                    text: qsTr("PLATFORM")
                    color: Theme.white
                    wrapMode: Text.WordWrap
                    font.pixelSize: Theme.px(48)
                    font.weight: 300
                }
            }
            Image {
                id: bgInfosPlexaro
                Layout.topMargin: Theme.px(40)
                Layout.preferredWidth: Theme.px(503)
                Layout.preferredHeight: Theme.px(120)
                sourceSize.width: Math.round(Theme.px(503) * 2)
                sourceSize.height: Math.round(Theme.px(120) * 2)
                source: "qrc:/qt/qml/morvane/content/assets/images/login/login-multi-info-bg.svg"
                Repeater {
                    model: [qsTr("Smart routes"), qsTr("Stable connection"), qsTr("Multi internet")]
                    LoginArtCaption {
                        required property string modelData
                        required property int index
                        artX: 20 + 171 * index
                        artBaseline: 98
                        artWidth: 124
                        textStyle: Theme.textBodyMedium
                        text: modelData
                    }
                }
            }
            Image {
                id: bgInfosBottom
                Layout.topMargin: Theme.px(28)
                Layout.preferredWidth: Theme.px(647)
                Layout.preferredHeight: Theme.px(70)
                sourceSize.width: Math.round(Theme.px(647) * 2)
                sourceSize.height: Math.round(Theme.px(70) * 2)
                source: "qrc:/qt/qml/morvane/content/assets/images/login/login-bottom-info-bg.svg"
                Repeater {
                    model: [qsTr("games supported"), qsTr("relay locations"), qsTr("average ping spikes")]
                    LoginArtCaption {
                        required property string modelData
                        required property int index
                        artX: 220 * index
                        artBaseline: 56
                        artWidth: 180
                        color: Theme.textSecondary
                        text: modelData
                    }
                }
            }
        }

        LoginFormRect {
            id: loginFormRect
            objectName: "loginFormRect"
            property bool rememberCredentials: false
            property string email: ""
            property string oldPassword: ""
            property var networkMapInitialData
            keptEmail: loginScreen.keptEmail
            visible: !loginScreen.isLoading
        }

        PwdChangeRect {
            id: pwdChangeRect
            objectName: "pwdChangeRect"
            visible: false
        }

        LoadingRect {
            id: loadingRect
            objectName: "loadingRect"
            visible: loginScreen.isLoading
        }
    }
}
