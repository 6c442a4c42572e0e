import QtQuick
import QtTest
import morvane

TestMain {
    id: main

    // The chart's controller as the selector finds it by name: every write recorded.
    property QtObject controller: QtObject {
        property var writes: []
        property real visibleDatapoints: 0
        onVisibleDatapointsChanged: writes.push(visibleDatapoints)
    }

    Component {
        id: selectorComponent
        CustomComboboxPingChart {}
    }

    TestCase {
        name: "CustomComboboxPingChart"
        when: windowShown

        function selector() {
            main.controller.writes = []
            return createTemporaryObject(selectorComponent, main)
        }
        function cleanup() { main.resizeAspectRatio = 1 }

        function test_first_choice_written_once() {
            var s = selector()
            compare(s.displayText, "1 min")
            wait(50)
            compare(main.controller.writes, [1])
            compare(s.width, 122)
            compare(s.height, 36)
        }

        function test_sizes_data() {
            return [{ tag: "full", scale: 1, row: 48, margin: 15 },
                    { tag: "compact", scale: 0.75, row: 36, margin: 11.25 }]
        }
        function test_sizes(data) {
            main.resizeAspectRatio = data.scale
            var s = selector()
            var indicator = findChild(s, "timeWindowIndicator")
            compare(indicator.anchors.rightMargin, data.margin)
            s.popup.open()
            tryCompare(s.popup, "opened", true)
            compare(s.popup.y, s.height - 1)
            compare(s.popup.width, s.width)
            compare(indicator.rotation, 180)
            var list = s.popup.contentItem
            tryVerify(function () { return list.itemAtIndex(3) !== null })
            compare(list.itemAtIndex(0).height, data.row)
            compare(s.popup.height, 4 * data.row, "all four rows without scrolling")
            s.popup.close()
            tryCompare(indicator, "rotation", 0)
        }

        function test_disabled_chevron() {
            var s = selector()
            var indicator = findChild(s, "timeWindowIndicator")
            compare(String(indicator.color), "#ebeced")
            s.enabled = false
            compare(String(indicator.color), "#878d97")
        }

        function test_does_not_follow_the_controller() {
            var s = selector()
            main.controller.visibleDatapoints = 30
            compare(s.displayText, "1 min")
        }
    }
}
