import QtQuick
import QtQuick.Window
import QtTest
import morvane

Item {
    id: harness
    Component { id: hudComponent; OverlayHud {} }

    TestCase {
        name: "OverlayHud"
        when: windowShown

        function init() {
            SysMonController.clear()
            SysMonController.fps = 0
            SysMonController.overlayPing = 0
            SysMonController.gpuUsage = 0
            SysMonController.cpuUsage = 0
            SysMonController.overlayScreenX = 0
            SysMonController.overlayScreenY = 0
        }

        function pillText(hud, name) {
            return findChild(hud.contentItem, name).text
        }

        function pillsWidth(hud) {
            var sum = 61 + 4 * 8
            for (const name of ["fpsInfoRect", "pingInfoRect", "gpuInfoRect", "cpuInfoRect"]) {
                var pill = findChild(hud.contentItem, name)
                compare(pill.height, 19, name)
                sum += pill.width
            }
            return sum
        }

        function test_texts() {
            var hud = createTemporaryObject(hudComponent, harness)
            compare(pillText(hud, "fpsInfoRect"), "0 FPS")
            compare(pillText(hud, "pingInfoRect"), "—— ms")
            compare(pillText(hud, "gpuInfoRect"), "GPU 0%")
            compare(pillText(hud, "cpuInfoRect"), "CPU 0%")
            SysMonController.overlayPing = -3
            compare(pillText(hud, "pingInfoRect"), "—— ms")
            SysMonController.overlayPing = 1
            SysMonController.fps = 144
            SysMonController.gpuUsage = 100
            SysMonController.cpuUsage = 7
            compare(pillText(hud, "pingInfoRect"), "1 ms")
            compare(pillText(hud, "fpsInfoRect"), "144 FPS")
            compare(pillText(hud, "gpuInfoRect"), "GPU 100%")
            compare(pillText(hud, "cpuInfoRect"), "CPU 7%")
            compare(hud.height, 35)
        }

        // The window is as wide as its row, centred on a screen-wide span from the monitor's left
        // edge, 5 px below its top; a wider figure keeps it centred until the first drag.
        function test_width_and_place_follow_the_figures_and_the_monitor() {
            var hud = createTemporaryObject(hudComponent, harness)
            hud.show()
            SysMonController.overlayScreenX = -1921
            SysMonController.overlayScreenY = 40
            compare(hud.width, Math.trunc(pillsWidth(hud)))
            compare(hud.x, Math.trunc(-1921 + Screen.width / 2 - hud.width / 2))
            compare(hud.y, 45)
            var width = hud.width
            var x = hud.x
            SysMonController.overlayPing = 100000
            verify(hud.width > width)
            // The row lays its pills out at the next polish.
            tryVerify(() => hud.width === Math.trunc(pillsWidth(hud)))
            compare(hud.x, Math.trunc(-1921 + Screen.width / 2 - hud.width / 2))
            verify(hud.x < x)
        }

        function test_a_drag_moves_the_window_and_ends_the_centring() {
            var hud = createTemporaryObject(hudComponent, harness)
            hud.show()
            tryCompare(hud, "visible", true)
            var area = findChild(hud.contentItem, "hudDragArea")
            waitForRendering(area)
            var x = hud.x
            var y = hud.y
            mousePress(area, 10, 10)
            verify(area.pressed)
            mouseMove(area, 30, 15, -1, Qt.LeftButton)
            mouseRelease(area, 30, 15)
            compare(hud.x, x + 20)
            compare(hud.y, y + 5)
            SysMonController.overlayScreenX = 500
            SysMonController.overlayScreenY = 300
            SysMonController.fps = 12345
            compare(hud.x, x + 20)
            compare(hud.y, y + 5)
        }

        function test_one_start_per_show_and_one_stop_per_hide() {
            var hud = createTemporaryObject(hudComponent, harness)
            verify(!hud.visible)
            // The window reports its visibility once the platform has shown it.
            SysMonController.showOverlay()
            verify(hud.visible)
            tryVerify(() => SysMonController.callsTo("start").length === 1)
            SysMonController.showOverlay()
            wait(50)
            compare(SysMonController.callsTo("start").length, 1)
            compare(SysMonController.callsTo("stop").length, 0)
            SysMonController.hideOverlay()
            SysMonController.hideOverlay()
            verify(!hud.visible)
            tryVerify(() => SysMonController.callsTo("stop").length === 1)
            wait(50)
            compare(SysMonController.callsTo("start").length, 1)
            compare(SysMonController.callsTo("stop").length, 1)
        }
    }
}
