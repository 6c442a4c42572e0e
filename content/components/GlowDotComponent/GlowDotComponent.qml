pragma ComponentBehavior: Bound
import QtQuick
import morvane

// A dot with a soft glow: concentric circles of one colour, more opaque towards the core.
Item {
    id: glowDot

    property var dotColor: Theme.orange
    property var modelOpacity: [0.12, 0.2, 0.3, 1]

    width: 22
    height: 22

    Repeater {
        model: glowDot.modelOpacity
        delegate: Rectangle {
            required property int index
            required property var modelData
            anchors.centerIn: parent
            width: glowDot.width - 4 * index
            height: width
            radius: width / 2
            color: glowDot.dotColor
            opacity: modelData
        }
    }
}
