import QtQuick
import QtTest
import morvane

TestMain {
    id: main

    TestCase {
        name: "TextField"
        when: windowShown

        function field(props) {
            var p = props || {}
            p.labelText = p.labelText || "Website"
            var f = main.load("qrc:/qt/qml/morvane/content/components/MorvaneTextField/MorvaneTextField.qml", p)
            f.anchors.fill = undefined
            f.width = 300
            f.height = 48
            var results = []
            f.validationChanged.connect(function (v) { results.push(v) })
            return { f: f, results: results }
        }

        function test_validation_data() {
            var url = /^https?:\/\/\S+$/
            return [{ tag: "required, spaces", props: { required: true }, text: "   ", valid: false, error: true },
                    { tag: "required, text", props: { required: true }, text: " a ", valid: true, error: false },
                    { tag: "free, empty", props: {}, text: "", valid: true, error: false },
                    { tag: "pattern fails empty even when optional", props: { validatorRegex: url }, text: "", valid: false, error: true },
                    { tag: "pattern passes trimmed", props: { validatorRegex: url, required: true }, text: "  https://a.test ", valid: true, error: false },
                    { tag: "pattern accepting empty", props: { validatorRegex: /^\S*$/, required: true }, text: "", valid: true, error: false }]
        }
        function test_validation(data) {
            var t = field(data.props)
            t.f.text = data.text
            t.f.validateNow()
            compare(t.f.valid, data.valid)
            compare(t.f.error, data.error)
            compare(t.results[t.results.length - 1], data.valid)
            compare(findChild(t.f, "textFieldError").visible, data.error)
        }

        function test_quick_keystrokes_validate_once() {
            var t = field({ required: true, debounceMs: 400 })
            t.f.forceActiveFocus()
            for (var i = 0; i < 5; ++i) {
                keyClick(Qt.Key_A)
                wait(50)
            }
            compare(t.results.length, 0)
            tryVerify(function () { return t.results.length === 1 }, 1000)
            wait(500)
            compare(t.results, [true])
        }

        function test_validate_now_keeps_pending_debounce() {
            var t = field({ debounceMs: 100 })
            t.f.text = "x"
            t.f.validateNow()
            compare(t.results.length, 1)
            tryVerify(function () { return t.results.length === 2 })
        }

        function test_error_wins_over_focus() {
            var t = field({ required: true })
            t.f.validateNow()
            t.f.forceActiveFocus()
            var bg = findChild(t.f, "textFieldBackground")
            compare(bg.border.color.toString(), "#eb8322")
            compare(bg.border.width, 1)
            mouseMove(t.f, 10, 10)
            compare(bg.color.toString(), "#191d24")
        }

        function test_caption_floats_with_text_after_focus_leaves() {
            var t = field({})
            t.f.forceActiveFocus()
            t.f.text = "abc"
            t.f.focus = false
            var caption = findChild(t.f, "textFieldCaption")
            tryCompare(caption.anchors, "topMargin", 6)
            tryCompare(caption.font, "pixelSize", 10)
            tryCompare(caption, "color", "#555c68")
            compare(t.f.topPadding, 16)
        }

        function test_disabled_look() {
            var t = field({ enabled: false, required: true })
            t.f.validateNow()
            var bg = findChild(t.f, "textFieldBackground")
            compare(bg.color.toString(), "#313741")
            compare(bg.border.color.toString(), "#eb8322")
            compare(t.f.color.toString(), "#6b7280")
            tryCompare(findChild(t.f, "textFieldCaption"), "color", "#111317")
        }
    }
}
