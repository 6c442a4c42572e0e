import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qt5Compat.GraphicalEffects
import morvane

// The page shown before a session exists: the background and promotion on the left, and
// on the right the sign-in form, the password change or the progress of a sign-in.
Item {
    id: loginScreen

    property bool needsUpdate: main.needsUpdate
    property bool isLoading: main.autoLoginEnabled
    property string currentSSOService: ""

    width: main.width
    height: main.height

    MouseArea {
        id: dragStrip
        objectName: "loginDragStrip"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: 70 * resizeAspectRatio
        onPressed: forceActiveFocus()
        DragHandler {
            id: dragMainWindow
            onActiveChanged: if (active) main.startSystemMove()
        }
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
            onOpened: main.overlay = true
            onClosed: {
                modalLoadingSSO.active = false
                main.overlay = false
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
            onOpened: main.overlay = true
            onClosed: {
                modalRecaptcha.active = false
                main.overlay = false
            }
        }
    }

    Connections {
        target: LoginController
        function onRecaptchaStarted() { modalRecaptcha.active = true }
        function onLoginStarted() { if (modalRecaptcha.item) modalRecaptcha.item.close() }
    }

    Image {
        id: bgImageLogin
        objectName: "bgImageLogin"
        anchors.fill: parent
        source: "qrc:/qt/qml/morvane/content/assets/images/login/bg-image-login.png"
        fillMode: Image.PreserveAspectCrop
        clip: true
        layer.enabled: true
        layer.effect: OpacityMask { maskSource: mask }

        Rectangle {
            id: mask
            anchors.fill: parent
            radius: Theme.windowRadius
            visible: false
            layer.enabled: true
            layer.smooth: true
        }

        Morvane_ComboBox {
            id: languageComboBox
            objectName: "languageComboBox"
            property bool initialized: false
            x: 100 * resizeAspectRatio
            y: 60 * resizeAspectRatio
            width: 213
            height: 48
            model: LocationHelper.getLanguages()
            textRole: "description"
            valueRole: "acronym"
            iconText: ""
            backgroundColor: Theme.surfaceDeepest
            selectedId: AppController.applicationLanguage
            Component.onCompleted: initialized = true
            onSelectedIdChanged: {
                if (!initialized || selectedId === AppController.applicationLanguage)
                    return
                // A language that could not be taken puts the choice back on the one in use.
                if (!Scripts.applyLanguageChoice(selectedId))
                    selectedId = Qt.binding(function () { return AppController.applicationLanguage })
            }
        }
    }

    WindowButtons {
        id: actionButtons
        anchors.top: parent.top
        anchors.topMargin: 26 * resizeAspectRatio
        anchors.right: parent.right
        anchors.rightMargin: 15
    }

    RowLayout {
        anchors.fill: parent
        anchors.topMargin: 60 * resizeAspectRatio
        spacing: 15 * resizeAspectRatio

        ColumnLayout {
            Layout.alignment: Qt.AlignLeft
            Layout.leftMargin: 100 * resizeAspectRatio
            Layout.preferredWidth: 400 * resizeAspectRatio
            spacing: 10 * resizeAspectRatio

            Image {
                id: bgInfosImage
                Layout.topMargin: 20 * resizeAspectRatio
                Layout.preferredWidth: 256 * resizeAspectRatio
                Layout.preferredHeight: 55 * resizeAspectRatio
                sourceSize: Qt.size(256 * resizeAspectRatio * 2, 55 * resizeAspectRatio * 2)
                source: "qrc:/qt/qml/morvane/content/assets/images/login/login-button-bg.svg"
            }
            Column {
                Layout.fillWidth: true
                Layout.topMargin: 20 * resizeAspectRatio
                Layout.bottomMargin: 40 * resizeAspectRatio
                spacing: 0
                Text {
                    width: parent.width
                    text: qsTr("AN AI-POWERED")
                    color: Theme.white
                    wrapMode: Text.WordWrap
                    font.pixelSize: 48 * resizeAspectRatio
                    font.weight: 800
                }
                Text {
                    text: qsTr("GAME OPTIMIZATION")
                    color: Theme.white
                    wrapMode: Text.WordWrap
                    font.pixelSize: 48 * resizeAspectRatio
                    font.weight: 800
                }
                Text {
                    text: qsTr("PLATFORM")
                    color: Theme.white
                    wrapMode: Text.WordWrap
                    font.pixelSize: 48 * resizeAspectRatio
                    font.weight: 300
                }
            }
            Image {
                id: bgInfosPlexaro
                Layout.topMargin: 40 * resizeAspectRatio
                Layout.preferredWidth: 503 * resizeAspectRatio
                Layout.preferredHeight: 120 * resizeAspectRatio
                sourceSize: Qt.size(503 * resizeAspectRatio * 2, 120 * resizeAspectRatio * 2)
                source: "qrc:/qt/qml/morvane/content/assets/images/login/login-multi-info-bg.svg"
            }
            Image {
                id: bgInfosBottom
                Layout.topMargin: 28 * resizeAspectRatio
                Layout.preferredWidth: 647 * resizeAspectRatio
                Layout.preferredHeight: 70 * resizeAspectRatio
                sourceSize: Qt.size(647 * resizeAspectRatio * 2, 70 * resizeAspectRatio * 2)
                source: "qrc:/qt/qml/morvane/content/assets/images/login/login-bottom-info-bg.svg"
            }
        }

        LoginFormRect {
            id: loginFormRect
            objectName: "loginFormRect"
            property bool rememberCredentials: false
            property string email: ""
            property string oldPassword: ""
            property var networkMapInitialData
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
