import QtQuick
import QtTest
import morvane

TestMain {
    id: main

    property var windowCalls: []
    function showMinimized() { windowCalls.push("showMinimized:" + AppController.callsTo("track").length) }
    function close() { windowCalls.push("close:" + AppController.callsTo("track").length) }

    TestCase {
        name: "Chip"
        when: windowShown

        function chip(props) {
            var c = main.load("qrc:/qt/qml/morvane/content/components/ChipComponent/ChipComponent.qml", props)
            c.anchors.fill = undefined
            return c
        }

        function test_click_data() {
            return [{ tag: "single choice", multi: false, start: false, seen: [false, false], end: false },
                    { tag: "multi select toggles first", multi: true, start: false, seen: [true, false], end: false },
                    { tag: "already selected single", multi: false, start: true, seen: [true, true], end: true }]
        }
        function test_click(data) {
            var c = chip({ text: "Europe", multiSelect: data.multi, isSelected: data.start })
            var seen = []
            c.clicked.connect(function (text) { compare(text, "Europe"); seen.push(c.isSelected) })
            var area = findChild(c, "chipMouseArea")
            mouseClick(area)
            mouseClick(area)
            compare(seen, data.seen)
            compare(c.isSelected, data.end)
        }

        function test_looks() {
            var c = chip({})
            compare(findChild(c, "chipText").text, "Default")
            compare(c.border.color.toString(), "#313741")
            mouseMove(c, 5, 5)
            tryCompare(c, "color", "#242933")
            compare(c.border.color.toString(), "#242933")
            c.isSelected = true
            compare(c.color.toString(), "#191d24")
            compare(c.border.color.toString(), "#22eba3")
        }

        function test_empty_text_width() {
            // Outside a Loader, which would size it.
            var c = createTemporaryQmlObject("import morvane; ChipComponent { text: '' }", main)
            compare(c.width, 32)
            compare(c.radius, 18)
        }
    }

    TestCase {
        name: "WindowButtons"
        when: windowShown

        function init() {
            main.windowCalls = []
            AppController.clear()
            main.resizeAspectRatio = 1
        }

        function test_buttons_data() {
            return [{ tag: "minimise", button: "minimizeButton", call: "showMinimized:0", event: "topbar_minimize_client" },
                    { tag: "close", button: "closeButton", call: "close:0", event: "topbar_close_client" }]
        }
        function test_buttons(data) {
            var row = main.load("qrc:/qt/qml/morvane/content/components/WindowButtons/WindowButtons.qml")
            row.minimizeClicked.connect(main.showMinimized)
            row.closeClicked.connect(main.close)
            mouseClick(findChild(row, data.button))
            compare(main.windowCalls, [data.call])
            compare(AppController.callsTo("track"), [["track", data.event]])
        }

        function test_sizes_data() {
            return [{ tag: "full", scale: 1, minimize: 20, close: 30 }, { tag: "compact floors", scale: 0.75, minimize: 16, close: 24 }]
        }
        function test_sizes(data) {
            main.resizeAspectRatio = data.scale
            var row = main.load("qrc:/qt/qml/morvane/content/components/WindowButtons/WindowButtons.qml")
            compare(findChild(row, "minimizeIcon").font.pixelSize, data.minimize)
            compare(findChild(row, "closeIcon").font.pixelSize, data.close)
        }
    }
}
