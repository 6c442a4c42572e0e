import QtQuick
import QtTest
import morvane

TestMain {
    id: main

    Component {
        id: anchorItem
        Item {
            x: 400; y: 300; width: 40; height: 20
            property alias tip: tip
            MorvaneToolTip { id: tip; title: ""; visible: true }
        }
    }

    TestCase {
        name: "ToolTip"
        when: windowShown

        function init() { main.resizeAspectRatio = 1 }

        function tip(props) {
            var holder = createTemporaryObject(anchorItem, main)
            for (var key in props)
                holder.tip[key] = props[key]
            return holder.tip
        }

        function test_title_only_width() {
            var t = tip({ title: "Server name" })
            var title = findChild(t.contentItem, "tooltipTitle")
            tryCompare(t, "width", title.paintedWidth + 24)
            compare(t.implicitHeight, t.contentItem.implicitHeight + 16)
        }

        function test_description_width_data() {
            return [{ tag: "full", scale: 1, text: 320 }, { tag: "compact", scale: 0.75, text: 323 }]
        }
        function test_description_width(data) {
            main.resizeAspectRatio = data.scale
            var t = tip({ title: "T", description: "Short words" })
            tryCompare(t, "width", 344)
            tryCompare(findChild(t.contentItem, "tooltipDescription"), "width", data.text)
        }

        function test_badge_and_suffix_grow_width() {
            var t = tip({ title: "T", titleSuffix: "(game.exe)" })
            var base = findChild(t.contentItem, "tooltipTitle").paintedWidth + findChild(t.contentItem, "tooltipSuffix").paintedWidth
            tryCompare(t, "width", base + 24)
            t.isNewFeature = true
            tryCompare(t, "width", base + 48 + 24)
            tryCompare(findChild(t.contentItem, "tooltipNewBadge"), "height", 18)
        }

        function test_long_title_widens_over_description() {
            var t = tip({ title: "A very long title that runs on well beyond three hundred and twenty pixels",
                          description: "desc" })
            var title = findChild(t.contentItem, "tooltipTitle")
            verify(title.paintedWidth > 320)
            tryCompare(t, "width", title.paintedWidth + 24)
        }

        function test_empty_box() {
            main.resizeAspectRatio = 0.75
            var t = tip({})
            compare(t.width, 24)
            compare(t.implicitHeight, 12)
        }
    }
}
