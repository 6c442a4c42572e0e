import QtQuick
import QtTest
import morvane

TestMain {
    id: main

    Component {
        id: proxyCases
        Item {
            property alias proxy: proxy
            property alias plain: plain
            property alias layered: layered
            property alias effectSource: effectSource
            property alias stretched: stretched
            property alias tiled: tiled
            property alias withChild: withChild
            width: 40
            height: 40
            Rectangle { id: plain; width: 10; height: 10; color: "red" }
            Rectangle { id: layered; width: 10; height: 10; layer.enabled: true }
            ShaderEffectSource { id: effectSource; sourceItem: plain; width: 10; height: 10 }
            Image { id: stretched; width: 10; height: 10 }
            Image { id: tiled; width: 10; height: 10; fillMode: Image.Tile }
            Image { id: withChild; width: 10; height: 10; Rectangle { width: 2; height: 2 } }
            SourceProxy { id: proxy }
        }
    }

    // A red square clipped by a hidden mask, as the window and the views use the mask, over a
    // blue backdrop: blue shows where the result is transparent, and mixes in where it is partly so.
    Component {
        id: maskedSquare
        Rectangle {
            id: square
            property alias maskColor: mask.color
            property bool cached: false
            width: 100
            height: 100
            color: "#0000FF"
            Rectangle {
                anchors.fill: parent
                color: "#FF0000"
                layer.enabled: true
                layer.effect: OpacityMaskComponent { cached: square.cached; maskSource: mask }
            }
            Rectangle { id: mask; anchors.fill: parent; radius: 20; visible: false }
        }
    }

    // The window's use: a hidden item as the source, masked by a hidden rounded Rectangle.
    Component {
        id: maskedHiddenSource
        Rectangle {
            width: 100
            height: 100
            color: "#0000FF"
            Rectangle { id: hiddenSource; anchors.fill: parent; color: "#FF0000"; visible: false }
            Rectangle { id: hiddenMask; anchors.fill: parent; radius: 20; visible: false }
            OpacityMaskComponent { anchors.fill: parent; source: hiddenSource; maskSource: hiddenMask }
        }
    }

    Component {
        id: colorized
        Item {
            property alias effect: effect
            width: 60
            height: 60
            Rectangle { id: grey; anchors.fill: parent; color: "#808080"; visible: false }
            Colorize { id: effect; anchors.fill: parent; source: grey }
        }
    }

    TestCase {
        name: "SourceProxy"
        when: windowShown

        property var host: null
        function init() { host = createTemporaryObject(proxyCases, main) }

        function test_decision_data() {
            return [{ tag: "nothing", input: "", rect: undefined, out: "undefined" },
                    { tag: "plain item", input: "plain", rect: undefined, out: "proxy" },
                    { tag: "plain item, empty rectangle", input: "plain", rect: Qt.rect(0, 0, 0, 0), out: "proxy" },
                    { tag: "plain item, part of it", input: "plain", rect: Qt.rect(2, 2, 4, 4), out: "proxy" },
                    { tag: "layered item", input: "layered", rect: undefined, out: "input" },
                    { tag: "layered item, part of it", input: "layered", rect: Qt.rect(2, 2, 4, 4), out: "proxy" },
                    { tag: "effect source", input: "effectSource", rect: undefined, out: "input" },
                    { tag: "effect source keeps its own rectangle", input: "effectSource", rect: Qt.rect(2, 2, 4, 4), out: "input" },
                    { tag: "stretched image", input: "stretched", rect: undefined, out: "input" },
                    { tag: "tiled image", input: "tiled", rect: undefined, out: "proxy" },
                    { tag: "image with children", input: "withChild", rect: undefined, out: "proxy" }]
        }
        function test_decision(data) {
            var proxy = host.proxy
            var copy = findChild(proxy, "proxySource")
            if (data.rect !== undefined)
                proxy.sourceRect = data.rect
            var input = data.input === "" ? undefined : host[data.input]
            proxy.input = input
            if (data.out === "undefined") {
                compare(proxy.output, undefined)
                verify(!copy.live)
            } else if (data.out === "input") {
                verify(proxy.output === input)
                verify(!copy.live, "no offscreen copy of a texture it can sample")
            } else {
                verify(proxy.output === copy)
                verify(copy.sourceItem === input)
                verify(copy.live)
                var expected = data.rect === undefined ? Qt.rect(0, 0, 0, 0) : data.rect
                compare(copy.sourceRect, expected)
            }
        }

        function test_input_gone_again() {
            host.proxy.input = host.plain
            host.proxy.input = undefined
            compare(host.proxy.output, undefined)
            verify(!findChild(host.proxy, "proxySource").live)
        }
    }

    TestCase {
        name: "OpacityMask"
        when: windowShown

        function square(maskColor) {
            var s = createTemporaryObject(maskedSquare, main)
            if (maskColor !== undefined)
                s.maskColor = maskColor
            waitForRendering(s)
            return s
        }

        // How much of the red square shows at a pixel, 0 to 255, from how much blue is hidden.
        function shown(image, x, y) { return 255 - image.blue(x, y) }

        function test_rounded_corners() {
            var image = grabImage(square())
            compare(shown(image, 1, 1), 0, "outside the corner's arc")
            compare(shown(image, 98, 98), 0)
            compare(shown(image, 50, 50), 255)
            compare(image.red(50, 50), 255)
            compare(shown(image, 50, 1), 255, "the straight edge stays")
        }

        function test_hidden_source_is_copied_and_clipped() {
            var s = createTemporaryObject(maskedHiddenSource, main)
            waitForRendering(s)
            var image = grabImage(s)
            compare(shown(image, 1, 1), 0)
            compare(image.red(50, 50), 255)
            compare(shown(image, 50, 50), 255)
        }

        function test_mask_alpha_data() {
            return [{ tag: "opaque white", mask: "#FFFFFF", alpha: 255 },
                    { tag: "opaque black: its colour plays no part", mask: "#000000", alpha: 255 },
                    { tag: "half", mask: Qt.rgba(0, 0, 0, 0.5), alpha: 128 },
                    { tag: "transparent", mask: "transparent", alpha: 0 }]
        }
        function test_mask_alpha(data) {
            var image = grabImage(square(data.mask))
            fuzzyCompare(shown(image, 50, 50), data.alpha, 2)
            fuzzyCompare(image.red(50, 50), data.alpha, 2, "colour scaled like alpha")
            compare(image.green(50, 50), 0)
        }

        function test_cached_changes_nothing() {
            var s = square()
            var direct = grabImage(s)
            s.cached = true
            waitForRendering(s)
            verify(grabImage(s).equals(direct))
            s.cached = false
            waitForRendering(s)
            verify(grabImage(s).equals(direct))
        }
    }

    TestCase {
        name: "Colorize"
        when: windowShown

        function test_defaults() {
            var c = createTemporaryObject(colorized, main)
            compare(c.effect.hue, 0.0)
            compare(c.effect.saturation, 1.0)
            compare(c.effect.lightness, 0.0)
            compare(c.effect.cached, false)
            waitForRendering(c)
            var image = grabImage(c)
            // Mid grey under hue 0 at full saturation: pure red of the grey's lightness.
            fuzzyCompare(image.red(30, 30), 255, 3)
            fuzzyCompare(image.green(30, 30), 0, 3)
            fuzzyCompare(image.blue(30, 30), 0, 3)
        }

        function test_lightness_and_hue_data() {
            return [{ tag: "white", hue: 0, lightness: 1, rgb: [255, 255, 255] },
                    { tag: "black", hue: 0, lightness: -1, rgb: [0, 0, 0] },
                    { tag: "green third", hue: 1 / 3, lightness: 0, rgb: [0, 255, 0] }]
        }
        function test_lightness_and_hue(data) {
            var c = createTemporaryObject(colorized, main)
            c.effect.hue = data.hue
            c.effect.lightness = data.lightness
            waitForRendering(c)
            var image = grabImage(c)
            fuzzyCompare(image.red(30, 30), data.rgb[0], 3)
            fuzzyCompare(image.green(30, 30), data.rgb[1], 3)
            fuzzyCompare(image.blue(30, 30), data.rgb[2], 3)
        }

        function test_cached_draws_once() {
            var c = createTemporaryObject(colorized, main)
            waitForRendering(c)
            var direct = grabImage(c)
            c.effect.cached = true
            waitForRendering(c)
            verify(grabImage(c).equals(direct))
        }
    }
}
