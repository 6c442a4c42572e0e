import QtQuick
import QtTest
import morvane
import "HomeCase.js" as HomeCase

TestMain {
    id: main

    TestCase {
        name: "HomeAndHelpPages"
        when: windowShown

        function init() {
            SysMonController.clear()
            SysMonController.enabled = false
            SysMonController.available = true
            AppController.clear()
            main.hasInternet = true
            main.resizeAspectRatio = 1
            main.isTutorialStarted = false
            // The portal is a closed loopback port: signed-in links fall back at once.
            AppController.portalApiUrl = "http://127.0.0.1:9"
        }
        function cleanup() { HomeCase.end(main) }

        function homePage() {
            return main.load("qrc:/qt/qml/morvane/content/views/HomePage/HomePage.qml", { mainWindow: main })
        }

        function test_monitor_start_and_stop_data() {
            return [
                { tag: "enabled", enabled: true, available: true, starts: 1, shown: true },
                { tag: "disabled", enabled: false, available: true, starts: 0, shown: false },
                { tag: "unavailable", enabled: true, available: false, starts: 1, shown: false }
            ]
        }
        function test_monitor_start_and_stop(data) {
            SysMonController.enabled = data.enabled
            SysMonController.available = data.available
            var page = homePage()
            compare(SysMonController.callsTo("start").length, data.starts)
            compare(findChild(page, "yourComputer").visible, data.shown)
            SysMonController.enabled = !data.enabled
            compare(SysMonController.callsTo("start").length, data.starts, "changes while the page lives start nothing")
            main.unload()
            wait(0)
            compare(SysMonController.callsTo("stop").length, 1)
        }

        function test_hardware_block_binds_the_monitor() {
            SysMonController.enabled = true
            SysMonController.cpuName = "Test CPU"
            SysMonController.cpuFreq = 3600
            SysMonController.ramTotal = 16270
            SysMonController.ramUsage = 57
            var page = homePage()
            var cpu = findChild(page, "cpuInfoCard")
            compare(cpu.hardwareFrequency, "3600")
            compare(cpu.hardwareName, "Test CPU")
            compare(findChild(page, "ramInfoCard").totalDisplay.text, "16 GB")
        }

        function test_provider_dialog_follows_the_account() {
            ProfileController.ispContractUpdated = false
            var page = homePage()
            var dialog = findChild(page, "ispModal")
            verify(dialog)
            compare(dialog.controller, ProfileController)
            verify(!dialog.visible, "no reward to show")
        }

        function test_settings_link() {
            SysMonController.enabled = true
            var page = homePage()
            mouseClick(findChild(page, "generalSettingsLink"))
            mouseClick(findChild(page, "generalSettingsChevron"))
            compare(AppController.callsTo("track"), [["track", "home_hwinfo_gotogeneralsettings"],
                                                     ["track", "home_hwinfo_gotogeneralsettings"]])
            compare(main.pagesLoader.navigations[0].pageSource, "views/GeneralSettings/GeneralSettings.qml")
            compare(main.pagesLoader.navigations[0].popLast, true)
        }

        function test_tutorial_entry() {
            var page = homePage()
            page.showInitialTutorialModal()
            page.showInitialTutorialModal()
            verify(findChild(page, "ftueStartModal").active)
            compare(main.tutorialStarts, 0)
            main.isTutorialStarted = true
            page.showInitialTutorialModal()
            compare(main.tutorialStarts, 1)
        }

        function test_skipping_the_tour_rebuilds_the_banners() {
            OnBoardingController.isOnboardingCompleted = false
            ProfileController.country = "DE"
            var page = homePage()
            var carousel = findChild(page, "bannerCarousel")
            compare(carousel.swipeView.count, 2, "the tutorial banner and the rewards banner")
            page.showInitialTutorialModal()
            var loader = findChild(page, "ftueStartModal")
            tryVerify(function () { return loader.item && loader.item.opened })
            mouseClick(findChild(loader.item.contentItem, "tourSkipButton"))
            verify(OnBoardingController.isOnboardingCompleted)
            compare(carousel.swipeView.count, 1, "the tutorial banner is for an unfinished onboarding")
            tryCompare(loader, "active", false)
            compare(main.tutorialStarts, 0)
            OnBoardingController.isOnboardingCompleted = false
        }

        function test_help_page_connection_states_data() {
            return [
                { tag: "online large", online: true, scale: 1 }, { tag: "offline large", online: false, scale: 1 },
                { tag: "online small", online: true, scale: 0.75 }, { tag: "offline small", online: false, scale: 0.75 }
            ]
        }
        function test_help_page_connection_states(data) {
            main.hasInternet = data.online
            main.resizeAspectRatio = data.scale
            var page = main.load("qrc:/qt/qml/morvane/content/views/Help/Help.qml")
            compare(findChild(page, "noInternetRow").visible, !data.online)
            var qr = findChild(page, "qrCodeHelp")
            compare(qr.visible, !data.online)
            if (!data.online) {
                compare(qr.width, 120 * data.scale)
                tryCompare(qr, "status", Image.Ready)
            }
        }

        function test_help_tiles_data() {
            return [
                { tag: "faq", tile: "helpTileFAQ", key: "FAQ", sso: "/auth/sso?path=knowledgebase%3Futm_source%3DSoftware_V5%26utm_medium%3DGeneral%26utm_campaign%3Dstay_in_blog_post", hide: false },
                { tag: "chat", tile: "helpTileChat", key: "Chat", sso: "/auth/sso?path=supporttickets%3Futm_source%3DSoftware_V5%26utm_medium%3DGeneral%26utm_campaign%3Dhelp_center_chat", hide: false },
                { tag: "discord", tile: "helpTileDiscord", key: "Discord", sso: "", hide: true }
            ]
        }
        function test_faq_tile_opens_the_signed_in_address() {
            AppController.portalApiUrl = PortalPeer.url
            PortalPeer.script(200, JSON.stringify({ url: "https://morvane.test/signed-in/faq" }), 0)
            var page = main.load("qrc:/qt/qml/morvane/content/views/Help/Help.qml")
            mouseClick(findChild(page, "helpTileFAQ"))
            tryVerify(function () { return AppController.callsTo("openUrl").length === 1 }, 5000)
            compare(AppController.callsTo("openUrl")[0][1], "https://morvane.test/signed-in/faq")
            compare(PortalPeer.requests, 1)
            compare(PortalPeer.lastAuthorization, "Bearer test-token")
            compare(PortalPeer.lastPath, "/auth/sso?path=knowledgebase%3Futm_source%3DSoftware_V5%26utm_medium%3DGeneral"
                                         + "%26utm_campaign%3Dstay_in_blog_post")
        }

        function test_help_tiles(data) {
            var page = main.load("qrc:/qt/qml/morvane/content/views/Help/Help.qml")
            mouseClick(findChild(page, data.tile))
            compare(AppController.calls[0], ["track", "get_in_touch_option_selected", { button_name: data.key }])
            compare(main.hideAuthSnackBar, data.hide)
            if (data.hide)
                compare(AppController.calls[1][1].indexOf("https://discord.gg/invite/morvane?"), 0)
            else
                compare(main.fallbackUrl.indexOf("https://morvane.test/"), 0)
            if (!data.hide) {
                tryVerify(function () { return AppController.callsTo("openUrl").length === 1 }, 5000)
                compare(AppController.callsTo("openUrl")[0][1], main.fallbackUrl)
            }
        }
    }
}
