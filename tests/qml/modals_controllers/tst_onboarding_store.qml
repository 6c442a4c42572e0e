import QtQuick
import QtQuick.Controls
import QtTest
import morvane

// The onboarding over the real application controller: what ends up in storage.db and
// what the browser is asked to open.
TestMain {
    id: main

    websiteUrl: "https://morvane.test"
    isSnackBarComponentVisible: false

    Loader {
        id: modalGeneralOnboarding
        anchors.fill: parent
        active: false
        sourceComponent: ModalGeneralOnboarding {}
    }

    TestCase {
        name: "OnboardingStore"
        when: windowShown

        readonly property var tiles: ["lowFPSButton", "optimizeServerRoutesButton", "slowPerformanceButton",
                                      "highPingButton", "lowestLatencyButton", "unstableConnectionButton"]

        function init() {
            AppController.applicationLanguage = "en_US"
            AppController.generalOnboardingState = 0
            AppController.generalOnboardingCreateAccountClicked = false
            AppController.generalOnboardingSurvey = ""
            main.toasts = []
            modalGeneralOnboarding.active = true
            tryVerify(function () { return modalGeneralOnboarding.item !== null })
            waitForRendering(modalGeneralOnboarding.item)
        }
        function cleanup() {
            modalGeneralOnboarding.active = false
            AppController.applicationLanguage = "en_US"
        }

        function item(name) { return findChild(modalGeneralOnboarding.item, name) }
        function stored(table, name) { return ControllersProbe.stored(table, name) }
        function toThirdPage() {
            mouseClick(item("nextPageButton"))
            mouseClick(item("nextPageButton"))
            waitForItemPolished(item("createAccountButton").parent)
        }

        function test_login_stores_the_survey_data() {
            return [
                { tag: "none", chosen: [],
                  json: '{"lowFPS":false,"optimizeServerRoutes":false,"slowPerformance":false,"highPing":false,"lowestLatency":false,"unstableConnection":false}' },
                { tag: "first and last", chosen: [5, 0],
                  json: '{"lowFPS":true,"optimizeServerRoutes":false,"slowPerformance":false,"highPing":false,"lowestLatency":false,"unstableConnection":true}' },
                { tag: "all, one twice", chosen: [0, 1, 2, 3, 4, 5, 2, 2],
                  json: '{"lowFPS":true,"optimizeServerRoutes":true,"slowPerformance":true,"highPing":true,"lowestLatency":true,"unstableConnection":true}' },
            ]
        }
        function test_login_stores_the_survey(data) {
            var before = ControllersProbe.browserRequests().length
            toThirdPage()
            for (var i = 0; i < data.chosen.length; ++i)
                mouseClick(item(tiles[data.chosen[i]]))
            mouseClick(item("nextPageButton"))
            compare(stored("state__text", "general_onboarding_survey"), data.json)
            compare(Number(stored("state__integer", "general_onboarding_state")), 1)
            compare(Number(stored("state__integer", "general_onboarding_create_account_clicked")), 0)
            verify(!modalGeneralOnboarding.active)
            compare(ControllersProbe.browserRequests().length, before, "Login opens no page")
        }

        function test_create_account_records_the_registration_page() {
            toThirdPage()
            mouseClick(item("highPingButton"))
            mouseClick(item("createAccountButton"))
            compare(Number(stored("state__integer", "general_onboarding_create_account_clicked")), 1)
            compare(Number(stored("state__integer", "general_onboarding_state")), 0)
            compare(JSON.parse(stored("state__text", "general_onboarding_survey")).highPing, true)
            var opened = ControllersProbe.browserRequests()
            var url = new URL(opened[opened.length - 1])
            compare(url.origin, "https://morvane.test")
            compare(url.pathname, "/register")
            compare(url.search, "?utm_source=Software_V5&utm_medium=Login&utm_campaign=onboarding_register"
                                + "&utm_content=alwayson")
            verify(!modalGeneralOnboarding.active)
        }

        function test_language_pick_is_stored_and_announced() {
            var combo = item("languageComboBox")
            combo.currentIndex = combo.indexOfValue("pt_BR")
            combo.activated(combo.currentIndex)
            compare(AppController.applicationLanguage, "pt_BR")
            compare(stored("user_text", "language"), "pt_BR")
            compare(main.toasts.length, 1)
            compare(main.toasts[0].severity, "success")
            compare(combo.currentValue, "pt_BR")

            // Picking the language in use again is no change and says nothing.
            main.toasts = []
            combo.activated(combo.currentIndex)
            compare(main.toasts.length, 0)
        }
    }
}
