import QtQuick
import morvane

// Draws `source` through the alpha of `maskSource`; mostly a layer effect that clips the
// layered item to a hidden rounded Rectangle.
Item {
    id: rootItem

    property var source
    property var maskSource
    property bool cached: false

    SourceProxy {
        id: sourceProxy
        input: rootItem.source
    }

    SourceProxy {
        id: maskSourceProxy
        input: rootItem.maskSource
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
        property var maskSource: maskSourceProxy.output

        anchors.fill: parent
        fragmentShader: "qrc:/qt/qml/morvane/shaders/opacitymask.frag.qsb"
    }
}
