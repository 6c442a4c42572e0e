import QtQuick
import QtTest
import morvane
import "HomeCase.js" as HomeCase

TestMain {
    id: main

    readonly property string url: "qrc:/qt/qml/morvane/content/views/HomePage/BannerCarousel.qml"

    function entry(slug, metadata, labels, action) {
        var locales = {}
        for (var locale in labels)
            locales[locale] = { primary_action_text: labels[locale], body_image_url: "" }
        var e = { slug: slug, id: 1, available_locales: locales, default_locale: { primary_action_text: "Default",
                  body_image_url: "" }, primary_button_action: action || { type: "no_action" } }
        if (metadata !== undefined)
            e.metadata = metadata
        return e
    }

    TestCase {
        name: "BannerCarousel"
        when: windowShown

        function init() {
            AppController.remoteBannersJson = "[]"
            AppController.applicationLanguage = "en_US"
            AppController.clear()
            ProfileController.country = "DE"
            ProfileController.affiliateId = "0"
            OnBoardingController.isOnboardingCompleted = false
            main.bannerCarouselVisible = true
        }
        function cleanup() { HomeCase.end(main) }

        function carousel() {
            var c = main.load(main.url)
            c.width = 900
            c.height = 300
            // The footer's row lays its arrows out at the next polish; clicks wait for it.
            waitForRendering(c)
            return c
        }
        function slugs(c) {
            var result = []
            for (var i = 0; i < c.swipeView.count; ++i)
                result.push(c.swipeView.itemAt(i).slug)
            return result
        }

        function test_documents_and_built_in_fallback_data() {
            return [
                { tag: "empty array, onboarding open, Brazil", json: "[]", done: false, country: "BR",
                  expect: ["getting_started", "tournament_champs_fortnite_morvane", "member-get-member"] },
                { tag: "empty array, onboarding done, Germany", json: "[]", done: true, country: "DE",
                  expect: ["member-get-member"] },
                { tag: "object", json: "{}", done: true, country: "DE", expect: ["member-get-member"] },
                { tag: "null", json: "null", done: true, country: "DE", expect: ["member-get-member"] },
                { tag: "not JSON", json: "[{", done: true, country: "DE", expect: ["member-get-member"] },
                { tag: "document replaces the built-in list",
                  json: JSON.stringify([main.entry("a", undefined, { en_US: "A" }), main.entry("b", null, { en_US: "B" })]),
                  done: false, country: "BR", expect: ["a", "b"] },
                { tag: "document whose entries all fail stays empty",
                  json: JSON.stringify([main.entry("a", { country: ["BR"] }, { en_US: "A" })]),
                  done: false, country: "DE", expect: [] }
            ]
        }
        function test_documents_and_built_in_fallback(data) {
            AppController.remoteBannersJson = data.json
            OnBoardingController.isOnboardingCompleted = data.done
            ProfileController.country = data.country
            var c = carousel()
            compare(slugs(c), data.expect)
            compare(c.isDataEmpty, data.expect.length === 0 ? 1 : 0)
            compare(main.bannerCarouselVisible, data.expect.length > 0)
        }

        function test_conditions_data() {
            return [
                { tag: "affiliate wanted, none", metadata: { affiliate: true }, affiliate: "0", shown: false },
                { tag: "affiliate wanted, one", metadata: { affiliate: true }, affiliate: "77", shown: true },
                { tag: "no affiliate wanted, one", metadata: { affiliate: false }, affiliate: "77", shown: false },
                { tag: "affiliate as text ignored", metadata: { affiliate: "yes" }, affiliate: "0", shown: true },
                { tag: "country listed", metadata: { country: ["DE", "AT"] }, country: "DE", shown: true },
                { tag: "country not listed", metadata: { country: ["BR"] }, country: "DE", shown: false },
                { tag: "no country on the account", metadata: { country: ["BR"] }, country: "", shown: false },
                { tag: "country as text ignored", metadata: { country: "BR" }, country: "DE", shown: true },
                { tag: "onboarding done wanted", metadata: { onboarding_done: true }, done: false, shown: false },
                { tag: "onboarding open wanted", metadata: { onboarding_done: false }, done: false, shown: true }
            ]
        }
        function test_conditions(data) {
            ProfileController.affiliateId = data.affiliate || "0"
            ProfileController.country = data.country !== undefined ? data.country : "DE"
            OnBoardingController.isOnboardingCompleted = !!data.done
            AppController.remoteBannersJson = JSON.stringify([main.entry("x", data.metadata, { en_US: "X" }),
                                                              main.entry("always", undefined, { en_US: "Y" })])
            var c = carousel()
            compare(slugs(c), data.shown ? ["x", "always"] : ["always"])
        }

        function test_locale_choice_data() {
            return [
                { tag: "interface language offered", language: "pt_BR", labels: { en_US: "A", pt_BR: "B" }, expect: "B" },
                { tag: "English as the fallback", language: "vi_VN", labels: { pt_BR: "B", en_US: "A" }, expect: "A" },
                { tag: "first name in order otherwise", language: "vi_VN", labels: { pt_BR: "B", es_ES: "C" }, expect: "C" },
                { tag: "no variants: the default", language: "en_US", labels: {}, expect: "Default" }
            ]
        }
        function test_locale_choice(data) {
            AppController.applicationLanguage = data.language
            AppController.remoteBannersJson = JSON.stringify([main.entry("x", undefined, data.labels)])
            var c = carousel()
            compare(findChild(c, "bannerButtonText").text, data.expect)
        }

        function test_built_in_label_follows_language() {
            OnBoardingController.isOnboardingCompleted = true
            var c = carousel()
            compare(findChild(c, "bannerButtonText").text, "View rewards")
            AppController.applicationLanguage = "ru_RU"
            compare(findChild(c, "bannerButtonText").text, "Посмотреть награды")
        }

        function test_arrows_counter_and_timer() {
            ProfileController.country = "BR"
            var c = carousel()
            var previous = findChild(c, "bannerPrevious")
            var next = findChild(c, "bannerNext")
            var counter = findChild(c, "bannerCounter")
            compare(counter.text, "1 of 3")
            compare(previous.active, false)
            compare(next.active, true)
            verify(c.autoSwipeTimer.running)
            mouseClick(previous)
            compare(c.swipeView.currentIndex, 0)
            mouseClick(next)
            mouseClick(next)
            compare(counter.text, "3 of 3")
            compare(next.active, false)
            mouseClick(next)
            compare(c.swipeView.currentIndex, 2, "the arrows do not wrap")
            c.autoSwipeTimer.triggered()
            compare(c.swipeView.currentIndex, 0, "the timer wraps")
            compare(c.autoSwipeTimer.interval, 5000)
        }

        function test_single_banner_has_no_arrows_or_timer() {
            OnBoardingController.isOnboardingCompleted = true
            var c = carousel()
            verify(!findChild(c, "bannerNext").visible)
            verify(!findChild(c, "bannerCounter").visible)
            verify(!c.autoSwipeTimer.running)
        }

        function test_hover_pauses_the_timer() {
            ProfileController.country = "BR"
            var c = carousel()
            var button = findChild(c, "bannerButton")
            verify(c.autoSwipeTimer.running)
            mouseMove(button, button.width / 2, button.height / 2)
            tryCompare(c.autoSwipeTimer, "running", false)
            mouseMove(c, 1, 1)
            tryCompare(c.autoSwipeTimer, "running", true)
        }

        function test_failed_image_removes_its_slide() {
            AppController.remoteBannersJson = JSON.stringify([
                main.entry("a", undefined, { en_US: "A" }),
                { slug: "broken", available_locales: { en_US: { primary_action_text: "B",
                  body_image_url: "qrc:/no/such/picture.png" } }, primary_button_action: { type: "no_action" } },
                main.entry("c", undefined, { en_US: "C" })])
            var c = carousel()
            tryCompare(c.swipeView, "count", 2)
            compare(slugs(c), ["a", "c"])
            verify(c.bannersData["broken"] !== undefined)
        }

        function test_button_runs_the_action_data() {
            return [
                { tag: "web address", action: { type: "open_url", url: "https://example.test/x", event: "banner_home_click",
                                                 event_params: { campaign: "c" } },
                  calls: [["track", "banner_home_click", { campaign: "c" }], ["openUrl", "https://example.test/x"]] },
                { tag: "a file is no web address", action: { type: "open_url", url: "file:///etc/passwd" }, calls: [] },
                { tag: "a handler scheme is refused", action: { type: "open_url", url: "ms-settings:privacy" }, calls: [] },
                { tag: "no action still counts", action: { type: "no_action", event: "seen" }, calls: [["track", "seen", {}]] }
            ]
        }
        function test_button_runs_the_action(data) {
            AppController.remoteBannersJson = JSON.stringify([main.entry("x", undefined, { en_US: "Go" }, data.action)])
            var c = carousel()
            mouseClick(findChild(c, "bannerButton"))
            compare(AppController.calls, data.calls)
        }

        function test_switch_page_only_to_known_pages() {
            AppController.remoteBannersJson = JSON.stringify([main.entry("x", undefined, { en_US: "Go" },
                { type: "switch_page", page: "../../../../tmp/evil" })])
            var c = carousel()
            mouseClick(findChild(c, "bannerButton"))
            compare(main.pagesLoader.navigations.length, 0)
        }

        function test_switch_page_to_game_page_takes_the_application() {
            AppController.remoteBannersJson = JSON.stringify([main.entry("x", undefined, { en_US: "Go" },
                { type: "switch_page", page: "GamePage", page_params: { appId: 42 } })])
            var c = carousel()
            mouseClick(findChild(c, "bannerButton"))
            compare(main.pagesLoader.navigations.length, 1)
            compare(main.pagesLoader.navigations[0].pageName, "GamePage")
            compare(main.pagesLoader.navigations[0].data.appId, 42)
        }

        function test_tutorial_banner_without_page_starts_the_tour() {
            var c = carousel()
            mouseClick(findChild(c, "bannerButton"))
            compare(main.tutorialStarts, 1)
        }
    }
}
