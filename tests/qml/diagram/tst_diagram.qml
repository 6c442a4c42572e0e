import QtQuick
import QtTest
import morvane

// The route diagram and its parts: ping labels, server boxes, route rows and heights.
TestMain {
    id: main

    readonly property var oneBridge: ({ bsName: "Frankfurt01", bsRegion: "EU", bsRoute: "IPv4 route",
                                        bsPing: "41", fsPing: "3" })
    readonly property var twoBridges: ({ bsName: "Dallas95", bsRegion: "NA", bsRoute: "IPv4 route", bsPing: "136",
                                         bs2Name: "Oregon02", bs2Region: "NA", bs2Route: "IPv4 route",
                                         bs2Ping: "36", fsPing: "88" })

    Component {
        id: holder
        Item {
            x: 300; y: 200; width: 800; height: 400
        }
    }

    TestCase {
        name: "Diagram"
        when: windowShown

        function init() {
            main.resizeAspectRatioDiagram = 1
            GamePageController.automaticFs = false
            GamePageController.routeText = ""
            GamePageController.routeRegion = ""
            GamePageController.userLocation = ""
        }

        function place(file, props) {
            var parentItem = createTemporaryObject(holder, main)
            var component = Qt.createComponent("qrc:/qt/qml/morvane/content/views/GamePage/Diagram/" + file)
            compare(component.status, Component.Ready, component.errorString())
            var item = component.createObject(parentItem, props || {})
            verify(item)
            return item
        }
        function visibleText(root, objectName) {
            var t = findChild(root, objectName)
            verify(t, objectName)
            return t.text
        }

        function test_ping_label_data() {
            return [
                { tag: "fixed number", automatic: false, ping: "88", text: "88 ms" },
                { tag: "fixed zero", automatic: false, ping: "0", text: "0 ms" },
                { tag: "fixed negative", automatic: false, ping: "-5", text: "-5 ms" },
                { tag: "fixed timeout", automatic: false, ping: "timeout", text: "timeout ms" },
                { tag: "fixed empty", automatic: false, ping: "", text: " ms" },
                { tag: "automatic", automatic: true, ping: "Auto", text: "Auto" },
                { tag: "automatic empty", automatic: true, ping: "", text: "" },
            ]
        }
        function test_ping_label(data) {
            GamePageController.automaticFs = data.automatic
            var label = place("DiagramComponents/PingComponent.qml", { ping: data.ping })
            compare(visibleText(label, "pingText"), data.text)
            compare(label.width, 60)
            compare(label.height, 28)
            compare(findChild(label, "pingText").color, "#c6c8cb")
            // The unit follows the mode on a label that already shows.
            GamePageController.automaticFs = !data.automatic
            compare(visibleText(label, "pingText"), data.ping + (data.automatic ? " ms" : ""))
        }

        function test_server_box_texts_data() {
            return [
                { tag: "short region", region: "NA", shown: "NA", regionHover: false },
                { tag: "one letter", region: "E", shown: "E", regionHover: false },
                { tag: "long region", region: "europe west", shown: "eu", regionHover: true },
            ]
        }
        function test_server_box_texts(data) {
            var box = place("DiagramComponents/ServerComponent.qml", { bsName: "frankfurt #1", bsRoute: "IPv4 route",
                                                                       bsRegion: data.region })
            compare(visibleText(box, "serverRegion"), data.shown)
            compare(findChild(box, "serverRegionHover").enabled, data.regionHover)
            compare(findChild(box, "serverRegionTip").title, data.region)
            compare(box.border.color, "#22eba3")
            // The tooltip keeps the name as the service wrote it.
            compare(findChild(box, "serverNameTip").title, "frankfurt #1")
        }

        function test_server_box_elides_long_name() {
            var box = place("DiagramComponents/ServerComponent.qml", { width: 148, height: 78,
                                                                       bsName: "A very long bridge name indeed" })
            var name = findChild(box, "serverName")
            tryVerify(function () { return name.truncated })
            verify(findChild(box, "serverNameHover").enabled)
            box.bsName = "Short"
            tryVerify(function () { return !name.truncated })
            verify(!findChild(box, "serverNameHover").enabled)
        }

        function test_server_box_logo_or_glyph() {
            var box = place("DiagramComponents/ServerComponent.qml", {})
            verify(findChild(box, "logoLoader").item)
            verify(!findChild(box, "glyphLoader").item)
            box.icon = "\uf233"
            verify(!findChild(box, "logoLoader").item)
            compare(findChild(box, "glyphLoader").item.text, "\uf233")
            box.icon = ""
            verify(findChild(box, "logoLoader").item)
            verify(!findChild(box, "glyphLoader").item)
        }

        function test_names_stay_plain_text() {
            var box = place("DiagramComponents/ServerComponent.qml", { bsName: "<b>Bold</b> & co",
                                                                       bsRoute: "<i>r</i>" })
            var name = findChild(box, "serverName")
            compare(name.textFormat, Text.PlainText)
            compare(findChild(box, "serverRoute").textFormat, Text.PlainText)
            compare(findChild(box, "serverNameTip").titleFormat, Text.PlainText)
            compare(findChild(box, "serverNameTip").title, "<b>Bold</b> & co")
        }

        function test_route_row_widths_data() {
            return [
                { tag: "seven characters", fsPing: "timeout", width: 50 },
                { tag: "eight characters", fsPing: "12345678", width: 70 },
                { tag: "long first leg alone", fsPing: "3", bsPing: "123456789", width: 50 },
            ]
        }
        function test_route_row_widths(data) {
            var row = place("DiagramComponents/RouteComponent.qml", { width: 600, bsPing: data.bsPing || "1",
                                                                      fsPing: data.fsPing, isMultiBridge: true })
            compare(findChild(row, "pingLeftSide").width, data.width)
            compare(findChild(row, "pingRightSide").width, data.width)
            compare(findChild(row, "pingMiddleBridgeLoader").item.width, data.width)
        }

        function test_route_row_layout() {
            var row = place("DiagramComponents/RouteComponent.qml", { width: 600, bsName: "First",
                                                                      bs2Name: "Second", bs2Ping: "36" })
            var first = findChild(row, "firstBridge")
            var left = findChild(row, "pingLeftSide")
            var right = findChild(row, "pingRightSide")
            // One bridge: centred, with gaps of 13 % of the row on each side.
            compare(first.x + first.width / 2, 300)
            compare(first.x - (left.x + left.width), 78)
            compare(right.x - (first.x + first.width), 78)
            verify(!findChild(row, "serverBridgeLoader").item)
            verify(!findChild(row, "pingMiddleBridgeLoader").item)

            row.isMultiBridge = true
            var middle = findChild(row, "pingMiddleBridgeLoader")
            var second = findChild(row, "serverBridgeLoader")
            verify(middle.item && second.item)
            compare(second.item.bsName, "Second")
            compare(middle.item.ping, "36")
            compare(middle.x + middle.width / 2, 300)
            compare(middle.x - (first.x + first.width), 30)
            compare(second.x - (middle.x + middle.width), 30)
            compare(first.x - (left.x + left.width), 30)
            compare(right.x - (second.x + second.width), 30)

            // Back to one bridge: no stale second box, the first returns to the centre.
            row.isMultiBridge = false
            verify(!second.item && !middle.item)
            compare(first.x + first.width / 2, 300)
        }

        function test_heights_and_frame_data() {
            return [
                { tag: "none", routes: 0, frame: false },
                { tag: "one", routes: 1, frame: false },
                { tag: "two", routes: 2, frame: true, frameHeight: 118.8 },
                { tag: "three", routes: 3, frame: true, frameHeight: 214.5 },
                { tag: "four", routes: 4, frame: true, frameHeight: 334.4 },
            ]
        }
        function test_heights_and_frame(data) {
            var routes = []
            for (var i = 0; i < data.routes; ++i)
                routes.push(i % 2 ? twoBridges : oneBridge)
            var diagram = place("Diagram.qml", { width: 600, height: 150 + 70 * data.routes, model: routes })
            var frame = findChild(diagram, "routesFrame")
            compare(frame.visible, data.frame)
            if (data.frame)
                fuzzyCompare(frame.height, data.frameHeight, 0.01)
            compare(findChild(diagram, "routesColumn").height, 110 * data.routes)
        }

        function test_row_lines_and_records() {
            var diagram = place("Diagram.qml", { width: 600, height: 360,
                                                 model: [oneBridge, twoBridges, { bsName: "X", bsPing: "1", fsPing: "2" }] })
            var column = findChild(diagram, "routesColumn")
            var rows = []
            for (var i = 0; i < column.children.length; ++i)
                if (column.children[i].hasOwnProperty("isMultiBridge"))
                    rows.push(column.children[i])
            compare(rows.length, 3)
            compare(rows.map(function (r) { return String(r.color) }), ["#00000000", "#313741", "#00000000"])
            compare(rows.map(function (r) { return r.isMultiBridge }), [false, true, false])
            compare(rows[2].bsRegion, "")
            compare(rows[0].bs2Ping, "")
            // Row i is centred 110 × (i + 0.5) below the column's top.
            for (var r = 0; r < 3; ++r)
                fuzzyCompare(rows[r].y + rows[r].height / 2, 110 * (r + 0.5), 1)
        }

        function test_destination_name_data() {
            return [
                { tag: "automatic without text", automatic: true, text: "", shown: "Auto" },
                { tag: "fixed without text", automatic: false, text: "", shown: "" },
                { tag: "automatic with region", automatic: true, text: "Europe", shown: "Europe" },
                { tag: "fixed server", automatic: false, text: "Frankfurt #1", shown: "Frankfurt #1" },
            ]
        }
        function test_destination_name(data) {
            GamePageController.automaticFs = data.automatic
            GamePageController.routeText = data.text
            GamePageController.routeRegion = "EU"
            var diagram = place("Diagram.qml", { width: 600, height: 150, model: [] })
            var destination = findChild(diagram, "destination")
            compare(destination.bsName, data.shown)
            compare(destination.bsRoute, "Destination")
            compare(destination.bsRegion, "EU")
            compare(String(destination.border.color), "#191d24")
        }

        function test_location_label() {
            GamePageController.userLocation = "frankfurt am main - DE"
            main.resizeAspectRatioDiagram = 0.85
            var diagram = place("Diagram.qml", { width: 600, height: 150, model: [] })
            var label = findChild(diagram, "userLocation")
            compare(label.text, "frankfurt am main - DE")
            compare(label.font.pixelSize, 12)
            compare(label.textFormat, Text.PlainText)
            // Layouts place on whole pixels.
            fuzzyCompare(label.width, 70 * 0.85, 1)
        }
    }
}
