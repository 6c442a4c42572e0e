import QtQuick
import QtTest
import morvane

TestMain {
    id: main

    TestCase {
        name: "EmptyState"
        when: windowShown

        function init() { main.resizeAspectRatio = 1 }

        function block(props) {
            var p = props || {}
            p.noResultText = p.noResultText || "No results"
            p.textNotFound = p.textNotFound || "Nothing matched your search or filters."
            var b = main.load("qrc:/qt/qml/morvane/content/components/EmptyStateComponent/EmptyStateComponent.qml", p)
            b.anchors.fill = undefined
            b.width = 400
            b.height = b.implicitHeight
            return b
        }

        function test_parts_data() {
            return [{ tag: "text only", props: {}, badge: false, image: false, titleY: 10 },
                    { tag: "blank glyph shows the ring", props: { iconSource: " " }, badge: true, image: false, titleY: 15 + 40 + 10 },
                    { tag: "badge above picture", props: { iconSource: "\uf002", imageSource: "qrc:/x.png" }, badge: true,
                      image: true, titleY: 2 * (15 + 40) + 10 }]
        }
        function test_parts(data) {
            var b = block(data.props)
            compare(findChild(b, "emptyStateBadge").visible, data.badge)
            compare(findChild(b, "emptyStateImage").visible, data.image)
            tryCompare(findChild(b, "emptyStateTitle"), "y", data.titleY)
            if (data.badge && data.image)
                verify(findChild(b, "emptyStateBadge").y < findChild(b, "emptyStateImage").y)
        }

        function test_sizes_data() {
            return [{ tag: "full", scale: 1, title: 16, message: 14, aux: 12 },
                    { tag: "compact floors", scale: 0.75, title: 14, message: 12, aux: 11 }]
        }
        function test_sizes(data) {
            main.resizeAspectRatio = data.scale
            var b = block({})
            compare(findChild(b, "emptyStateTitle").font.pixelSize, data.title)
            compare(findChild(b, "emptyStateMessage").font.pixelSize, data.message)
            compare(findChild(b, "emptyStateAux").font.pixelSize, data.aux)
        }

        function test_links_only_signal() {
            var b = block({ auxTextNotFound: "Explore. <a href=\"https://elsewhere.test\">View all</a> <a href=\"#\">or this</a>" })
            var count = 0
            b.linkActivatedAction.connect(function () { count++ })
            var aux = findChild(b, "emptyStateAux")
            aux.linkActivated("https://elsewhere.test")
            compare(count, 1)
            compare(AppController.callsTo("openUrl").length, 0)
            // Hover a link: all links of that line turn red.
            var at = null
            for (var x = aux.width - 1; x > 0 && !at; x -= 2)
                if (aux.linkAt(x, aux.height / 2) !== "")
                    at = x
            verify(at !== null)
            mouseMove(aux, at, aux.height / 2)
            tryCompare(aux, "linkColor", "#ec4046")
            mouseMove(aux, 1, 1)
            tryCompare(aux, "linkColor", "#ffffff")
        }

        function test_empty_aux_keeps_its_place() {
            var b = block({})
            var message = findChild(b, "emptyStateMessage")
            tryCompare(b, "implicitHeight", 10 + 16 + 5 + message.height + 9 + 26 + 3)
        }
    }

    TestCase {
        name: "StatusTagAndGlowDot"
        when: windowShown

        function test_tag_data() {
            return [{ tag: "optimized", status: "optimized", text: "Optimized", color: "#22eba3" },
                    { tag: "available", status: "available", text: "Available", color: "#4083ff" },
                    { tag: "capitalised is unknown", status: "Optimized", text: "Unavailable", color: "#878d97" },
                    { tag: "empty", status: "", text: "Unavailable", color: "#878d97" }]
        }
        function test_tag(data) {
            var t = createTemporaryQmlObject("import morvane; StatusTag { status: '" + data.status + "' }", main)
            var text = findChild(t, "statusText")
            compare(text.text, data.text)
            compare(text.color.toString(), data.color)
            fuzzyCompare(t.color.a, 0.1, 0.01)
            compare(Qt.rgba(t.color.r, t.color.g, t.color.b, 1).toString(), data.color)
            compare(t.height, 22)
            compare(t.width, text.contentWidth + 24)
        }

        function test_dot_data() {
            return [{ tag: "defaults", props: "", diameters: [22, 18, 14, 10], opacities: [0.12, 0.2, 0.3, 1] },
                    { tag: "three circles", props: "modelOpacity: [0.1, 0.5, 1]", diameters: [22, 18, 14], opacities: [0.1, 0.5, 1] },
                    { tag: "wider root", props: "width: 40", diameters: [40, 36, 32, 28], opacities: [0.12, 0.2, 0.3, 1] },
                    { tag: "empty", props: "modelOpacity: []", diameters: [], opacities: [] }]
        }
        function test_dot(data) {
            var d = createTemporaryQmlObject("import morvane; GlowDotComponent { " + data.props + " }", main)
            var circles = []
            for (var i = 0; i < d.children.length; ++i)
                if (d.children[i].radius !== undefined)
                    circles.push(d.children[i])
            compare(circles.map(function (c) { return c.width }), data.diameters)
            for (i = 0; i < circles.length; ++i) {
                fuzzyCompare(circles[i].opacity, data.opacities[i], 0.001)
                compare(circles[i].color.toString(), "#eb8322")
            }
        }
    }

    TestCase {
        name: "Card"
        when: windowShown

        function init() { main.resizeAspectRatio = 1 }

        function card(props) {
            var c = main.load("qrc:/qt/qml/morvane/content/components/CardComponent/CardComponent.qml", props)
            c.anchors.fill = undefined
            c.width = 300
            c.height = 300
            return c
        }

        function rows(c) {
            var list = findChild(c, "statisticsListView")
            var out = []
            tryVerify(function () { return list.count > 0 && list.itemAtIndex(list.count - 1) !== null })
            for (var i = 0; i < list.count; ++i) {
                var row = list.itemAtIndex(i)
                out.push({ label: row.children[0], value: row.children[1] })
            }
            return out
        }

        function test_rows_data() {
            return [{ tag: "statistics", log: false, label: true, align: Text.AlignRight, wrap: Text.NoWrap, valueWidth: 150 },
                    { tag: "log", log: true, label: false, align: Text.AlignLeft, wrap: Text.WordWrap, valueWidth: 300 }]
        }
        function test_rows(data) {
            var c = card({ isLogCard: data.log, dotColor: "#22EBA3", colorRectangle: "#191D24",
                           cardData: [{ key: "Ping", value: "20 ms" }, { key: 0, value: "lost" }, { key: "Empty" }] })
            var r = rows(c)
            compare(r.length, 3)
            compare(r[0].label.visible, data.label)
            compare(r[0].label.text, "Ping")
            compare(r[1].label.text, "")
            compare(r[2].value.text, "")
            compare(r[0].value.horizontalAlignment, data.align)
            compare(r[0].value.wrapMode, data.wrap)
            tryCompare(r[0].value, "width", data.valueWidth)
        }

        function test_colours_data() {
            return [{ tag: "valid", text: "#191D24", expected: "#191d24" },
                    { tag: "named", text: "red", expected: "#ff0000" },
                    { tag: "empty draws nothing", text: "", expected: "#00000000" },
                    { tag: "invalid draws nothing", text: "notacolour", expected: "#00000000" }]
        }
        function test_colours(data) {
            var c = card({ colorRectangle: data.text, dotColor: data.text })
            compare(c.color.toString(), data.expected)
            compare(findChild(c, "cardDot").color.toString(), data.expected)
        }

        function test_compact_font_floor() {
            main.resizeAspectRatio = 0.75
            var c = card({ cardData: [{ key: "a", value: "b" }] })
            compare(findChild(c, "cardTitle").font.pixelSize, 12)
            compare(rows(c)[0].value.font.pixelSize, 12)
        }
    }
}
