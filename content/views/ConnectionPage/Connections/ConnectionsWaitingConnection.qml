import QtQuick
import morvane

// Shown while optimised applications have made no connection yet.
Rectangle {
    color: "#111317"
    radius: 4
    implicitWidth: parent ? parent.width : 0
    implicitHeight: parent ? parent.height : 0

    AnimationFallingIcons {
        objectName: "fallingIcons"
        anchors.centerIn: parent
    }
}
