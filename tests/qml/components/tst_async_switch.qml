import QtQuick
import QtTest
import morvane
import MorvaneTestControllers

TestMain {
    id: main

    Component {
        id: controllerComponent
        SlowSwitchController {}
    }

    TestCase {
        name: "AsyncSwitch"
        when: windowShown

        function init() {
            main.overlay = false
        }

        function setUp(delay, props) {
            var controller = createTemporaryObject(controllerComponent, main, { delayMs: delay })
            var p = props || {}
            p.controller = controller
            p.propertyAsyncHandler = "setting"
            var s = main.load("qrc:/qt/qml/morvane/content/components/ToggleSwitch/ToggleSwitch.qml", p)
            s.anchors.fill = undefined
            s.width = 60
            s.height = 30
            var log = { changes: [], spinner: false }
            s.change.connect(function () { log.changes.push(s.checked) })
            s.confirmationOpenedChanged.connect(main.setOverlay)
            var spinner = findChild(s, "asyncLoadIndicator")
            spinner.visibleChanged.connect(function () { if (spinner.visible) log.spinner = true })
            return { sw: s, controller: controller, spinner: spinner, log: log }
        }

        function test_quick_write_shows_no_spinner() {
            var t = setUp(50)
            verify(t.sw.isAsync)
            verify(!t.sw.checked)
            mouseClick(t.sw)
            compare(t.log.changes, [false], "change comes while the old state still shows")
            tryCompare(t.sw, "checked", true)
            wait(300)
            verify(!t.log.spinner)
            compare(t.controller.writes, 1)
        }

        function test_slow_write_shows_spinner_until_release() {
            var t = setUp(500)
            mouseClick(t.sw)
            tryCompare(t.spinner, "visible", true, 400)
            verify(!t.sw.checked)
            compare(findChild(t.sw, "switchTrack").height, 0)
            tryCompare(t.sw, "checked", true, 1000)
            tryCompare(t.spinner, "visible", false, 1000)
            compare(findChild(t.sw, "switchTrack").height, 20)
        }

        function test_disabled_shows_off() {
            var t = setUp(50)
            t.controller.setting = true
            verify(t.sw.checked)
            t.sw.enabled = false
            verify(!t.sw.checked)
        }

        function test_confirmation_data() {
            return [{ tag: "cancel writes nothing", button: "modalLeftButton", writes: 0, changes: 0, checked: false },
                    { tag: "accept writes once", button: "modalRightButton", writes: 1, changes: 1, checked: true }]
        }
        function test_confirmation(data) {
            var t = setUp(50, { confirmationMessage: "Apply the tweak?", confirmationRightButtonText: "Apply" })
            mouseClick(t.sw)
            var dialog = findChild(t.sw, "toggleConfirmation")
            tryCompare(dialog, "opened", true)
            verify(main.overlay)
            compare(dialog.width, 500)
            compare(t.log.changes.length, 0)
            keyClick(Qt.Key_Escape)
            verify(dialog.visible, "escape does not close it")
            mouseClick(findChild(dialog, data.button))
            tryCompare(dialog, "visible", false)
            tryCompare(main, "overlay", false)
            compare(t.log.changes.length, data.changes)
            wait(200)
            compare(t.controller.writes, data.writes)
            compare(t.sw.checked, data.checked)
        }

        function test_test_emits_nothing_when_async() {
            var t = setUp(50)
            t.sw.test()
            compare(t.log.changes.length, 0)
        }
    }
}
