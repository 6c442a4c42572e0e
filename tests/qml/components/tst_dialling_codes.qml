import QtQuick
import QtTest
import morvane

TestMain {
    id: main

    TestCase {
        name: "DiallingCodes"
        when: windowShown

        function init() { main.resizeAspectRatio = 1 }

        function picker() {
            var p = main.load("qrc:/qt/qml/morvane/content/components/ComboBoxDDI/ComboBoxDDI.qml")
            p.anchors.fill = undefined
            p.width = 102
            p.height = 48
            return p
        }

        // Every entry's flag is there, rendered from flag-icons.
        function test_every_code_has_its_flag() {
            var p = picker()
            compare(p.model.count, 243)
            var missing = []
            for (var i = 0; i < p.model.count; ++i) {
                var code = p.model.get(i).countryCode
                var image = createTemporaryQmlObject("import QtQuick; Image { asynchronous: false }", main)
                image.source = p.flagOf(code)
                if (image.status !== Image.Ready || image.implicitWidth !== 14)
                    missing.push(code)
                image.destroy()
            }
            compare(missing, [])
        }

        function test_text_order() {
            var p = picker()
            var previous = ""
            for (var i = 0; i < p.model.count; ++i) {
                var e = p.model.get(i)
                var key = e.dialCode + " " + e.countryCode
                verify(previous === "" || previous < key, previous + " before " + key)
                previous = key
            }
        }

        function test_starts_at_canada() {
            var p = picker()
            compare(p.currentText, "+1")
            verify(findChild(p, "selectedFlag").source.toString().endsWith("/flags/CA.png"))
            compare(findChild(p, "selectedCode").text, "+1")
        }

        function choose(p, countryCode) {
            mouseClick(p)
            var list = findChild(p.popup.contentItem, "dialList") || p.popup.contentItem
            var index = p.indexOfValue(countryCode)
            list.positionViewAtIndex(index, ListView.Beginning)
            var row = null
            tryVerify(function () { row = list.itemAtIndex(index); return row !== null })
            mouseClick(row)
            tryCompare(p.popup, "visible", false)
        }

        function test_choosing_data() {
            return [{ tag: "US keeps +1", code: "US", text: "+1" },
                    { tag: "JE gives +44", code: "JE", text: "+44" },
                    { tag: "ZA", code: "ZA", text: "+27" }]
        }
        function test_choosing(data) {
            var p = picker()
            choose(p, data.code)
            compare(p.currentText, data.text)
            verify(findChild(p, "selectedFlag").source.toString().endsWith("/flags/" + data.code + ".png"))
            compare(p.popup.contentItem.count, 0)
        }

        function test_popup_rows_at_scale_data() {
            return [{ tag: "full", scale: 1, row: 48 }, { tag: "compact", scale: 0.75, row: 36 }]
        }
        function test_popup_rows_at_scale(data) {
            main.resizeAspectRatio = data.scale
            var p = picker()
            mouseClick(p)
            tryCompare(p.popup, "opened", true)
            compare(p.popup.height, 240)
            var list = p.popup.contentItem
            tryVerify(function () { return list.itemAtIndex(0) !== null })
            compare(list.itemAtIndex(0).height, data.row)
        }
    }
}
