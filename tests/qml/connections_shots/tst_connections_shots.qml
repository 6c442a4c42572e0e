import QtQuick
import QtTest
import morvane

// Draws the connections page in each of its states and the details page on both tabs, at
// both scales, into artefacts/connections-*.png for a person to look at.
TestMain {
    id: main


    FontLoader { id: iconFont; source: "qrc:/qt/qml/morvane/content/fonts/Font-Awesome-Classic-Pro-Solid-v7.otf" }
    FontLoader { id: customIconFont; source: "qrc:/qt/qml/morvane/content/fonts/Font-Awesome-Custom-Morvane.otf" }
    FontLoader { id: brandsFont; source: "qrc:/qt/qml/morvane/content/fonts/Font-Awesome-Classic-Brands-Regular.otf" }
    FontLoader { source: "qrc:/qt/qml/morvane/content/fonts/Ubuntu-Regular.ttf" }
    FontLoader { source: "qrc:/qt/qml/morvane/content/fonts/Ubuntu-Medium.ttf" }
    FontLoader { source: "qrc:/qt/qml/morvane/content/fonts/Ubuntu-Bold.ttf" }

    Rectangle { anchors.fill: parent; color: "#0B0C0F"; z: -1 }

    function app(id, name, enabled, selection) {
        return { id: id, name: name, category: "Game", routeSelection: selection, serverUnavailable: id === 3,
                 icon: "image://appicon/" + id, enabled: enabled }
    }
    function connection(id, props) {
        var c = { name: "Counter-Strike 2", server: "Frankfurt #1", gameServer: "Germany\n127.10.1.5:27015",
                  protocol: "UDP", sent: [1536000, 2048], received: [3145728, 4096], ping: "42", id: id, appId: 1,
                  appIcon: "image://appicon/1", countryCode: "DE", usesMultiInternet: false }
        for (var key in props)
            c[key] = props[key]
        return c
    }

    TestCase {
        name: "ConnectionsShots"
        when: windowShown

        function scales() { return [{ tag: "1", scale: 1 }, { tag: "0.75", scale: 0.75 }] }

        function shoot(name, scale) {
            wait(300)
            var image = grabImage(main.parent)
            image.save("artefacts/connections-" + name + "-" + scale + ".png")
        }

        function prepare(scale, recent, enabled) {
            main.resizeAspectRatio = scale
            main.width = 1440 * scale
            main.height = 810 * scale
            main.hasInternet = true
            AppController.proxyRunning = true
            AppController.hasEnabledApps = enabled
            RecentAppsController.recentApps = recent
            connectionsModel.clearAll()
        }

        function test_page_data() { return scales() }
        function test_page(data) {
            var url = "qrc:/qt/qml/morvane/content/views/ConnectionPage/ConnectionPage.qml"
            var recent = [app(1, "Counter-Strike 2", true, "auto"), app(2, "Dota 2", true, "manual"),
                          app(3, "A game whose chosen server went away", false, "community_server")]

            prepare(data.scale, [], false)
            main.load(url)
            shoot("empty", data.tag)

            prepare(data.scale, recent, true)
            main.load(url)
            // The tiles of the waiting animation have dropped in by then.
            wait(1500)
            shoot("waiting", data.tag)

            var row = connectionsModel.addApp(connection(10, {}))
            connectionsModel.addConnection(row, connection(11, { ping: "?", sent: [512, 0], received: [0, 0] }))
            connectionsModel.addConnection(row, connection(12, { ping: "57", usesMultiInternet: true }))
            connectionsModel.addApp(connection(20, { name: "<b>Dota 2</b>", appIcon: "image://appicon/2",
                                                     server: "Amsterdam #2", countryCode: "NL", protocol: "TCP",
                                                     gameServer: "Unknown\n[2001:db...0:1]:443" }))
            var page = main.loaded
            shoot("table", data.tag)
            var tree = findChild(page, "connectionsTree")
            tree.toggleExpanded(0)
            shoot("table-expanded", data.tag)

            main.hasInternet = false
            shoot("offline", data.tag)

            main.hasInternet = true
            connectionsModel.clearAll()
            main.shouldShowFtueCompletionModal = true
            shoot("finishing", data.tag)
            var dialog = findChild(page, "ftueCompletionModalLoader").item
            if (dialog)
                dialog.close()
            main.unload()
        }

        function test_details_data() { return scales() }
        function test_details(data) {
            prepare(data.scale, [], true)
            var page = main.load("qrc:/qt/qml/morvane/content/views/ConnectionPage/Connections/ConnectionsDetails/ConnectionDetails.qml",
                                 { connectionId: 1, gameName: "Counter-Strike 2", gameIcon: "image://appicon/1" })
            shoot("details-chart", data.tag)
            page.isPingChartSelected = false
            shoot("details-routes", data.tag)
            main.unload()
        }

        function test_optimize_button_data() { return scales() }
        function test_optimize_button(data) {
            prepare(data.scale, [], false)
            main.load("qrc:/qt/qml/morvane/content/views/ConnectionPage/ConnectionBar.qml", { isHomePage: data.scale < 1 })
            shoot("optimize-button", data.tag)
            main.unload()
        }
    }
}
