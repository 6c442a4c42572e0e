import QtQuick
import QtQuick.Controls
import morvane

// The first-run onboarding in its least form: a welcome in the wide display type and one
// button that marks it done.
Rectangle {
    id: onboarding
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

    Column {
        anchors.centerIn: parent
        spacing: 22 * resizeAspectRatio
        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            source: "../../assets/images/logo-morvane.png"
            height: 32
            fillMode: Image.PreserveAspectFit
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("WELCOME")
            font.family: "Organetto"
            font.pixelSize: 44 * resizeAspectRatio
            font.weight: Font.Bold
            color: "#F5F5F6"
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Lower ping and steadier connections for the games you play.")
            font.pixelSize: 16 * resizeAspectRatio
            color: "#C5C8CE"
        }
        DialogButton {
            objectName: "onboardingContinue"
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Continue")
            onClicked: AppController.generalOnboardingState = 1
        }
    }
}
