import QtQuick
import QtTest
import morvane

TestMain {
    id: main

    // What a page supplies to the game-page action.
    function getPageParameters(appId) { return { appId: appId, gameName: "game " + appId } }

    TestCase {
        name: "Scripts"

        function init() {
            AppController.clear()
            AppController.applicationLanguage = "en_US"
            pagesLoader.navigations = []
            main.toasts = []
        }

        function test_bytes_data() {
            return [{ tag: "zero", total: 0, speed: undefined, single: false, text: "0 B" },
                    { tag: "not a number", total: "x", speed: undefined, single: false, text: "0 B" },
                    { tag: "below one byte", total: 0.5, speed: undefined, single: false, text: "0 B" },
                    { tag: "negative", total: -10, speed: undefined, single: false, text: "0 B" },
                    { tag: "two lines", total: 1536, speed: 2048, single: false, text: "1.5 KB\n2 KB/s" },
                    { tag: "one line", total: 1536, speed: 2048, single: true, text: "1.5 KB, 2 KB/s" },
                    { tag: "megabyte", total: 1048576, speed: undefined, single: false, text: "1 MB" },
                    { tag: "past the last unit", total: Math.pow(1024, 6), speed: undefined, single: false, text: "1024 PB" }]
        }
        function test_bytes(data) {
            compare(Scripts.formatBytesWithSpeed(data.total, data.speed, data.single), data.text)
        }

        function test_large_numbers_data() {
            return [{ n: 999, text: "999" }, { n: 1000, text: "1K+" }, { n: 1500, text: "1K+" },
                    { n: 999999, text: "999K+" }, { n: 2500000, text: "2M+" }, { n: 3000000000000, text: "3T+" },
                    { n: 0.5, text: "0" }, { n: -4, text: "0" }].map(function (r) { r.tag = String(r.n); return r })
        }
        function test_large_numbers(data) {
            compare(Scripts.formatLargeNumbers(data.n), data.text)
        }

        function test_time() {
            compare(Scripts.formatTime(3725), "01 : 02 : 05")
            compare(Scripts.formatTime(360000), "100 : 00 : 00")
        }

        function test_ordinals_data() {
            return [{ n: 1, text: "1st" }, { n: 2, text: "2nd" }, { n: 3, text: "3rd" }, { n: 4, text: "4th" },
                    { n: 11, text: "11th" }, { n: 12, text: "12th" }, { n: 13, text: "13th" }, { n: 21, text: "21st" },
                    { n: 111, text: "111th" }, { n: 0, text: "" }, { n: "abc", text: "" }]
                    .map(function (r) { r.tag = String(r.n); return r })
        }
        function test_ordinals(data) {
            compare(Scripts.getLocalizedOrdinalLabel(data.n), data.text)
        }

        function test_timestamps() {
            verify(Scripts.formatTimestampWithLocale(0, "vi_VN").endsWith(" "))
            compare(Scripts.formatTimestampWithLocale(0, "ar_SA"), Scripts.formatTimestampWithLocale(0, "en_US"))
            verify(/^\d{4} 年 \d{1,2} 月 \d{1,2} 日 - \d\d:\d\d$/.test(Scripts.formatTimestampWithLocale(0, "zh_CN")))
        }

        // The locales' own forms, each with the full year, the seconds and no time zone.
        function test_timestamps_in_locale_forms_data() {
            return [{ tag: "en_US", text: /^12\/27\/2026 - 11:37:52\sPM$/ },
                    { tag: "ar_SA", text: /^12\/27\/2026 - 11:37:52\sPM$/ },
                    { tag: "pt_BR", text: /^27\/12\/2026 - 23:37:52$/ },
                    { tag: "ru_RU", text: /^27\.12\.2026 - 23:37:52$/ },
                    { tag: "es_ES", text: /^27\/12\/2026 - 23:37$/ },
                    { tag: "zh_TW", text: /^2026年12月27日 - 23:37$/ }]
        }
        function test_timestamps_in_locale_forms(data) {
            var local = new Date(2026, 11, 27, 23, 37, 52).getTime() / 1000
            var text = Scripts.formatTimestampWithLocale(local, data.tag)
            verify(data.text.test(text), text)
        }

        function test_current_date_time_uses_24_hours() {
            verify(/^\d\d\/\d\d\/\d{4} - \d\d:\d\d:\d\d$/.test(Scripts.getCurrentDateTime()))
        }

        function test_tables() {
            compare(Scripts.getCategories("Voice"), "Voice")
            compare(Scripts.getCategories("Chess"), undefined)
            pagesLoader.currentPage = "GeneralSettings"
            compare(Scripts.getCurrentPage(), "settings")
            pagesLoader.currentPage = "PerformanceBoost"
            compare(Scripts.getCurrentPage(), "fps_boost")
            pagesLoader.currentPage = "Profile"
            compare(Scripts.getCurrentPage(), undefined)
            compare(Scripts.getDynamicPath("/account", "client", "app", "profile"),
                    "/auth/sso?path=/account%3Futm_source%3Dclient%26utm_medium%3Dapp%26utm_campaign%3Dprofile")
            compare(Scripts.getDynamicPath("pricing", "Software", "renew", "renew", true, "A B&C"),
                    "/auth/sso?path=pricing%3Futm_source%3DSoftware%26utm_medium%3Drenew%26utm_campaign%3Drenew"
                    + "%26promocode%3DA%20B%26C%26pricing_loaded%3D1")
            compare(Scripts.getDynamicPath("knowledgebase", "Software_V5", "General", "stay_in_blog_post", "alwayson"),
                    "/auth/sso?path=knowledgebase%3Futm_source%3DSoftware_V5%26utm_medium%3DGeneral"
                    + "%26utm_campaign%3Dstay_in_blog_post%26pricing_loaded%3D1")
            AppController.applicationLanguage = "pt_BR"
            compare(Scripts.localizedImage("tour_start"),
                    "qrc:/qt/qml/morvane/content/assets/images/modals/tour_start_pt_BR.png")
        }

        function test_web_addresses_data() {
            return [{ tag: "https", url: "https://morvane.test/help", opens: true },
                    { tag: "http with port", url: "http://127.0.0.1:8080/x", opens: true },
                    { tag: "file", url: "file:///etc/passwd", opens: false },
                    { tag: "javascript", url: "javascript:alert(1)", opens: false },
                    { tag: "no host", url: "https:///path", opens: false },
                    { tag: "custom scheme", url: "steam://run/1", opens: false },
                    { tag: "relative", url: "/help", opens: false },
                    { tag: "empty", url: "", opens: false }]
        }
        function test_web_addresses(data) {
            if (!data.opens)
                ignoreWarning(new RegExp("Refusing to open a non-web address"))
            compare(Scripts.openWebUrl(data.url), data.opens)
            compare(AppController.callsTo("openUrl").length, data.opens ? 1 : 0)
        }

        function test_escape_html() {
            compare(Scripts.escapeHtml("<a href=\"x\">&'</a>"), "&lt;a href=&quot;x&quot;&gt;&amp;&#39;&lt;/a&gt;")
        }

        function test_action_event_is_tracked_first() {
            Scripts.handleUserMessagesAction({ event: "banner_click", type: "no_action" })
            compare(AppController.calls.length, 1)
            compare(AppController.calls[0][0], "track")
            compare(AppController.calls[0][1], "banner_click")
            compare(JSON.stringify(AppController.calls[0][2]), "{}")
        }

        function test_action_without_event_name_records_nothing() {
            Scripts.handleUserMessagesAction({ event: "", type: "open_url", authenticated_path: "external",
                                               url: "https://morvane.test/news" })
            compare(AppController.callsTo("track").length, 0)
            compare(AppController.callsTo("openUrl").length, 1)
        }

        function test_action_external_url_opens_unchanged() {
            Scripts.handleUserMessagesAction({ type: "open_url", authenticated_path: "external",
                                               url: "https://morvane.test/news?id=4" })
            compare(AppController.callsTo("openUrl")[0][1], "https://morvane.test/news?id=4")
        }

        function test_action_url_that_is_not_web_opens_nothing() {
            ignoreWarning(new RegExp("Refusing to open a non-web address"))
            Scripts.handleUserMessagesAction({ type: "open_url", url: "file:///tmp/run.sh" })
            compare(AppController.callsTo("openUrl").length, 0)
        }

        function test_action_switch_page_data() {
            return [{ tag: "sidebar page", page: "Help", params: { a: 1 }, opens: true, source: "views/Help/Help.qml" },
                    { tag: "game page", page: "GamePage", params: { appId: 7 }, opens: true,
                      source: "views/GamePage/GamePage.qml" },
                    { tag: "page in a folder of another name", page: "Diagnostics", params: {}, opens: true,
                      source: "views/ConnectionDiagnostics/Diagnostics.qml" },
                    { tag: "path out of the views", page: "../../Main", params: {}, opens: false },
                    { tag: "not a sidebar page", page: "Login", params: {}, opens: false }]
        }
        function test_action_switch_page(data) {
            if (!data.opens)
                ignoreWarning(new RegExp("Refusing to switch to an unknown page"))
            Scripts.handleUserMessagesAction({ type: "switch_page", page: data.page, page_params: data.params })
            compare(pagesLoader.navigations.length, data.opens ? 1 : 0)
            if (!data.opens)
                return
            var nav = pagesLoader.navigations[0]
            compare(nav.pageSource, data.source)
            compare(nav.pageName, data.page)
            if (data.page === "GamePage")
                compare(nav.data.gameName, "game 7")
        }

        function test_action_unknown_type_warns() {
            ignoreWarning("Unknown action type: dance")
            Scripts.handleUserMessagesAction({ type: "dance" })
        }

        function test_portal_paths_data() {
            return [{ tag: "plain", path: "/portal/link", ok: true },
                    { tag: "no slash", path: "portal/link", ok: false },
                    { tag: "other host", path: "//evil.test/x", ok: false },
                    { tag: "backslash host", path: "/\\evil.test", ok: false },
                    { tag: "user info", path: "@evil.test/x", ok: false },
                    { tag: "query only", path: "/link?next=https://evil.test", ok: true }]
        }
        function test_portal_paths(data) {
            compare(Scripts.isPortalPath("https://portal.morvane.test:8443", data.path), data.ok)
        }

        function test_authenticated_url_with_foreign_path_sends_nothing() {
            ignoreWarning(new RegExp("Refusing a portal path"))
            main.xmlHttpRequest = undefined
            Scripts.openAuthenticatedUrl("//evil.test/steal", "https://morvane.test/fallback")
            compare(main.xmlHttpRequest, undefined)
            compare(AppController.callsTo("openUrl")[0][1], "https://morvane.test/fallback")
        }

        function test_snack_bar_link_is_escaped() {
            ignoreWarning(new RegExp("Refusing a portal path"))
            Scripts.openAuthenticatedUrl("bad", "https://x.test/\"><img src=x>")
            compare(main.toasts.length, 1)
            var aux = main.toasts[0].auxMessage
            verify(aux.indexOf("<img") < 0, aux)
            verify(aux.indexOf("&quot;&gt;&lt;img") >= 0, aux)
        }
    }
}
