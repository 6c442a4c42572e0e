import QtQuick
import QtTest
import morvane

TestMain {
    id: main

    TestCase {
        name: "ToggleSwitch"
        when: windowShown

        function init() { main.resizeAspectRatio = 1 }

        function toggle(props) {
            var s = main.load("qrc:/qt/qml/morvane/content/components/ToggleSwitch/ToggleSwitch.qml", props)
            s.anchors.fill = undefined
            var log = { changes: 0, checked: [] }
            s.change.connect(function () { log.changes++ })
            s.checkedChanged.connect(function () { log.checked.push(s.checked) })
            return { sw: s, log: log }
        }

        function test_defaults() {
            var s = toggle({}).sw
            verify(s.checked)
            verify(!s.isAsync)
            compare(findChild(s, "switchLabel").text, "")
            compare(findChild(s, "switchTrack").color.toString(), "#22eba3")
        }

        function test_label_size_data() {
            return [{ tag: "full", scale: 1, size: 14 }, { tag: "compact floors at 12", scale: 0.75, size: 12 }]
        }
        function test_label_size(data) {
            main.resizeAspectRatio = data.scale
            compare(toggle({ message: "Label" }).sw.font.pixelSize, data.size)
        }

        function test_plain_click_flips() {
            var t = toggle({ isChecked: false })
            mouseClick(t.sw, 10, t.sw.height / 2)
            verify(t.sw.checked)
            compare(t.log.changes, 1)
            tryCompare(findChild(t.sw, "switchKnob"), "x", 18)
        }

        function test_disable_auto_toggle_flips_twice() {
            var t = toggle({ isChecked: false, disableAutoToggle: true })
            mouseClick(t.sw, 10, t.sw.height / 2)
            compare(t.log.checked, [true, false])
            compare(t.log.changes, 1)
            t.sw.isChecked = true
            verify(t.sw.checked)
            t.sw.isChecked = false
            verify(!t.sw.checked)
        }

        function test_plain_follows_page() {
            var t = toggle({ isChecked: false })
            t.sw.isChecked = true
            verify(t.sw.checked)
        }

        function test_test_emits_without_moving() {
            var t = toggle({ isChecked: false })
            t.sw.test()
            compare(t.log.changes, 1)
            verify(!t.sw.checked)
        }

        function test_disabled_colours_data() {
            return [{ tag: "on", on: true, border: "#22eba3" }, { tag: "off", on: false, border: "#313741" }]
        }
        function test_disabled_colours(data) {
            var s = toggle({ isChecked: data.on, enabled: false }).sw
            var track = findChild(s, "switchTrack")
            compare(track.color.toString(), "#555c68")
            compare(track.border.color.toString(), data.border)
            compare(findChild(s, "switchKnob").color.toString(), "#878d97")
        }

        function test_controller_without_async_write_is_plain() {
            var s = toggle({ controller: { someValue: true }, propertyAsyncHandler: "someValue", isChecked: false }).sw
            verify(!s.isAsync)
            s.isChecked = true
            verify(s.checked)
        }
    }
}
