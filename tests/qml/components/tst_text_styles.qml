import QtQuick
import QtTest
import morvane

TestMain {
    id: main

    Component {
        id: styledText
        MorvaneText { text: "Route 42 · Ag" }
    }
    Component {
        id: plainText
        Text { text: "Route 42 · Ag" }
    }
    Component {
        id: overridden
        MorvaneText {
            textStyle: Theme.textDetail
            font.capitalization: Font.Capitalize
            font.weight: Font.DemiBold
            text: "eu west"
        }
    }

    TestCase {
        name: "TextStyles"
        when: windowShown

        function cleanup() { main.resizeAspectRatio = 1 }

        // A style draws as the block it replaced, written out, did, also once the window has
        // changed scale under it. 0.9 puts a scaled size between two pixels, where a font made
        // in script drops the fraction that a size written on a text rounds.
        function test_style_draws_as_written_out_data() {
            var rows = []
            for (var scale of [1, 0.75, 0.9]) {
                rows.push({ tag: "detail@" + scale, scale: scale, style: "textDetail", family: Theme.fontFamily,
                            size: () => Math.max(Theme.px(14), 12), weight: Font.Normal })
                rows.push({ tag: "bodyStrong@" + scale, scale: scale, style: "textBodyStrong", family: Theme.fontFamily,
                            size: () => Theme.fontSizeBody, weight: 600 })
                rows.push({ tag: "icon@" + scale, scale: scale, style: "textIcon", family: Theme.iconFont,
                            size: () => Theme.fontSizeLarge, weight: Font.Normal })
            }
            return rows
        }
        function test_style_draws_as_written_out(data) {
            var styled = createTemporaryObject(styledText, main, { textStyle: Qt.binding(() => Theme[data.style]) })
            main.resizeAspectRatio = data.scale
            var plain = createTemporaryObject(plainText, main)
            plain.font.family = data.family
            plain.font.pixelSize = data.size()
            plain.font.weight = data.weight
            compare(styled.font.family, plain.font.family)
            compare(styled.font.pixelSize, plain.font.pixelSize)
            compare(styled.font.weight, plain.font.weight)
            compare(styled.implicitWidth, plain.implicitWidth)
        }

        // The details a block sets over its style, one the style leaves alone and one it sets
        // itself, stay when the style follows the scale.
        function test_detail_over_style_survives_scale() {
            var t = createTemporaryObject(overridden, main)
            main.resizeAspectRatio = 0.75
            compare(t.font.pixelSize, 12)
            main.resizeAspectRatio = 1
            compare(t.font.pixelSize, 14)
            compare(t.font.capitalization, Font.Capitalize)
            compare(t.font.weight, Font.DemiBold)
        }
    }
}
