import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import morvane

// The turning circle with the sign-in's percentage and step, shared by the progress panel
// and the password change. Turns only while it is shown.
ColumnLayout {
    id: animRoot

    Item { Layout.fillHeight: true }

    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.topMargin: 10

        Image {
            id: loadingLogo
            objectName: "loadingCircle"
            anchors.centerIn: parent
            smooth: true
            source: "qrc:/qt/qml/morvane/content/assets/images/loading-red-circle.png"

            RotationAnimation {
                id: rotationAnimation
                target: loadingLogo
                property: "rotation"
                from: 0
                to: 360
                duration: 4500
                loops: Animation.Infinite
                running: animRoot.visible
            }
        }

        MorvaneText {
            id: percentageLabel
            objectName: "loadingPercentage"
            textStyle: Theme.textBodyStrong
            anchors.centerIn: parent
            color: Theme.white
            text: LoginController.loginProgress + "%"
        }

        Label {
            id: textLoading
            objectName: "loadingStep"
            anchors.horizontalCenter: loadingLogo.horizontalCenter
            anchors.top: loadingLogo.bottom
            anchors.topMargin: Theme.px(15)
            color: Theme.textBright
            font.weight: 600
            font.pixelSize: Theme.px(18)
            text: loginScreen.needsUpdate ? qsTr("Looking for updates... ") : LoginController.loginStatus + "..."
        }
    }

    Item { Layout.fillHeight: true }
}
