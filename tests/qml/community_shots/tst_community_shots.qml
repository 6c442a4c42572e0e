import QtQuick
import QtTest
import CommunityWorld
import morvane

// Draws the community servers page (cards in their states, a long name's tooltip, the sort
// and region pop-ups, the empty state) at both scales into artefacts/community-*.png for a
// person to look at.
TestMain {
    id: main

    readonly property string images: "qrc:/qt/qml/morvane/content/assets/images/"
    readonly property var servers: [
        { id: 1, name: "Loopback Retakes #1", gameName: "Seven", genres: ["FPS"], createdAt: 500,
          image: images + "home/getting-started-en_US.png", providerImage: images + "logo-morvane.png" },
        { id: 2, name: "Surf Paradise", gameName: "Seven", createdAt: 400, online: false },
        { id: 3, name: "Custom Games Hub: Lobbies All Day", appId: 8, gameName: "Eight", createdAt: 300,
          optimized: true },
        { id: 4, name: "Arena", gameName: "Seven", createdAt: 200, image: "file:///nonexistent/arena.png" },
        { id: 5, name: "Night Raid", gameName: "Seven", createdAt: 100 }
    ]

    TestCase {
        name: "CommunityShots"
        when: windowShown

        function test_shots_data() {
            var states = [
                { tag: "cards" }, { tag: "sort-popup", sortPopup: true }, { tag: "region-popup", regionPopup: true },
                { tag: "long-title", hoverTitle: 3 }, { tag: "empty", servers: [] },
                { tag: "genres-scrolled", scrollGenres: true }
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
            CommunityWorld.load(data.servers === undefined ? main.servers : data.servers)
            var page = main.load("qrc:/qt/qml/morvane/content/views/CommunityServers/CommunityServers.qml")
            waitForRendering(page)
            wait(300)
            if (data.sortPopup)
                findChild(page, "sortFilterPopup").open()
            if (data.regionPopup)
                findChild(page, "filterPopup").open()
            if (data.hoverTitle) {
                var area = findChild(findChild(page, "serverCard_" + data.hoverTitle), "titleTextMouseArea")
                mouseMove(area, 4, area.height / 2)
            }
            if (data.scrollGenres)
                findChild(page, "genderFilter").smoothScroll(450)
            wait(400)
            grabImage(main).save("artefacts/community-" + data.tag + ".png")
            main.unload()
        }
    }
}
