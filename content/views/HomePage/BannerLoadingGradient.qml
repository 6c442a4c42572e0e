import QtQuick
import morvane

// The sweep a banner slide shows until its picture is there; flat while not enabled.
Gradient {
    id: gradient

    required property bool enabled

    orientation: Gradient.Horizontal
    GradientStop {
        color: Theme.surface
        NumberAnimation on position { from: -0.5; to: 1; duration: 1000; loops: Animation.Infinite; running: gradient.enabled }
    }
    GradientStop {
        color: gradient.enabled ? Theme.line : Theme.surface
        NumberAnimation on position { from: -0.5; to: 1.5; duration: 1000; loops: Animation.Infinite; running: gradient.enabled }
    }
    GradientStop {
        color: Theme.surface
        NumberAnimation on position { from: 0; to: 2; duration: 1000; loops: Animation.Infinite; running: gradient.enabled }
    }
}
