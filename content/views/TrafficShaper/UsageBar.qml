import QtQuick
import QtQuick.Controls.Basic
import morvane

// One direction's use against its bandwidth: a track with a gradient fill that never runs past
// the track's end, whatever the figures say.
ProgressBar {
    id: bar

    property real currentUsage: 0
    property real totalBandwidth: 0
    property color startColor: Theme.downloadBarStart
    property color endColor: Theme.downloadBarEnd
    // The rows' bars lie on a lighter track than the bandwidth card's.
    property color trackColor: Theme.lineSoft

    from: 0
    to: totalBandwidth
    value: currentUsage
    background: null
    contentItem: Rectangle {
        implicitHeight: 24
        radius: Theme.radiusSmall
        color: bar.trackColor
        clip: true
        Rectangle {
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            height: parent.height
            radius: Theme.radiusSmall
            width: bar.totalBandwidth > 0 ? parent.width * Math.min(bar.currentUsage / bar.totalBandwidth, 1) : 0
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: bar.startColor }
                GradientStop { position: 1; color: bar.endColor }
            }
            Behavior on width { NumberAnimation { duration: 400; easing.type: Easing.InOutQuad } }
        }
    }
}
