import QtQuick
import morvane

// Shown while optimised applications have made no connection yet.
Rectangle {
    color: Theme.surface
    radius: Theme.radiusSmall
    implicitWidth: parent ? parent.width : 0
    implicitHeight: parent ? parent.height : 0

    AnimationFallingIcons {
        objectName: "fallingIcons"
        anchors.centerIn: parent
    }
}
