import QtQuick
import QtTest
import morvane

// Pictures of the route diagram page and the shape-drawn diagram in their main states at
// both window sizes, saved as artefacts/diagram-*.png for a person to look at.
TestMain {
    id: main

    width: 1500
    height: 1000

    FontLoader { id: iconFont; source: "qrc:/qt/qml/morvane/content/fonts/Font-Awesome-Classic-Pro-Solid-v7.otf" }
    FontLoader { source: "qrc:/qt/qml/morvane/content/fonts/Ubuntu-Regular.ttf" }
    FontLoader { source: "qrc:/qt/qml/morvane/content/fonts/Ubuntu-Medium.ttf" }
    FontLoader { source: "qrc:/qt/qml/morvane/content/fonts/Ubuntu-Bold.ttf" }

    readonly property var fixedRoutes: [
        { bsName: "Frankfurt01", bsRegion: "EU", bsRoute: "IPv4 route", bsPing: "41", fsPing: "2" },
        { bsName: "Amsterdam02", bsRegion: "EU", bsRoute: "IPv6 route", bsPing: "45", fsPing: "timeout",
          bs2Name: "Frankfurt03", bs2Region: "EU", bs2Route: "IPv6 route", bs2Ping: "7" },
        { bsName: "A bridge with a very long name", bsRegion: "EU", bsRoute: "IPv4 route", bsPing: "52", fsPing: "4" }
    ]

    Component {
        id: interfacesModel
        ListModel {
            ListElement { connectionName: "All" }
            ListElement { connectionName: "Ethernet" }
            ListElement { connectionName: "Wi-Fi" }
        }
    }
    Component {
        id: surface
        Rectangle { color: "#0B0D10"; width: main.width; height: main.height }
    }
    Component {
        id: shapeHost
        // The diagram takes 1.6 times its host's width and reaches left of it, so the host
        // sits inside a wider surface.
        Rectangle {
            property alias shape: shapeItem
            color: "#111317"
            width: 1300 * main.resizeAspectRatio
            height: 520 * main.resizeAspectRatio
            Item {
                x: 180 * main.resizeAspectRatio
                width: 650 * main.resizeAspectRatio
                height: 520 * main.resizeAspectRatio
                DiagramShape { id: shapeItem }
            }
        }
    }

    TestCase {
        name: "DiagramLook"
        when: windowShown

        function state(tag) {
            GamePageController.userLocation = "Frankfurt am Main - DE"
            GamePageController.lastEstimatedPing = 0
            MultiInternetController.enableMultiInternet = false
            MultiInternetController.gamePageNetworkInterfacesModel = null
            main.isTutorialRunning = false
            if (tag === "fixed") {
                GamePageController.automaticFs = false
                GamePageController.routeText = "Frankfurt #1"
                GamePageController.routeRegion = "EU"
                GamePageController.fsName = "Frankfurt #1"
                GamePageController.fsContinent = "EU"
                GamePageController.routes = fixedRoutes
                GamePageController.lastEstimatedPing = 43
            } else if (tag === "multi") {
                state("fixed")
                MultiInternetController.numActiveInterfaces = 2
                MultiInternetController.gamePageNetworkInterfacesModel = createTemporaryObject(interfacesModel, main)
                MultiInternetController.enableMultiInternet = true
            } else if (tag === "automatic") {
                GamePageController.automaticFs = true
                GamePageController.routeText = "Europe"
                GamePageController.routeRegion = ""
                GamePageController.routes = [
                    { bsName: "Auto", bsRegion: "EU", bsRoute: "Auto", bsPing: "Auto", fsPing: "Auto" },
                    { bsName: "Auto", bsRegion: "EU", bsRoute: "Auto", bsPing: "Auto", fsPing: "Auto" }
                ]
            } else if (tag === "tour") {
                state("fixed")
                main.isTutorialRunning = true
            }
        }

        function save(item, name) {
            wait(300)
            waitForRendering(item)
            var image = grabImage(item)
            image.save("artefacts/diagram-" + name + ".png")
        }

        function test_page_data() {
            var rows = []
            ;["fixed", "multi", "automatic", "tour"].forEach(function (tag) {
                rows.push({ tag: tag + "-1", state: tag, scale: 1, diagram: 1 })
                rows.push({ tag: tag + "-0.75", state: tag, scale: 0.75, diagram: 0.85 })
            })
            return rows
        }
        function test_page(data) {
            main.resizeAspectRatio = data.scale
            main.resizeAspectRatioDiagram = data.diagram
            state(data.state)
            var back = createTemporaryObject(surface, main)
            var component = Qt.createComponent("qrc:/qt/qml/morvane/content/views/GamePage/DiagramPage.qml")
            var page = component.createObject(back, { x: 20, y: 20, width: 1100 * data.scale, gameIcon: "" })
            verify(page)
            save(back, data.tag)
        }

        function test_shape_data() {
            return [{ tag: "shape-1", scale: 1 }, { tag: "shape-0.75", scale: 0.75 }]
        }
        function test_shape(data) {
            main.resizeAspectRatio = data.scale
            state("fixed")
            var host = createTemporaryObject(shapeHost, main)
            host.shape.model = fixedRoutes
            save(host, data.tag)
        }
    }
}
