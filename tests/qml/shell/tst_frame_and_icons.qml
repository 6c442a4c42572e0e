import QtQuick
import QtTest
import morvane

TestMain {
    id: main

    isTutorialRunning: false
    property int minimumHeight: 0

    TestCase {
        name: "ResizeFrameAndIcons"
        when: windowShown

        function init() {
            AppController.clear()
            AppIconsController.clear()
            AppController.cursor = Qt.point(100, 100)
            main.isTutorialRunning = false
            main.minimumWidth = 720
            main.minimumHeight = 0
        }

        function drag(frame, handle, toX, toY) {
            var area = findChild(frame, handle)
            // The middle of a handle: its ends lie under the corner squares.
            var x = area.width / 2, y = area.height / 2
            mousePress(area, x, y)
            AppController.cursor = Qt.point(toX, toY)
            wait(20)
            mouseMove(area, x + 1, y + 1)
            mouseRelease(area, x + 1, y + 1)
        }

        function test_handles_data() {
            return [{ tag: "right edge grows", handle: "resizeRight", to: [130, 100], call: [-30, 0, false, false] },
                    { tag: "left edge moves", handle: "resizeLeft", to: [130, 100], call: [30, 0, true, false] },
                    { tag: "top edge moves", handle: "resizeTop", to: [100, 90], call: [0, -10, false, true] },
                    { tag: "bottom-right corner", handle: "resizeBottomRight", to: [120, 130], call: [-20, -30, false, false] }]
        }
        function test_handles(data) {
            var frame = main.load("qrc:/qt/qml/morvane/content/ResizibleComponent.qml")
            drag(frame, data.handle, data.to[0], data.to[1])
            var calls = AppController.callsTo("resizeWindow")
            compare(calls.length, 1)
            compare(calls[0].slice(1), data.call)
            compare(AppController.callsTo("restoreOverrideCursor").length, 1)
        }

        function test_travel_past_minimum_is_dropped() {
            main.minimumWidth = 1400
            var frame = main.load("qrc:/qt/qml/morvane/content/ResizibleComponent.qml")
            drag(frame, "resizeRight", 50, 100)
            compare(AppController.callsTo("resizeWindow").length, 0)
        }

        function test_tour_blocks_resizing() {
            main.isTutorialRunning = true
            var frame = main.load("qrc:/qt/qml/morvane/content/ResizibleComponent.qml")
            drag(frame, "resizeRight", 200, 100)
            compare(AppController.callsTo("resizeWindow").length, 0)
            compare(AppController.callsTo("setOverrideCursor").length, 0)
        }

        function test_icon_loads_once_at_completion_then_on_change() {
            var icon = main.load("qrc:/qt/qml/morvane/content/AppIcon.qml",
                                 { iconSource: "qrc:/qt/qml/morvane/content/assets/images/logo-morvane.png" })
            compare(AppIconsController.callsTo("load").length, 1)
            tryCompare(icon, "status", Image.Ready)
            icon.iconSource = "qrc:/qt/qml/morvane/content/assets/images/red-loader.png"
            compare(AppIconsController.callsTo("load").length, 2)
        }

        function test_missing_icon_falls_back_to_default() {
            var icon = main.load("qrc:/qt/qml/morvane/content/AppIcon.qml", { iconSource: "qrc:/missing.png" })
            tryCompare(icon, "source", Qt.url(icon.defaulAppIcon))
            tryCompare(icon, "status", Image.Ready)
        }
    }
}
