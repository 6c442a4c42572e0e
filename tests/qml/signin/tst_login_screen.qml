import QtQuick
import QtQuick.Window
import QtTest
import morvane

SignInHarness {
    id: harness

    TestCase {
        name: "LoginScreen"
        when: windowShown

        property var screen: null

        function init() {
            LoginController.clear()
            AppController.clear()
            AppController.applicationLanguage = "en_US"
            LoginController.loginProgress = 0
            LoginController.loginStatus = ""
            harness.autoLoginEnabled = false
            harness.needsUpdate = false
            harness.isSnackBarComponentVisible = false
            screen = harness.load("qrc:/qt/qml/morvane/content/views/Login/Login.qml")
            waitForRendering(screen)
        }

        function child(name) { return findChild(screen, name) }

        function choose(language) {
            var picker = child("languageComboBox")
            picker.currentIndex = picker.indexOfValue(language)
            picker.activated(picker.currentIndex)
        }

        function test_language_change_data() {
            return [
                { tag: "new language", language: "pt_BR", written: "pt_BR", toast: true },
                { tag: "same language", language: "en_US", written: "en_US", toast: false }
            ]
        }
        function test_language_change(data) {
            harness.isSnackBarComponentVisible = true
            choose(data.language)
            compare(AppController.applicationLanguage, data.written)
            compare(harness.toasts.length, data.toast ? 1 : 0)
            if (data.toast) {
                compare(harness.toasts[0].contentString, "Language changed")
                compare(harness.toasts[0].severity, "success")
                compare(harness.toasts[0].isSnackBar, true)
                compare(harness.isSnackBarComponentVisible, false, "the shown snack bar gives way")
            }
        }

        function test_refused_language_shows_no_success() {
            // The controller keeps its language when the catalogue cannot be loaded.
            var refuse = function () { if (AppController.applicationLanguage === "ru_RU") AppController.applicationLanguage = "en_US" }
            AppController.applicationLanguageChanged.connect(refuse)
            choose("ru_RU")
            AppController.applicationLanguageChanged.disconnect(refuse)
            compare(AppController.applicationLanguage, "en_US")
            compare(harness.toasts.length, 1)
            compare(harness.toasts[0].severity, "error", "no success for a language not taken")
            compare(child("languageComboBox").currentValue, "en_US", "the picker goes back to the language in use")
        }

        // The picker draws the globe before the language, as the onboarding's does.
        function test_language_picker_shows_the_globe() {
            var picker = child("languageComboBox")
            verify(picker.showIcon)
            compare(picker.iconText, "\uf1ab")
        }

        function test_stored_language_is_selected_silently() {
            AppController.applicationLanguage = "vi_VN"
            screen = harness.load("qrc:/qt/qml/morvane/content/views/Login/Login.qml")
            compare(child("languageComboBox").currentValue, "vi_VN")
            compare(harness.toasts.length, 0)
        }

        function test_panel_follows_the_window_flags() {
            verify(child("loginFormRect").visible)
            harness.autoLoginEnabled = true
            verify(child("loadingRect").visible)
            verify(!child("loginFormRect").visible)
        }

        function test_progress_texts_data() {
            return [
                { tag: "before any report", update: false, progress: 0, status: "", percent: "0%", step: "..." },
                { tag: "update check", update: true, progress: 40, status: "Logging in", percent: "40%",
                  step: "Looking for updates... " },
                { tag: "signing in", update: false, progress: 80, status: "Loading apps", percent: "80%",
                  step: "Loading apps..." }
            ]
        }
        function test_progress_texts(data) {
            harness.autoLoginEnabled = true
            harness.needsUpdate = data.update
            LoginController.loginProgress = data.progress
            LoginController.loginStatus = data.status
            var panel = child("loadingRect")
            compare(findChild(panel, "loadingPercentage").text, data.percent)
            compare(findChild(panel, "loadingStep").text, data.step)
        }

        function test_circle_turns_only_while_shown() {
            harness.autoLoginEnabled = true
            var circle = findChild(child("loadingRect"), "loadingCircle")
            tryVerify(function () { return circle.rotation > 0 })
            harness.autoLoginEnabled = false
            var stopped = circle.rotation
            wait(50)
            compare(circle.rotation, stopped)
        }

        function test_drag_strip_moves_the_window() {
            var strip = child("loginDragStrip")
            // Without a window system to hand the move to (offscreen), the strip moves the window
            // itself, by as much as the pointer went, and stops at the release.
            var window = strip.Window.window
            var from = Qt.point(window.x, window.y)
            mousePress(strip, 300, 20)
            mouseMove(strip, 380, 40)
            mouseRelease(strip, 380, 40)
            compare([window.x - from.x, window.y - from.y], [80, 20])
            mouseMove(strip, 420, 60)
            compare([window.x - from.x, window.y - from.y], [80, 20])
            window.x = from.x
            window.y = from.y
        }
    }
}
