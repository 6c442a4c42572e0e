import QtQuick
import QtQuick.Window
import QtTest
import morvane

TestMain {
    id: harness

    TestCase {
        name: "LoadingScreen"
        when: windowShown

        function init() {
            NetworkMapController.progress = 0
            GeneralSettingsController.smartOptimization = false
            GeneralSettingsController.activateWhenStart = false
            MultiInternetController.enableMultiInternet = false
            MultiInternetController.networkInterfacesModel = []
            AppController.clear()
            LoginController.clear()
            harness.isLogged = false
            harness.isNetworkmapFinished = false
            harness.isSidebarNavbarVisible = false
            harness.pagesLoader.navigations = []
        }

        function screen(props) {
            return harness.load("qrc:/qt/qml/morvane/content/views/LoadingScreen/LoadingScreen.qml", props)
        }

        function test_progress_data() {
            return [{ tag: "start", progress: 0, label: "0%", fill: 1 / 100 },
                    { tag: "almost", progress: 99, label: "99%", fill: 1 },
                    { tag: "done", progress: 100, label: "100%", fill: 1 }]
        }
        function test_progress(data) {
            NetworkMapController.progress = data.progress
            var item = screen()
            compare(findChild(item, "percentageLabel").text, data.label)
            var bar = findChild(item, "progressBar")
            tryCompare(bar, "visualPosition", data.fill)
        }

        function test_continents_data() {
            return [{ tag: "smart off", smart: false, mask: 0, active: [1, 2, 4, 8, 16, 32] },
                    { tag: "none", smart: true, mask: 0, active: [] },
                    { tag: "north america and europe", smart: true, mask: 5, active: [1, 4] },
                    { tag: "bits above oceania", smart: true, mask: 64 | 32, active: [32] }]
        }
        function test_continents(data) {
            GeneralSettingsController.smartOptimization = data.smart
            var item = screen()
            NetworkMapController.continentDefined(data.mask)
            for (var bit = 1; bit <= 32; bit *= 2) {
                var label = findChild(item, "continent_" + bit)
                compare(label.color, Qt.color(data.active.indexOf(bit) >= 0 ? "#EBECED" : "#878D97"), "bit " + bit)
            }
        }

        function test_interfaces_data() {
            return [{ tag: "switched off", on: false, names: ["a"], shown: 0 },
                    { tag: "no active", on: true, names: [], shown: 0 },
                    { tag: "one", on: true, names: ["Ethernet"], shown: 1 },
                    { tag: "three", on: true, names: ["Ethernet", "Wi-Fi", "Phone"], shown: 3 }]
        }
        function test_interfaces(data) {
            MultiInternetController.enableMultiInternet = data.on
            MultiInternetController.networkInterfacesModel = data.names.map(function (n) { return { name: n, active: true } })
                    .concat([{ name: "inactive", active: false }])
            var item = screen()
            var loader = findChild(item, "loaderMultiInternetAdapters")
            compare(loader.active, data.shown > 0)
            if (data.shown === 0)
                return
            for (var i = 0; i < data.shown; ++i) {
                var label = findChild(loader.item, "interfaceName" + i)
                compare(label.text, data.names[i])
                compare(label.children[0].visible, i < data.shown - 1, "separator after " + i)
            }
        }

        function test_long_interface_name_is_elided() {
            MultiInternetController.enableMultiInternet = true
            MultiInternetController.networkInterfacesModel = [{ name: "A very long adapter name that goes on and on and on", active: true }]
            var label = findChild(findChild(screen(), "loaderMultiInternetAdapters").item, "interfaceName0")
            compare(label.width, 200)
            verify(label.truncated)
        }

        function test_completion_of_page_instance() {
            GeneralSettingsController.activateWhenStart = true
            var item = screen({ isLogin: true })
            NetworkMapController.networkMapCompleted(false)
            verify(harness.isLogged)
            verify(harness.isNetworkmapFinished)
            verify(harness.isSidebarNavbarVisible)
            compare(AppController.callsTo("startProxy").length, 1)
            compare(LoginController.callsTo("mainScreenShown").length, 1)
            compare(harness.pagesLoader.navigations.length, 1)
            compare(harness.pagesLoader.navigations[0].pageName, "HomePage")
            verify(!item.isLogin)
            NetworkMapController.networkMapCompleted(true)
            compare(harness.pagesLoader.navigations.length, 1, "a second completion does nothing")
        }

        function test_completion_without_activation_or_in_cover() {
            screen({ isLogin: true })
            NetworkMapController.networkMapCompleted(true)
            compare(AppController.callsTo("startProxy").length, 0)
            verify(harness.isLogged)
            harness.isLogged = false
            screen({ isLogin: false })
            NetworkMapController.networkMapCompleted(true)
            verify(!harness.isLogged)
        }

        function test_tray_reminder_only_when_minimised() {
            harness.visibility = Window.Minimized
            screen({ isLogin: true })
            NetworkMapController.networkMapCompleted(true)
            compare(harness.trayReminders, 1)
            harness.visibility = Window.Windowed
        }

        function test_input_is_blocked_and_top_strip_drags() {
            var item = screen()
            var blocker = findChild(item, "blockerMouseArea")
            verify(blocker.visible && blocker.enabled)
            var window = item.Window.window
            var from = window.x
            mousePress(item, 400, 30)
            mouseMove(item, 480, 30)
            mouseRelease(item, 480, 30)
            compare(window.x - from, 80)
            window.x = from
        }

        function test_compact_margins() {
            harness.resizeAspectRatio = 0.75
            var buttons = findChild(screen(), "actionButtons")
            compare(buttons.anchors.topMargin, 19.5)
            harness.resizeAspectRatio = 1
        }
    }
}
