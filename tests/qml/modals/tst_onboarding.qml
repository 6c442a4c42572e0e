import QtQuick
import QtQuick.Window
import QtQuick.Controls
import QtTest
import morvane

TestMain {
    id: main

    websiteUrl: "https://morvane.test"
    isSnackBarComponentVisible: false

    // The window's loader, under the id the onboarding switches off when it ends.
    Loader {
        id: modalGeneralOnboarding
        anchors.fill: parent
        active: false
        sourceComponent: ModalGeneralOnboarding {}
    }

    TestCase {
        name: "Onboarding"
        when: windowShown

        readonly property var tiles: ["lowFPSButton", "optimizeServerRoutesButton", "slowPerformanceButton",
                                      "highPingButton", "lowestLatencyButton", "unstableConnectionButton"]

        function init() {
            main.resizeAspectRatio = 1
            main.toasts = []
            AppController.unloadableLanguages = []
            AppController.applicationLanguage = "en_US"
            AppController.generalOnboardingState = 0
            AppController.generalOnboardingCreateAccountClicked = false
            AppController.generalOnboardingSurvey = ""
            AppController.clear()
            modalGeneralOnboarding.active = true
            tryVerify(function () { return modalGeneralOnboarding.item !== null })
            waitForRendering(modalGeneralOnboarding.item)
        }
        function cleanup() { modalGeneralOnboarding.active = false }

        function item(name) { return findChild(modalGeneralOnboarding.item, name) }
        function stack() { return item("onboardingStackLayout") }
        function toThirdPage() {
            mouseClick(item("nextPageButton"))
            mouseClick(item("nextPageButton"))
            compare(stack().currentIndex, 2)
            waitForItemPolished(item("createAccountButton").parent)
        }

        function test_pages_and_buttons() {
            compare(stack().currentIndex, 0)
            compare(item("nextPageButtonText").text, "Next")
            verify(!item("createAccountButton").visible)
            mouseClick(item("nextPageButton"))
            compare(stack().currentIndex, 1)
            mouseClick(item("nextPageButton"))
            compare(stack().currentIndex, 2)
            compare(item("nextPageButtonText").text, "Login")
            compare(item("nextPageButtonIcon").text, "\uf090")
            verify(item("createAccountButton").visible)
            mouseClick(item("pageMark0"))
            compare(stack().currentIndex, 0)
            verify(!item("createAccountButton").visible)
            compare(item("nextPageButtonIcon").text, "\uf061")
            verify(modalGeneralOnboarding.active, "turning pages never ends the onboarding")
        }

        function test_login_stores_survey_and_state_data() {
            return [
                { tag: "none chosen", chosen: [],
                  json: '{"lowFPS":false,"optimizeServerRoutes":false,"slowPerformance":false,"highPing":false,"lowestLatency":false,"unstableConnection":false}' },
                { tag: "all chosen, any order", chosen: [5, 0, 3, 1, 4, 2],
                  json: '{"lowFPS":true,"optimizeServerRoutes":true,"slowPerformance":true,"highPing":true,"lowestLatency":true,"unstableConnection":true}' },
                { tag: "chosen twice counts as not chosen", chosen: [1, 4, 1],
                  json: '{"lowFPS":false,"optimizeServerRoutes":false,"slowPerformance":false,"highPing":false,"lowestLatency":true,"unstableConnection":false}' },
            ]
        }
        function test_login_stores_survey_and_state(data) {
            toThirdPage()
            for (var i = 0; i < data.chosen.length; ++i)
                mouseClick(item(tiles[data.chosen[i]]))
            mouseClick(item("nextPageButton"))
            compare(AppController.generalOnboardingSurvey, data.json)
            compare(AppController.generalOnboardingState, 1)
            verify(!AppController.generalOnboardingCreateAccountClicked)
            verify(!modalGeneralOnboarding.active)
            compare(AppController.callsTo("openUrl").length, 0)
        }

        function test_choices_survive_paging() {
            toThirdPage()
            mouseClick(item("highPingButton"))
            mouseClick(item("pageMark0"))
            mouseClick(item("pageMark2"))
            verify(item("highPingButton").checked)
            mouseClick(item("nextPageButton"))
            verify(JSON.parse(AppController.generalOnboardingSurvey).highPing)
        }

        function test_create_account() {
            toThirdPage()
            mouseClick(item("lowFPSButton"))
            mouseClick(item("createAccountButton"))
            verify(JSON.parse(AppController.generalOnboardingSurvey).lowFPS)
            verify(AppController.generalOnboardingCreateAccountClicked)
            compare(AppController.generalOnboardingState, 0)
            var opened = AppController.callsTo("openUrl")
            compare(opened.length, 1)
            compare(opened[0][1], "https://morvane.test/register?utm_source=Software_V5&utm_medium=Login"
                                  + "&utm_campaign=onboarding_register&utm_content=alwayson")
            verify(!modalGeneralOnboarding.active)
        }

        function pick(acronym) {
            var combo = item("languageComboBox")
            combo.currentIndex = combo.indexOfValue(acronym)
            combo.activated(combo.currentIndex)
        }

        function test_language_choice_data() {
            return [
                { tag: "same language", pick: "en_US", language: "en_US", toasts: [] },
                { tag: "russian", pick: "ru_RU", language: "ru_RU", toasts: [["Language changed", "success"]],
                  gameplay: false, optimized: 70, nextLevel: true },
                { tag: "chinese", pick: "zh_TW", language: "zh_TW", toasts: [["Language changed", "success"]],
                  gameplay: false, optimized: 120, nextLevel: false },
                { tag: "catalogue fails", pick: "vi_VN", refuse: true, language: "en_US",
                  toasts: [["The language could not be changed", "error"]], gameplay: true, optimized: 120, nextLevel: true },
            ]
        }
        function test_language_choice(data) {
            if (data.refuse)
                AppController.unloadableLanguages = [data.pick]
            pick(data.pick)
            compare(AppController.applicationLanguage, data.language)
            compare(main.toasts.map(function (t) { return [t.contentString, t.severity] }), data.toasts)
            main.toasts.forEach(function (t) { compare(t.isSnackBar, true); compare(t.autohideTimeoutSec, 4) })
            var combo = item("languageComboBox")
            compare(combo.currentValue, data.language)
            if (data.gameplay !== undefined) {
                compare(item("titleGameplay").visible, data.gameplay)
                compare(item("titleOptimized").font.pixelSize, data.optimized)
                mouseClick(item("pageMark1"))
                compare(item("titleNextLevel").visible, data.nextLevel)
            }
            // After a refusal the picker follows the controller again.
            if (data.refuse) {
                AppController.unloadableLanguages = []
                AppController.applicationLanguage = "es_ES"
                compare(combo.currentValue, "es_ES")
                compare(main.toasts.length, 1)
            }
        }

        function test_language_set_elsewhere_moves_the_picker_silently() {
            AppController.applicationLanguage = "pt_BR"
            compare(item("languageComboBox").currentValue, "pt_BR")
            compare(main.toasts.length, 0)
        }

        function test_drag_strip_moves_the_window() {
            var strip = item("onboardingDragStrip")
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

        function test_sizes_follow_the_scale_data() {
            return [
                { tag: "full", scale: 1, grid: [1024, 176], gap: 32, font: 36, tile: [8, 16] },
                { tag: "compact", scale: 0.75, grid: [768, 132], gap: 24, font: 27, tile: [6, 12] },
            ]
        }
        function test_sizes_follow_the_scale(data) {
            main.resizeAspectRatio = data.scale
            var grid = item("surveyGrid")
            compare([grid.width, grid.height], data.grid)
            compare(grid.rowSpacing, data.gap)
            compare(item("surveyQuestion").font.pixelSize, data.font)
            var tile = item("lowFPSButton")
            compare([findChild(tile, "pickupBackground").radius, findChild(tile, "pickupLabel").font.pixelSize], data.tile)
            compare([item("languageComboBox").width, item("languageComboBox").height], [213, 48])
        }

        function test_tile_looks() {
            toThirdPage()
            var tile = item("highPingButton")
            var bg = findChild(tile, "pickupBackground"), label = findChild(tile, "pickupLabel")
            mouseMove(main, 5, 400)
            compare([bg.color.toString(), bg.border.color.toString(), label.color.toString()], ["#111317", "#242933", "#ebeced"])
            mouseClick(tile)
            verify(tile.checked)
            mouseMove(main, 5, 400)
            compare([bg.color.toString(), bg.border.color.toString(), label.color.toString()], ["#111317", "#ec4046", "#ec4046"])
            mouseMove(tile)
            verify(Qt.colorEqual(bg.color, Qt.rgba(236 / 255, 64 / 255, 70 / 255, 0.1)))
        }
    }
}
