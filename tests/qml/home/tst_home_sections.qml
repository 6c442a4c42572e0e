import QtQuick
import QtTest
import morvane
import "HomeCase.js" as HomeCase

TestMain {
    id: main

    readonly property string views: "qrc:/qt/qml/morvane/content/views/HomePage/"

    ListModel {
        id: tenApps
        Component.onCompleted: {
            for (var i = 1; i <= 10; ++i)
                append({ id: i, name: "Game " + i, icon: "", category: "Game" })
        }
    }

    TestCase {
        name: "HomeSections"
        when: windowShown

        function init() {
            AppController.clear()
            AppController.homepageNewsblogJson = ""
            AppController.morvaneStatsJson = ""
            OnBoardingController.firstOnboardingCarouselUsage = true
            main.resizeAspectRatio = 1
        }
        function cleanup() { HomeCase.end(main) }

        function posts(count) {
            var result = []
            for (var i = 0; i < count; ++i)
                result.push({ title: "Post " + i, excerpt: i === 1 ? "" : "Text " + i, imageUrl: "", linkTo: "/blog/post-" + i })
            return JSON.stringify(result)
        }
        function news(json, width) {
            AppController.homepageNewsblogJson = json
            var n = main.load(main.views + "News.qml")
            n.anchors.fill = undefined
            n.width = width
            n.height = 420
            return n
        }
        function steps(list, arrow, times) {
            var seen = []
            for (var i = 0; i < times; ++i) {
                mouseClick(arrow)
                seen.push(Math.round(list.contentX))
            }
            return seen
        }

        function test_news_paging_worked_examples_data() {
            return [
                { tag: "three posts in 700", posts: 3, width: 700, right: [192, 192], left: [0] },
                { tag: "ten posts in 1000", posts: 10, width: 1000,
                  right: [284, 568, 852, 1136, 1420, 1704, 1988, 2020, 2020],
                  left: [1736, 1452, 1168, 884, 600, 316, 32, 0] }
            ]
        }
        function test_news_paging_worked_examples(data) {
            var n = news(posts(data.posts), data.width)
            var list = findChild(n, "newsCarousel")
            tryCompare(list, "contentWidth", data.posts * 284 + (data.posts - 1) * 20)
            var right = findChild(n, "newsRightArrow")
            var left = findChild(n, "newsLeftArrow")
            verify(!left.enabled)
            compare(left.color, Qt.color("#242933"))
            compare(steps(list, right, data.right.length), data.right)
            verify(!right.enabled)
            compare(steps(list, left, data.left.length), data.left)
            verify(!left.enabled)
        }

        function test_news_without_document_data() {
            return [{ tag: "empty", json: "" }, { tag: "not JSON", json: "{oops" }]
        }
        function test_news_without_document(data) {
            var n = news(data.json, 900)
            compare(findChild(n, "newsCarousel").count, 0)
            verify(!findChild(n, "newsLeftArrow").enabled)
            verify(!findChild(n, "newsRightArrow").enabled)
            mouseClick(findChild(n, "viewAllPostsButton"))
            compare(AppController.calls, [["track", "home_blog_viewmore"],
                ["openUrl", "https://morvane.test/blog/?utm_source=Software_V5&utm_medium=General&utm_campaign=stay_in_blog_post&utm_content=alwayson"]])
        }

        function test_news_post_click_data() {
            var query = "?utm_source=Software_V5&utm_medium=General&utm_campaign=stay_in_blog_post&utm_content=alwayson"
            return [
                { tag: "site path", link: "/blog/post", url: "https://morvane.test/blog/post" + query },
                { tag: "full address", link: "https://elsewhere.test/post", url: "" },
                { tag: "protocol-relative", link: "//elsewhere.test/post", url: "" },
                { tag: "no link", link: undefined, url: "" }
            ]
        }
        function test_news_post_click(data) {
            var n = news(JSON.stringify([{ title: "T", excerpt: "", imageUrl: "", linkTo: data.link }]), 900)
            var list = findChild(n, "newsCarousel")
            tryCompare(list, "count", 1)
            var area = findChild(list.itemAtIndex(0), "newsCardArea")
            mouseClick(area, area.width / 2, area.height - 5)
            if (data.url === "")
                compare(AppController.calls, [])
            else
                compare(AppController.calls, [["track", "home_blog_click", { url: data.url }], ["openUrl", data.url]])
        }

        function test_news_texts_are_plain() {
            var n = news(JSON.stringify([{ title: "<b>bold</b>", excerpt: "", imageUrl: "", linkTo: "/x" }]), 900)
            var card = findChild(n, "newsCarousel").itemAtIndex(0)
            compare(findChild(card, "newsTitle").textFormat, Text.PlainText)
            compare(findChild(card, "newsExcerpt").text, "Check it out!")
        }

        function test_game_carousel_paging_and_click() {
            var c = main.load(main.views + "DynamicCarousel.qml",
                              { listViewModel: tenApps, itemDelegateWidth: 285, itemDelegateHeight: 95,
                                carouselType: "latestAdded", carouselTitle: "Latest added apps" })
            c.anchors.fill = undefined
            c.width = 1000
            c.height = 190
            var list = findChild(c, "appsCarousel")
            tryCompare(list, "contentWidth", 3021)
            compare(steps(list, findChild(c, "appsRightArrow"), 8), [285, 570, 855, 1140, 1425, 1710, 1995, 2021])
            compare(steps(list, findChild(c, "appsLeftArrow"), 8), [1736, 1451, 1166, 881, 596, 311, 26, 0])
            mouseClick(findChild(list, "appCard_1"))
            compare(AppController.callsTo("trackApp"), [["trackApp", "home_latestaddedapp_click", 1]])
            compare(main.pagesLoader.navigations[0].pageName, "GamePage")
            compare(main.pagesLoader.navigations[0].data, { appId: 1, gameName: "Game 1", gameIcon: "", category: "Game" })
        }

        function test_help_centre_clicks_data() {
            return [
                { tag: "faq text", key: "faq", area: "helpTextArea_", event: "home_help_faq", host: "https://morvane.test/knowledgebase?" },
                { tag: "faq glyph", key: "faq", area: "helpIconArea_", event: "home_help_faq", host: "https://morvane.test/knowledgebase?" },
                { tag: "chat", key: "chat", area: "helpTextArea_", event: "home_help_chat", host: "https://morvane.test/supporttickets?" },
                { tag: "discord", key: "discord", area: "helpIconArea_", event: "home_help_discord", host: "https://discord.gg/invite/morvane?" }
            ]
        }
        function test_help_centre_clicks(data) {
            var h = main.load(main.views + "HelpCenter.qml", { isErrorMode: false })
            // The list makes its cards once the layout has given it a width.
            waitForRendering(h)
            var area = findChild(h, data.area + data.key)
            verify(area)
            mouseClick(area)
            compare(AppController.calls.length, 2)
            compare(AppController.calls[0], ["track", data.event])
            compare(AppController.calls[1][0], "openUrl")
            verify(AppController.calls[1][1].indexOf(data.host) === 0, JSON.stringify(AppController.calls))
            compare(OnBoardingController.firstOnboardingCarouselUsage, false)
        }

        function test_large_numbers_data() {
            return [
                { tag: "thousand", value: 1000, expect: "1K+" }, { tag: "just under a million", value: 999999, expect: "999K+" },
                { tag: "trillion", value: 1000000000000, expect: "1T+" }, { tag: "zero", value: 0, expect: "0" },
                { tag: "negative", value: -5, expect: "0" }, { tag: "fraction", value: 0.5, expect: "0" },
                { tag: "numeric text", value: "4321", expect: "4K+" }, { tag: "missing", value: undefined, expect: "0" },
                { tag: "twelve and a half million", value: 12500000, expect: "12M+" }, { tag: "twelve point nine", value: 12.9, expect: "12" }
            ]
        }
        function test_large_numbers(data) {
            compare(Scripts.formatLargeNumbers(data.value), data.expect)
        }

        function test_about_figures() {
            var a = main.load(main.views + "AboutMorvane.qml")
            compare(a.aboutModel.map(function (r) { return r.value }), ["", "", "", ""])
            AppController.morvaneStatsJson = JSON.stringify({ applicationCountOfAddedInLastMonth: 57,
                totalNumberOfApplications: 4321, connectionCountLastSevenDays: 12500000 })
            compare(a.aboutModel.map(function (r) { return r.value }), ["57", "4K+", "12M+", "0"])
        }

        function test_error_card_icon_scale_data() {
            return [{ tag: "large", scale: 1, size: 28 }, { tag: "small", scale: 0.75, size: 24 }]
        }
        function test_error_card_icon_scale(data) {
            main.resizeAspectRatio = data.scale
            var e = main.load(main.views + "Error.qml")
            compare(findChild(e, "errorIcon").font.pixelSize, data.size)
        }
    }
}
