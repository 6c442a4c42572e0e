import QtQuick
import morvane

// The shimmer of a card whose result is missing: a light band sweeping left to right; plain
// card colour while not enabled.
Gradient {
    id: root

    // Whether the shimmer runs.
    required property bool enabled

    orientation: Gradient.Horizontal
    GradientStop {
        id: first
        position: 0
        color: Theme.surface
    }
    GradientStop {
        id: light
        position: root.enabled ? 0.5 : 0
        color: root.enabled ? Theme.line : Theme.surface
    }
    GradientStop {
        id: last
        position: root.enabled ? 1 : 0
        color: Theme.surface
    }
    property ParallelAnimation sweep: ParallelAnimation {
        running: root.enabled
        loops: Animation.Infinite
        NumberAnimation { target: first; property: "position"; from: -0.5; to: 1.0; duration: 1000 }
        NumberAnimation { target: light; property: "position"; from: -0.5; to: 1.5; duration: 1000 }
        NumberAnimation { target: last; property: "position"; from: 0; to: 2.0; duration: 1000 }
        onStopped: {
            first.position = 0
            light.position = 0
            last.position = 0
        }
    }
}
