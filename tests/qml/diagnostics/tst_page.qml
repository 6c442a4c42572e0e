import QtQuick
import QtTest
import morvane

DiagnosticsHarness {
    id: main

    TestCase {
        name: "DiagnosticsPage"
        when: windowShown

        // Every step of the tour has its picture in each interface language.
        function test_tour_pictures_in_each_language_data() {
            return ["en_US", "pt_BR", "es_ES", "vi_VN", "ru_RU", "zh_CN", "zh_TW", "ar_SA"].map(
                        function (language) { return { tag: language, language: language } })
        }
        function test_tour_pictures_in_each_language(data) {
            var page = main.openPage(1, function () {
                AppController.applicationLanguage = data.language
                OnBoardingController.skipShowOnboardingCarousel = false
                OnBoardingController.diagnosticsOnboardingShown = false
            })
            var loader = findChild(page, "modalOnboarding")
            tryCompare(loader.item, "opened", true)
            var stack = findChild(loader.item, "stackRightOnboarding")
            var pictures = 0
            for (var i = 0; i < stack.children.length; ++i) {
                var picture = findChild(stack.children[i], "stepPicture")
                if (!picture)
                    continue
                ++pictures
                verify(picture.source.toString().endsWith(data.language + ".png"), picture.source)
                tryCompare(picture, "status", Image.Ready)
                compare(picture.sourceSize, Qt.size(512, 236))
            }
            compare(pictures, 4)
            AppController.applicationLanguage = "en_US"
        }

        // Once at rest the real-time tab draws nothing: the hidden scanner tab's loading cards hold
        // their shimmer still. A half second without a frame must come within a few seconds.
        function test_real_time_tab_at_rest_draws_no_frames() {
            var page = main.openPage(1)
            var window = page.Window.window
            var frames = 0
            var count = function () { frames++ }
            window.frameSwapped.connect(count)
            var quiet = false
            for (var i = 0; i < 20 && !quiet; ++i) {
                frames = 0
                wait(500)
                quiet = frames === 0
            }
            window.frameSwapped.disconnect(count)
            verify(quiet, "still drawing after 10 s")
        }

        function test_tab_pressed_is_kept_for_the_next_page() {
            var page = main.openPage(0)
            var bar = findChild(page, "diagnosticsTabBar")
            compare(bar.currentIndex, 0)
            mousePress(findChild(page, "diagnosticsTab2"))
            mouseRelease(findChild(page, "diagnosticsTab2"))
            compare(main.currentTabIndexDiagnosticsPage, 2)
            compare(bar.currentIndex, 2)
            page = main.load(main.pageUrl)
            compare(findChild(page, "diagnosticsTabBar").currentIndex, 2)
            compare(findChild(page, "emptyState").visible, false)
        }

        function test_scanner_tab_starts_on_its_empty_state() {
            var page = main.openPage(0)
            tryCompare(findChild(page, "emptyState"), "visible", true)
            compare(page.scannerTabState, "initialPage")
        }

        function test_ping_tab_missing_leaves_the_page_working() {
            var page = main.openPage(2)
            verify(findChild(page, "pingMonitoringTab") !== null)
            compare(findChild(page, "diagnosticsTabBar").currentIndex, 2)
        }

        function test_tour_opens_once_per_run_data() {
            return [
                { tag: "first visit", skip: false, shown: false, opens: true },
                { tag: "already shown", skip: false, shown: true, opens: false },
                { tag: "skipped", skip: true, shown: false, opens: false }
            ]
        }
        function test_tour_opens_once_per_run(data) {
            var page = main.openPage(1, function () {
                OnBoardingController.skipShowOnboardingCarousel = data.skip
                OnBoardingController.diagnosticsOnboardingShown = data.shown
            })
            var loader = findChild(page, "modalOnboarding")
            compare(loader.active, data.opens)
            if (data.opens) {
                tryCompare(loader.item, "opened", true)
                compare(OnBoardingController.diagnosticsOnboardingShown, true)
                compare(main.overlay, true)
                // Leaving and coming back in the same run shows no tour.
                page = main.load(main.pageUrl)
                compare(findChild(page, "modalOnboarding").active, false)
            }
        }

        function test_how_it_works_opens_the_tour_even_when_skipped() {
            var page = main.openPage(1)
            var loader = findChild(page, "modalOnboarding")
            compare(loader.active, false)
            mouseClick(findChild(page, "howItWorksButton"))
            verify(loader.active)
            tryCompare(loader.item, "opened", true)
        }

        function test_how_it_works_hidden_on_first_carousel_use() {
            var page = main.openPage(1, function () { OnBoardingController.firstOnboardingCarouselUsage = true })
            compare(findChild(page, "howItWorksButton").visible, false)
        }

        function test_tour_steps_and_skip_flag() {
            var page = main.openPage(1, function () { OnBoardingController.skipShowOnboardingCarousel = false })
            var dialog = findChild(page, "modalOnboarding").item
            tryCompare(dialog, "opened", true)
            var counter = findChild(dialog.contentItem, "stepCounter")
            compare(counter.text, "1/4")
            verify(findChild(dialog.contentItem, "laterLink").visible)
            mouseClick(findChild(dialog.contentItem, "stepEntry3"))
            compare(counter.text, "4/4")
            compare(findChild(dialog.contentItem, "nextButtonText").text, "Got it!")
            var box = findChild(dialog.contentItem, "dontShowAgain")
            verify(box.visible && box.checked)
            mouseClick(findChild(dialog.contentItem, "nextButton"))
            compare(OnBoardingController.skipShowOnboardingCarousel, true)
            tryCompare(findChild(page, "modalOnboarding"), "active", false)
            compare(main.overlay, false)
        }

        function test_find_server_data() {
            return [
                { tag: "cloud endpoint", host: "eu-west-1.cloud.test", index: 2 },
                { tag: "gateway", host: "gateway", index: 1 },
                { tag: "cloud keyword", host: "amazonaws", index: 2 },
                { tag: "internet target", host: "127.0.0.1", index: 0 },
                { tag: "other case", host: "GATEWAY", index: -1 },
                { tag: "unknown", host: "example.test", index: -1 }
            ]
        }
        function test_find_server(data) {
            var page = main.openPage(1, function () { DiagnosticsController.awsEndpoint = "eu-west-1.cloud.test" })
            var found = page.findServer(data.host)
            compare(found === undefined ? -1 : page.serverData.indexOf(found), data.index)
        }
    }
}
