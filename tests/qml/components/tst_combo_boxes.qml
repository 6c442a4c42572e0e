import QtQuick
import QtTest
import morvane

TestMain {
    id: main

    readonly property var options: [{ id: "a", label: "Alpha" }, { id: "b", label: "Beta" },
                                     { id: "b", label: "Beta again" }, { id: "", label: "Nothing" }]

    TestCase {
        name: "ComboBoxes"
        when: windowShown

        function init() { main.resizeAspectRatio = 1 }

        function combo(type, props) {
            var p = props || {}
            if (p.model === undefined) p.model = main.options
            if (p.textRole === undefined) p.textRole = "label"
            if (p.valueRole === undefined) p.valueRole = "id"
            var c = main.load("qrc:/qt/qml/morvane/content/components/" + type + "/" + type + ".qml", p)
            c.anchors.fill = undefined
            c.width = 300
            c.height = 44
            return c
        }

        // Apply an identifier after completion: each variant's answer.
        function test_apply_data() {
            return [{ tag: "main: match", type: "Morvane_ComboBox", start: 0, id: "a", index: 0 },
                    { tag: "main: duplicate takes the first", type: "Morvane_ComboBox", start: 0, id: "b", index: 1 },
                    { tag: "main: no match", type: "Morvane_ComboBox", start: 0, id: "zz", index: -1 },
                    { tag: "main: empty leaves the row", type: "Morvane_ComboBox", start: 1, id: "", index: 1 },
                    { tag: "plain: duplicate takes the first", type: "ComboBoxComponent", start: 0, id: "b", index: 1 },
                    { tag: "plain: no match", type: "ComboBoxComponent", start: 0, id: "zz", index: -1 },
                    { tag: "plain: empty is looked up", type: "ComboBoxComponent", start: 1, id: "", index: 3 },
                    { tag: "filter: duplicate takes the first", type: "ComboBoxFilterServers", start: 0, id: "b", index: 1 },
                    { tag: "filter: no match", type: "ComboBoxFilterServers", start: 0, id: "zz", index: -1 },
                    { tag: "filter: empty is looked up", type: "ComboBoxFilterServers", start: 1, id: "", index: 3 }]
        }
        function test_apply(data) {
            var c = combo(data.type, { selectedId: "x" })
            c.currentIndex = data.start
            c.selectedId = "q"   // so the next assignment is a change
            c.currentIndex = data.start
            c.selectedId = data.id
            compare(c.currentIndex, data.index)
        }

        function test_empty_value_role_is_inert_data() {
            return [{ tag: "main", type: "Morvane_ComboBox" }, { tag: "plain", type: "ComboBoxComponent" },
                    { tag: "filter", type: "ComboBoxFilterServers" }]
        }
        function test_empty_value_role_is_inert(data) {
            var c = combo(data.type, { valueRole: "", selectedId: "b" })
            compare(c.currentIndex, 0)
            c.currentIndex = 2
            c.activated(2)
            compare(c.selectedId, "b")
            compare(c.currentIndex, 2)
        }

        function pick(c, index) {
            mouseClick(c)
            var list = findChild(c.popup.contentItem, "comboList") || c.popup.contentItem
            tryVerify(function () { return list.count > index && list.itemAtIndex(index) !== null })
            var row = list.itemAtIndex(index)
            mouseClick(row)
            tryCompare(c.popup, "visible", false)
        }

        function test_pick_writes_identifier_data() {
            return [{ tag: "main", type: "Morvane_ComboBox" }, { tag: "plain", type: "ComboBoxComponent" },
                    { tag: "filter", type: "ComboBoxFilterServers" }]
        }
        function test_pick_writes_identifier(data) {
            var c = combo(data.type, { selectedId: "a" })
            var changes = 0
            c.selectedIdChanged.connect(function () { changes++ })
            pick(c, 2)
            compare(c.selectedId, "b")
            compare(changes, 1)
            // The value is applied again: the first row holding it becomes current.
            compare(c.currentIndex, 1)
            pick(c, 1)
            compare(changes, 1)
        }

        function test_no_delegates_while_closed_data() {
            return [{ tag: "main", type: "Morvane_ComboBox" }, { tag: "plain", type: "ComboBoxComponent" },
                    { tag: "filter", type: "ComboBoxFilterServers" }]
        }
        function test_no_delegates_while_closed(data) {
            var c = combo(data.type, { selectedId: "a" })
            compare(c.popup.contentItem.count, 0)
            mouseClick(c)
            tryVerify(function () { return c.popup.contentItem.count === 4 })
            keyClick(Qt.Key_Escape)
            tryCompare(c.popup, "visible", false)
            compare(c.popup.contentItem.count, 0)
        }

        function test_replaced_model_is_not_reapplied() {
            var c = combo("Morvane_ComboBox", { selectedId: "b" })
            compare(c.currentIndex, 1)
            c.model = [{ id: "b", label: "B" }, { id: "c", label: "C" }]
            compare(c.selectedId, "b")
        }

        function test_main_button_text_data() {
            return [{ tag: "display text", showValue: false, id: "a", text: "Alpha" },
                    { tag: "value in button", showValue: true, id: "a", text: "a" },
                    { tag: "no match", showValue: true, id: "zz", text: "" }]
        }
        function test_main_button_text(data) {
            var c = combo("Morvane_ComboBox", { selectedId: data.id, showValueInButton: data.showValue })
            compare(findChild(c, "comboButtonText").text, data.text)
        }

        // A box of fixed width (the settings' 111 px accuracy box) with a long word: the button's
        // text stops short of the chevron, cut with its whole text in a tooltip, and the list's row
        // shows the word whole.
        function test_fixed_width_keeps_the_text_clear_of_the_chevron() {
            var c = combo("Morvane_ComboBox", { selectedId: "h",
                                                 model: [{ id: "m", label: "Средняя" }, { id: "h", label: "Высокая" }] })
            c.width = 111
            var text = findChild(c, "comboButtonText")
            var chevron = findChild(c, "comboChevron")
            compare(text.text, "Высокая")
            verify(text.mapToItem(c, text.width, 0).x <= chevron.x, "text ends at " + text.mapToItem(c, text.width, 0).x
                   + ", the chevron starts at " + chevron.x)
            mouseMove(c, 20, c.height / 2)
            tryCompare(findChild(c, "comboButtonToolTip"), "visible", text.truncated)
            mouseClick(c)
            var list = c.popup.contentItem
            tryVerify(function () { return list.itemAtIndex(1) !== null })
            verify(!findChild(list.itemAtIndex(1), "comboRowText").truncated)
            c.popup.close()
        }

        function test_filter_marks_current_and_fills_highlighted() {
            var c = combo("ComboBoxFilterServers", { selectedId: "a" })
            mouseClick(c)
            var list = c.popup.contentItem
            tryVerify(function () { return list.itemAtIndex(1) !== null })
            keyClick(Qt.Key_Down)
            tryCompare(c, "highlightedIndex", 1)
            compare(list.itemAtIndex(1).background.color.toString(), "#242933")
            compare(findChild(list.itemAtIndex(0), "comboCheckmark").visible, true)
            compare(findChild(list.itemAtIndex(1), "comboCheckmark").visible, false)
            compare(c.popup.y, c.height + 8)
        }

        function test_plain_scales_and_caption() {
            main.resizeAspectRatio = 0.75
            var c = combo("ComboBoxComponent", { selectedId: "a", topText: "Method" })
            compare(findChild(c, "comboButtonText").font.pixelSize, 12)
            compare(findChild(c, "comboChevron").font.pixelSize, 15)
            verify(findChild(c, "comboCaption").visible)
            compare(findChild(c, "comboButtonText").y, 20)
        }
    }
}
