import QtQuick
import QtTest
import morvane

// Draws the home page (service banners, no banners, the last session empty and rated, the
// hardware block, the lower sections), the help page online and offline and the profile page at
// both scales into artefacts/home-*.png for a person to look at.
TestMain {
    id: main

    FontLoader { source: "qrc:/qt/qml/morvane/content/fonts/Font-Awesome-Classic-Pro-Solid-v7.otf" }
    FontLoader { source: "qrc:/qt/qml/morvane/content/fonts/Font-Awesome-Classic-Brands-Regular.otf" }
    FontLoader { source: "qrc:/qt/qml/morvane/content/fonts/Ubuntu-Regular.ttf" }
    FontLoader { source: "qrc:/qt/qml/morvane/content/fonts/Ubuntu-Medium.ttf" }
    FontLoader { source: "qrc:/qt/qml/morvane/content/fonts/Ubuntu-Bold.ttf" }

    readonly property string images: "qrc:/qt/qml/morvane/content/assets/images/home/"
    readonly property var serviceBanners: [
        { slug: "rewards", id: 1, available_locales: { en_US: { primary_action_text: "View rewards",
                                                                 body_image_url: images + "member-get-member-en_US.png" } },
          default_locale: { primary_action_text: "View rewards", body_image_url: images + "member-get-member-en_US.png" },
          primary_button_action: { type: "open_url", url: "https://morvane.test/rewards" } },
        { slug: "tutorial", id: 2, available_locales: { en_US: { primary_action_text: "Start tutorial",
                                                                  body_image_url: images + "getting-started-en_US.png" } },
          default_locale: { primary_action_text: "Start tutorial", body_image_url: images + "getting-started-en_US.png" },
          primary_button_action: { type: "start_tutorial", tutorial: "main" } }
    ]

    TestCase {
        name: "HomeShots"
        when: windowShown

        function setSession(rated) {
            var s = AppController.lastSessionData
            s.available = rated !== undefined
            s.appName = "Counter-Strike 2"
            s.duration = "01:02:05"
            s.connectionId = "conn-7"
            s.isGame = true
            s.minPing = 18
            s.avgPing = 24
            s.avgJitter = 2
            s.pktLossPerc = 0
            main.popOverCSAT.connectionId = rated ? "conn-7" : undefined
            main.popOverCSAT.answered = !!rated
            main.popOverCSAT.chosenRating = rated ? 3 : 0
        }

        function test_shots_data() {
            var states = [
                { tag: "banners", page: "HomePage", banners: true, session: false },
                { tag: "no-banners", page: "HomePage", banners: false, session: undefined },
                { tag: "session-rated", page: "HomePage", banners: true, session: true },
                { tag: "hardware", page: "HomePage", banners: true, session: false, scroll: 420 },
                { tag: "lower", page: "HomePage", banners: true, session: false, scroll: 5000 },
                { tag: "help-online", page: "Help", online: true },
                { tag: "help-offline", page: "Help", online: false },
                { tag: "profile", page: "Profile" }
            ]
            var rows = []
            for (var scale of [1, 0.75])
                for (var s of states)
                    rows.push(Object.assign({}, s, { tag: s.tag + "-" + (scale === 1 ? "full" : "compact"), scale: scale }))
            return rows
        }
        function test_shots(data) {
            main.resizeAspectRatio = data.scale
            main.width = data.scale === 1 ? 1440 : 1080
            main.height = data.scale === 1 ? 900 : 700
            main.hasInternet = data.online !== false
            OnBoardingController.isOnboardingCompleted = true
            ProfileController.country = "DE"
            AppController.remoteBannersJson = data.banners ? JSON.stringify(main.serviceBanners)
                                                           : JSON.stringify([{ slug: "br-only", metadata: { country: ["BR"] } }])
            AppController.homepageNewsblogJson = JSON.stringify([
                { title: "Lower ping in ranked matches", excerpt: "How routes through a nearer bridge cut your ping.",
                  imageUrl: images + "getting-started-en_US.png", linkTo: "/blog/lower-ping" },
                { title: "New servers in South America", excerpt: "",
                  imageUrl: images + "member-get-member-en_US.png", linkTo: "/blog/new-servers" },
                { title: "Three ways to read your session data", excerpt: "Ping, jitter and loss explained.",
                  imageUrl: images + "getting-started-en_US.png", linkTo: "/blog/session-data" }])
            AppController.morvaneStatsJson = JSON.stringify({ applicationCountOfAddedInLastMonth: 42,
                totalNumberOfApplications: 1840, connectionCountLastSevenDays: 12500000, totalNumberOfServices: 2300 })
            SysMonController.enabled = true
            SysMonController.available = true
            SysMonController.cpuName = "Example 8-Core Processor"
            SysMonController.cpuUsage = 37
            SysMonController.cpuFreq = 3600
            SysMonController.gpuName = "Example Graphics 600"
            SysMonController.gpuUsage = 74
            SysMonController.gpuFreq = 0
            SysMonController.ramName = "Example DDR4 3200"
            SysMonController.ramUsage = 57
            SysMonController.ramTotal = 16270
            SysMonController.ramUsed = 9274
            setSession(data.session)
            var views = "qrc:/qt/qml/morvane/content/views/"
            var files = { HomePage: "HomePage/HomePage.qml", Help: "Help/Help.qml", Profile: "Profile/Profile.qml" }
            var page = main.load(views + files[data.page])
            waitForRendering(page)
            wait(300)
            if (data.scroll) {
                var flick = findChild(page, "pageFlickable")
                if (flick)
                    flick.contentY = Math.min(data.scroll, Math.max(0, flick.contentHeight - flick.height))
                wait(100)
            }
            grabImage(main).save("artefacts/home-" + data.tag + ".png")
            main.unload()
            main.popOverCSAT.answered = false
        }
    }
}
