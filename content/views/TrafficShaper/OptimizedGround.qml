pragma ComponentBehavior: Bound
import QtQuick
import morvane

// The ground of what the service optimizes: its picture inside the frame's border, its corners
// cut by a hidden mask. The layer only lives while shown, so other rows draw no extra pass.
Image {
    id: ground

    anchors.fill: parent
    anchors.margins: 1
    source: visible ? "qrc:/qt/qml/morvane/content/assets/images/bg-opt-app.png" : ""
    fillMode: Image.PreserveAspectCrop
    layer.enabled: visible
    layer.effect: OpacityMaskComponent { maskSource: groundMask }

    Rectangle {
        id: groundMask
        anchors.fill: parent
        radius: Theme.radiusMedium
        visible: false
        layer.enabled: true
        layer.smooth: true
    }
}
