// Kept for the module's type list: no view places it; the region-removed notice shows its pictures as they are.
import QtQuick
import morvane

// Recolours `source` by hue, saturation and lightness (the familiar HSL colourise: the
// pixel's lightness kept, moved by `lightness`, with the given hue and saturation).
Item {
    id: rootItem

    property var source
    property real hue: 0.0
    property real saturation: 1.0
    property real lightness: 0.0
    property bool cached: false

    SourceProxy {
        id: sourceProxy
        input: rootItem.source
    }

    ShaderEffectSource {
        id: cacheItem
        objectName: "cacheItem"
        anchors.fill: parent
        visible: rootItem.cached
        smooth: true
        sourceItem: shaderItem
        live: true
        hideSource: visible
    }

    ShaderEffect {
        id: shaderItem
        objectName: "shaderItem"
        property var source: sourceProxy.output
        property real hue: rootItem.hue
        property real saturation: rootItem.saturation
        property real lightness: rootItem.lightness

        anchors.fill: parent
        fragmentShader: "qrc:/qt/qml/morvane/shaders/colorize.frag.qsb"
    }
}
