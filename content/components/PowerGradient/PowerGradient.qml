import QtQuick
import morvane

// The raised grey face of the power controls, from top to bottom: light to shade on a round
// button, shade to light on a pill; each stop lighter under the pointer, flat while unusable.
Gradient {
    id: face

    property bool hovered: false
    property bool usable: true
    // The pill's face: darker at the top.
    property bool pressedIn: false

    readonly property color light: !usable ? Theme.surfaceRaised : hovered ? Theme.powerLightHover : Theme.powerLight
    readonly property color shade: !usable ? Theme.surfaceRaised : hovered ? Theme.powerShadeHover : Theme.powerShade

    orientation: Gradient.Vertical
    GradientStop { position: 0.0; color: face.pressedIn ? face.shade : face.light }
    GradientStop { position: 1.0; color: face.pressedIn ? face.light : face.shade }
}
