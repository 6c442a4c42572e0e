pragma ComponentBehavior: Bound
import QtQuick
import morvane

// The ground of what the service optimizes: its picture inside the frame's border, its corners
// rounded. The picture only loads while shown, so other rows hold none.
RoundedImage {
    id: ground

    anchors.fill: parent
    anchors.margins: 1
    radius: Theme.radiusMedium
    source: ground.visible ? "qrc:/qt/qml/morvane/content/assets/images/bg-opt-app.png" : ""
    fillMode: Image.PreserveAspectCrop
}
