import QtQuick

// Hands a shader effect something it can sample: the input itself when Qt Quick already
// has it as a texture, or an offscreen copy of it (or of a part of it) otherwise.
Item {
    id: rootItem

    property var input
    property var sourceRect
    property var output

    visible: false

    function hasProperties(item, properties) {
        return properties.every(function (name) { return item.hasOwnProperty(name) })
    }

    function isQQuickImage(item) {
        return hasProperties(item, ["fillMode", "progress", "asynchronous", "sourceSize", "status", "smooth"])
    }

    function isQQuickShaderEffectSource(item) {
        return hasProperties(item, ["hideSource", "format", "sourceItem", "mipmap", "wrapMode", "live",
                                    "recursive", "sourceRect"])
    }

    function isQQuickItemLayerEnabled(item) {
        return item.layer && item.layer.enabled && item.layer.enabled.toString() === "true"
    }

    function hasChildren(item) {
        return item.hasOwnProperty("childrenRect") && item.childrenRect.toString() !== "QRectF(0, 0, 0, 0)"
    }

    function hasTileMode(item) {
        return item.hasOwnProperty("fillMode") && item.fillMode.toString() !== "0"
    }

    function evaluateInput() {
        // A layered item taken down with its view hands over null on the way.
        if (input === undefined || input === null) {
            output = undefined
            return
        }
        const rectGiven = sourceRect !== undefined
                && !(sourceRect.x === 0 && sourceRect.y === 0 && sourceRect.width === 0 && sourceRect.height === 0)
        const isSource = isQQuickShaderEffectSource(input)
        if (rectGiven && !isSource) {
            proxySource.sourceItem = input
            proxySource.sourceRect = sourceRect
            output = proxySource
            return
        }
        if (isQQuickItemLayerEnabled(input) || (isQQuickImage(input) && !hasTileMode(input) && !hasChildren(input))
                || isSource) {
            output = input
            return
        }
        proxySource.sourceItem = input
        proxySource.sourceRect = Qt.rect(0, 0, 0, 0)
        output = proxySource
    }

    onInputChanged: evaluateInput()
    onSourceRectChanged: evaluateInput()
    Component.onCompleted: evaluateInput()

    ShaderEffectSource {
        id: proxySource
        objectName: "proxySource"
        hideSource: false
        smooth: true
        visible: false
        live: rootItem.input != rootItem.output
    }
}
