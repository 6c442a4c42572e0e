import QtQuick
import morvane

// Shown while optimised applications have made no connection yet.
Rectangle {
    color: "#111317"
    radius: 4
    implicitWidth: parent ? parent.width : 0
    implicitHeight: parent ? parent.height : 0

    // The onboarding set's animation once it is part of the module; until then a still
    // form with the same texts.
    Loader {
        id: animation
        objectName: "fallingIcons"
        anchors.centerIn: parent
        source: "qrc:/qt/qml/morvane/content/components/AnimationFallingIcons/AnimationFallingIcons.qml"
        onStatusChanged: if (status === Loader.Error) sourceComponent = fallback
    }
    Component {
        id: fallback
        WaitingIllustration {}
    }
}
