import QtQuick
import QtTest
import BuildInfo
import morvane

TestMain {
    id: harness
    isTutorialStarted: false
    isTutorialRunning: false

    TestCase {
        name: "Sidebar"
        when: windowShown

        property var sidebar: null
        property var clicks: []

        function init() {
            AppController.clear()
            AppController.numCommunityServers = 0
            harness.isTutorialStarted = false
            harness.isTutorialRunning = false
            harness.resizeAspectRatio = 1
            harness.pagesLoader.currentPage = "HomePage"
            sidebar = harness.load("qrc:/qt/qml/morvane/content/views/Shared/Sidebar.qml")
            sidebar.width = 76
            sidebar.height = 900
            clicks = []
            sidebar.iconClicked.connect(function (doc, name, page) { clicks.push([doc, name, page]) })
            waitForRendering(sidebar)
        }

        function entry(name) { return findChild(sidebar, "sidebar_" + name) }

        function test_click_sends_event_and_asks_for_the_page_data() {
            return [
                { tag: "home", name: "home", event: "sidebar_home_client", doc: "views/HomePage/HomePage.qml", page: "HomePage" },
                { tag: "connections", name: "connections", event: "sidebar_connections_client",
                  doc: "views/ConnectionPage/ConnectionPage.qml", page: "ConnectionPage" },
                { tag: "analyzer", name: "diagnostics", event: "sidebar_network_analyzer_client",
                  doc: "views/ConnectionDiagnostics/Diagnostics.qml", page: "Diagnostics" },
                { tag: "shaper", name: "traffic_shaper", event: "sidebar_traffic_prioritizer",
                  doc: "views/TrafficShaper/TrafficShaper.qml", page: "TrafficShaper" },
                { tag: "help", name: "help", event: "sidebar_help_center_client", doc: "views/Help/Help.qml", page: "Help" },
                { tag: "profile", name: "profile", event: "sidebar_profile_client", doc: "views/Profile/Profile.qml", page: "Profile" }
            ]
        }
        function test_click_sends_event_and_asks_for_the_page(data) {
            var item = entry(data.name)
            verify(item, data.name)
            mouseClick(item)
            compare(AppController.callsTo("track"), [["track", data.event]])
            compare(clicks, [[data.doc, data.name, data.page]])
        }

        function test_page_already_shown_is_asked_for_again() {
            mouseClick(entry("home"))
            mouseClick(entry("home"))
            compare(clicks.length, 2)
        }

        function test_community_servers_follow_their_count() {
            var before = entry("library").y
            verify(!entry("community_servers").visible)
            AppController.numCommunityServers = 2
            waitForRendering(sidebar)
            verify(entry("community_servers").visible, "the list is built again with the entry shown")
            verify(entry("community_servers").y > entry("library").y)
            verify(entry("diagnostics").y > entry("community_servers").y)
            compare(entry("library").y, before)
        }

        function test_current_page_marks_its_entry_data() {
            return [
                { tag: "game page", page: "GamePage", current: "connections" },
                { tag: "region selection", page: "RegionSelection", current: "connections" },
                { tag: "details", page: "ConnectionDetails", current: "connections" },
                { tag: "profile", page: "Profile", current: "profile" },
                { tag: "home", page: "HomePage", current: "home" }
            ]
        }
        function test_current_page_marks_its_entry(data) {
            harness.pagesLoader.currentPage = data.page
            var names = ["home", "connections", "library", "profile"]
            for (var i = 0; i < names.length; ++i) {
                var current = names[i] === data.current
                var item = entry(names[i])
                compare(Qt.colorEqual(findChild(item, "glyph").color, current ? "#ec4046" : "#ffffff"), true, names[i])
                compare(Qt.colorEqual(findChild(item, "currentMarker").color, current ? "#ec4046" : "transparent"), true)
            }
        }

        function test_tour_cover_swallows_clicks() {
            harness.isTutorialStarted = true
            verify(!findChild(sidebar, "sidebarTourShade").visible, "one of the two flags is not enough")
            harness.isTutorialRunning = true
            verify(findChild(sidebar, "sidebarTourShade").visible)
            mouseClick(entry("home"))
            compare(clicks, [])
            compare(AppController.callsTo("track"), [])
        }

        function test_version_label() {
            compare(findChild(sidebar, "sidebarVersion").text, "v" + BuildInfo.getMorvaneVersion())
        }

        function test_entries_centred_in_the_closed_column_data() {
            return [{ tag: "large", r: 1, width: 76, margin: 13 }, { tag: "small", r: 0.75, width: 57, margin: 4 }]
        }
        function test_entries_centred_in_the_closed_column(data) {
            harness.resizeAspectRatio = data.r
            sidebar.width = data.width
            waitForRendering(sidebar)
            var home = entry("home")
            compare(home.width, 50)
            compare(home.x, data.margin)
        }

        function test_opening_and_closing_turn_the_page_entries_only() {
            var names = ["home", "connections", "library", "diagnostics", "performance_boost", "multi_internet",
                         "traffic_shaper", "settings", "help"]
            sidebar.width = 220
            sidebar.state = "open"
            for (var i = 0; i < names.length; ++i)
                tryCompare(entry(names[i]), "state", "left")
            compare(entry("profile").state, "middle")
            compare(findChild(sidebar, "sidebar_logo").state, "middle")
            tryCompare(entry("home"), "x", 10)
            sidebar.width = 76
            sidebar.state = "close"
            for (i = 0; i < names.length; ++i)
                tryCompare(entry(names[i]), "state", "middle")
        }
    }
}
