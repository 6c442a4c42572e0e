import QtQuick
import morvane

// The round button of a single-sign-on service: its icon in a circle, its name below.
Rectangle {
    id: root

    property url backgroundHover: "qrc:/qt/qml/morvane/content/assets/images/login/button-bg-hover.png"
    property bool isDiscordAuth: false
    property alias iconSource: icon.source
    property alias text: label.text

    signal clicked()

    width: Theme.px(44)
    height: Theme.px(44)
    radius: width / 2
    color: isDiscordAuth ? (buttonMouseArea.containsMouse ? Theme.socialAccentHover : Theme.socialAccent) : Theme.white

    Image {
        id: backgroundHoverOverlay
        objectName: "backgroundHoverOverlay"
        source: root.backgroundHover
        width: root.width
        height: root.width
        anchors.centerIn: parent
        smooth: true
        fillMode: Image.PreserveAspectFit
        visible: !root.isDiscordAuth && buttonMouseArea.containsMouse
    }

    Image {
        id: icon
        objectName: "socialIcon"
        sourceSize.width: Math.round(Theme.px(24))
        sourceSize.height: Math.round(Theme.px(24))
        anchors.centerIn: parent
    }

    Text {
        id: label
        objectName: "socialLabel"
        anchors.top: parent.bottom
        anchors.topMargin: 4
        anchors.horizontalCenter: parent.horizontalCenter
        // Scaled with the circle: at a fixed 16 px the two services' names, which hang wider than
        // their circles, ran into each other in the compact window.
        font.pixelSize: Theme.px(16)
        font.weight: 600
        color: buttonMouseArea.containsMouse ? Theme.textPrimary : Theme.textSecondary
    }

    MouseArea {
        id: buttonMouseArea
        objectName: "socialButtonArea"
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: root.clicked()
    }
}
