import QtQuick
import QtTest
import morvane

TestMain {
    id: main

    TestCase {
        name: "CheckBox"
        when: windowShown

        function init() { main.resizeAspectRatio = 1 }

        function box(props) {
            var b = main.load("qrc:/qt/qml/morvane/content/components/CheckBoxComponent/CheckBoxComponent.qml", props)
            b.anchors.fill = undefined
            var events = []
            b.change.connect(function () { events.push("change") })
            b.clickedImpl.connect(function (value) { events.push("clicked " + value) })
            return { box: b, events: events }
        }

        function test_clicks_data() {
            return [{ tag: "auto toggle", autoToggle: true,
                      events: ["change", "clicked true", "change", "clicked false"], checked: false },
                    { tag: "page decides", autoToggle: false, events: ["clicked true", "clicked true"], checked: false }]
        }
        function test_clicks(data) {
            var t = box({ autoToggle: data.autoToggle })
            var area = findChild(t.box, "checkBoxArea")
            mouseClick(area)
            mouseClick(area)
            compare(t.events, data.events)
            compare(t.box.checked, data.checked)
        }

        function test_page_setting_checked_is_no_click() {
            var t = box({})
            t.box.checked = true
            compare(t.events, ["change"])
        }

        function test_look_data() {
            return [{ tag: "unchecked", checked: false, section: false, fill: "#00000000", border: "#555c68", mark: false },
                    { tag: "checked", checked: true, section: false, fill: "#4eefb5", border: "#000000", mark: true, glyph: "\uf00c" },
                    { tag: "section", checked: true, section: true, fill: "#4eefb5", border: "#000000", mark: true, glyph: "\uf068" }]
        }
        function test_look(data) {
            var b = box({ checked: data.checked, sectionType: data.section }).box
            var indicator = findChild(b, "checkBoxIndicator")
            compare(indicator.color.toString(), data.fill)
            compare(indicator.border.color.toString(), data.border)
            compare(b.indicatorText.visible, data.mark)
            if (data.mark)
                compare(b.indicatorText.text, data.glyph)
        }

        function test_size_and_scale() {
            main.resizeAspectRatio = 0.75
            var b = box({ rectWidth: 24, rectHeight: 24 }).box
            compare(b.implicitWidth, 24)
            compare(b.implicitHeight, 24)
            compare(b.indicatorText.font.pixelSize, 11)
        }
    }
}
