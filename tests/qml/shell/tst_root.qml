import QtQuick
import QtTest
import BlurInterface
import morvane

Item {
    id: harness
    Component { id: rootComponent; Root {} }

    TestCase {
        name: "Root"
        when: windowShown

        function init() {
            AppController.clear()
            AppController.generalOnboardingState = 1
            LoginController.clear()
        }

        function windowNamed(root, name) {
            for (var i = 0; i < root.data.length; ++i) {
                if (root.data[i].objectName === name)
                    return root.data[i]
            }
            return null
        }

        // Started to the tray the window stays out of sight; with no tray to come back from, as
        // here, it starts on the taskbar.
        function test_started_minimised_never_shows_normally() {
            LoginController.startMinimized = true
            var root = createTemporaryObject(rootComponent, harness)
            var main = windowNamed(root, "main")
            verify(!main.tray.available)
            compare(main.visibility, Window.Minimized)
            LoginController.startMinimized = false
        }

        function test_main_shows_and_windows_carry_their_names() {
            var root = createTemporaryObject(rootComponent, harness)
            verify(windowNamed(root, "main").visible)
            verify(windowNamed(root, "hud") !== null)
        }

        function test_console_only_with_debug_banners() {
            AppController.debugBannersResult = false
            var root = createTemporaryObject(rootComponent, harness)
            compare(findChild(root, "console"), null)
            AppController.debugBannersResult = true
            root = createTemporaryObject(rootComponent, harness)
            var loader = null
            for (var i = 0; i < root.data.length; ++i) {
                if (root.data[i].item)
                    loader = root.data[i]
            }
            verify(loader && loader.item.objectName === "console")
            AppController.newLogLine("<font color='red'>[ERROR] first</font>")
            AppController.newLogLine("<font color='orange'>[WARNING] second</font>")
            var text = findChild(loader.item.contentItem, "logList")
            verify(text.getText(0, text.length).indexOf("first") < text.getText(0, text.length).indexOf("second"))
            loader.item.close()
            AppController.newLogLine("third")
            verify(!loader.item.visible, "a closed console stays closed")
            AppController.debugBannersResult = false
        }
    }
}
