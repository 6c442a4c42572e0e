import QtQuick
import QtQuick.Controls.Basic
import morvane

// A custom rule's limit in one direction, in whole Mbps steps up to the shaper's own limit.
// The value is the limit in kbps; it is stored once, when the handle is let go.
Slider {
    id: limitSlider

    // The row's stored limit in kbps; 0 for none, shown as 1 Mbps.
    property var limit: 0
    // The row's present speed in kbps, drawn under the handle up to the limit.
    property var speed: 0
    // The gradient of the used part.
    property color startColor: Theme.downloadBarStart
    property color endColor: Theme.downloadBarEnd

    // Emitted on release with the limit to store, never below 1 Mbps.
    signal limitReleased(int kbps)

    from: 1000
    stepSize: 1000
    snapMode: Slider.SnapAlways
    value: limit && limit > 0 ? limit : 1000
    implicitWidth: 120
    implicitHeight: 16
    padding: 0
    onPressedChanged: if (!pressed) limitReleased(Math.max(1000, Math.round(value)))

    HoverHandler { id: sliderHover; cursorShape: Qt.PointingHandCursor }

    background: Rectangle {
        radius: Theme.radiusSmall
        color: Theme.lineSoft
        Rectangle {
            width: parent.width * limitSlider.visualPosition
            height: parent.height
            radius: Theme.radiusSmall
            color: Theme.surfaceRaised
        }
        Rectangle {
            objectName: "usageFill"
            width: limitSlider.to > 0 ? parent.width * Math.min(limitSlider.speed, limitSlider.value) / limitSlider.to : 0
            height: parent.height
            radius: Theme.radiusSmall
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: limitSlider.startColor }
                GradientStop { position: 1; color: limitSlider.endColor }
            }
            Behavior on width { NumberAnimation { duration: 400; easing.type: Easing.InOutQuad } }
        }
    }

    handle: Rectangle {
        x: limitSlider.visualPosition * (limitSlider.width - width)
        y: limitSlider.height / 2 - height / 2
        width: 12
        height: 16
        radius: 3
        color: Theme.textPrimary
    }

    MorvaneToolTip {
        objectName: "limitTip"
        visible: limitSlider.pressed || sliderHover.hovered
        title: qsTr("Limited to %1 Mbps").arg(Math.max(1, Math.round(limitSlider.value / 1000)))
    }
}
