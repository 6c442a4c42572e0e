import QtQuick
import QtTest
import morvane

// The shape-drawn diagram against worked coordinates: rows, end boxes, forks, badges,
// bridge areas and the outline path.
TestMain {
    id: main

    readonly property var one: ({ bsName: "Frankfurt01", bsRegion: "EU", bsRoute: "IPv4 route", bsPing: "36", fsPing: "3" })
    readonly property var two: ({ bsName: "Dallas95", bsRegion: "NA", bsRoute: "IPv4 route", bsPing: "136",
                                  bs2Name: "Oregon02", bs2Region: "NA", bs2Route: "IPv4 route", bs2Ping: "36",
                                  fsPing: "timeout" })

    Component {
        id: host
        Item { property alias shape: shapeItem; DiagramShape { id: shapeItem } }
    }

    TestCase {
        name: "DiagramShape"
        when: windowShown

        function init() {
            main.resizeAspectRatio = 1
            main.sidebarState = "close"
            GamePageController.automaticFs = false
            GamePageController.fsName = "Frankfurt #1"
            GamePageController.fsContinent = "EU"
        }

        // A diagram of the given size inside a host item of the given size.
        function diagram(hostWidth, hostHeight, width, height, model) {
            var h = createTemporaryObject(host, main, { width: hostWidth, height: hostHeight })
            if (width) h.shape.width = width
            if (height) h.shape.height = height
            h.shape.model = model
            return h.shape
        }
        function rows(shape) {
            var list = []
            for (var i = 0; i < shape.children.length; ++i)
                if (shape.children[i].objectName === "diagramRow")
                    list.push(shape.children[i])
            list.sort(function (a, b) { return a.index - b.index })
            return list
        }
        // An element's rectangle in the diagram's coordinates.
        function box(shape, item) {
            var p = item.mapToItem(shape, 0, 0)
            return { left: p.x, top: p.y, right: p.x + item.width, bottom: p.y + item.height }
        }
        function near(actual, expected, what) {
            fuzzyCompare(actual, expected, 0.01, what + ": " + actual + " vs " + expected)
        }
        function expectBox(shape, item, expected, what) {
            var b = box(shape, item)
            for (var key in expected)
                near(b[key], expected[key], what + "." + key)
        }
        // The path's points as it draws them: [kind, x, y, controlX, controlY] per element.
        function points(shape) {
            var sp = findShapePath(shape)
            var x = sp.startX, y = sp.startY, out = []
            for (var i = 0; i < sp.pathElements.length; ++i) {
                var e = sp.pathElements[i], kind = String(e)
                if (kind.indexOf("PathMove") >= 0) {
                    x = e.x; y = y + e.relativeY
                    out.push(["move", x, y])
                } else if (kind.indexOf("PathQuad") >= 0) {
                    var cx = x + e.relativeControlX, cy = y + e.relativeControlY
                    x = x + e.relativeX; y = y + e.relativeY
                    out.push(["quad", x, y, cx, cy])
                } else {
                    x = x + e.relativeX; y = y + e.relativeY
                    out.push(["line", x, y])
                }
            }
            return out
        }
        function findShapePath(shape) {
            for (var i = 0; i < shape.data.length; ++i)
                if (String(shape.data[i]).indexOf("ShapePath") >= 0)
                    return shape.data[i]
            return null
        }
        function expectPoints(actual, expected) {
            compare(actual.length, expected.length)
            for (var i = 0; i < expected.length; ++i) {
                compare(actual[i][0], expected[i][0], "element " + i)
                for (var k = 1; k < expected[i].length; ++k)
                    near(actual[i][k], expected[i][k], "element " + i + " value " + k)
            }
        }

        function test_three_rows_end_boxes() {
            var shape = diagram(1000, 400, 1000, 275, [one, one, one])
            var r = rows(shape)
            compare(r.length, 3)
            compare(r.map(function (row) { return row.rowY }), [80, 190, 300])
            compare(r.map(function (row) { return row.isCentreRow }), [false, true, false])
            var c = r[1]
            verify(!findChild(r[0], "rectDestiny").visible)
            expectBox(shape, findChild(c, "rectMiddleLine"), { left: 150, right: 610, top: 189, bottom: 191 }, "middle line")
            compare(String(findChild(c, "rectMiddleLine").color), "#313741")
            expectBox(shape, findChild(c, "rectOriginInfo"), { left: 45, right: 195 }, "origin")
            expectBox(shape, findChild(c, "rectImage"), { left: 45, right: 115, top: 157.52, bottom: 227.52 }, "picture")
            expectBox(shape, findChild(c, "labelInitialPoint"), { top: 242.52 }, "label")
            expectBox(shape, findChild(c, "rectDestinyTransparent"), { left: 650, right: 750 }, "destination frame")
            expectBox(shape, findChild(c, "rectDestiny"), { left: 650, right: 798, top: 143.2, bottom: 221.2 }, "destination")
            expectBox(shape, findChild(c, "destinationSeparator"), { left: 816, right: 826, top: 182.2 }, "separator")
            expectBox(shape, findChild(c, "separatorDot0"), { left: 826, right: 841 }, "dot 0")
            expectBox(shape, findChild(c, "separatorDot1"), { left: 801, right: 816 }, "dot 1")
            expectBox(shape, findChild(c, "gameIconBox"), { left: 848.8, right: 924.8, top: 143.2, bottom: 215.2 }, "icon box")
            compare(findChild(c, "destinationName").text, "Frankfurt #1")
            compare(findChild(c, "destinationContinent").text, "EU")
            compare(findChild(c, "destinationGlyph").text, "\uf233")
            GamePageController.automaticFs = true
            compare(findChild(c, "destinationName").text, "Auto")
            compare(findChild(c, "destinationContinent").text, "")
        }

        function test_forks_of_three_rows() {
            var shape = diagram(1000, 400, 1000, 275, [one, one, one])
            var c = rows(shape)[1]
            expectBox(shape, findChild(c, "leftBottomCurveLine"), { left: 0, right: 56, top: 188, bottom: 295.8 }, "left bottom")
            expectBox(shape, findChild(c, "leftTopCurveLine"), { top: 83.2, bottom: 191 }, "left top")
            expectBox(shape, findChild(c, "rigthBottomCurveLine"), { left: 593, right: 623 }, "right bottom")
            expectBox(shape, findChild(c, "rigthTopCurveLine"), { left: 593, right: 623 }, "right top")
        }

        function test_forks_of_one_and_two_rows() {
            var single = diagram(1000, 400, 1000, 275, [one])
            var c = rows(single)[0]
            compare(findChild(c, "leftBottomCurveLine").height, 0)
            verify(findChild(c, "leftStemDot").visible)
            expectBox(single, findChild(c, "leftStemDot"), { left: 20 }, "stem dot")

            var pair = diagram(1000, 400, 1000, 275, [one, one])
            var r = rows(pair)
            verify(r[1].isCentreRow)
            compare(String(findChild(r[1], "rectMiddleLine").color), "#00000000")
            var lower = findChild(r[1], "leftBottomCurveLine")
            compare(lower.height, 55)
            near(r[1].rowY - box(pair, lower).top, 56, "stem above row 1")
            near(r[1].rowY - r[0].rowY, 110, "row spacing")
        }

        function test_four_rows() {
            var shape = diagram(1000, 400, 1000, 275, [one, one, one, one])
            var r = rows(shape)
            compare(r.map(function (row) { return row.rowY }), [68, 178, 288, 398])
            verify(r[2].isCentreRow)
            expectBox(shape, findChild(r[2], "rectDestiny"), { top: 186.6 }, "destination")
            expectBox(shape, findChild(r[2], "rectImage"), { top: 205.26 }, "picture")
        }

        function test_badges_data() {
            return [
                { tag: "two characters", ping: "36", width: 55 },
                { tag: "three characters", ping: "136", width: 57.5 },
                { tag: "timeout", ping: "timeout", width: 67.5 },
                { tag: "empty", ping: "", width: 50 },
            ]
        }
        function test_badges(data) {
            var shape = diagram(1000, 400, 1000, 275, [{ bsName: "B", bsPing: data.ping, fsPing: data.ping }])
            var row = rows(shape)[0]
            var left = findChild(row, "pingLeftSide")
            near(left.width, data.width, "width")
            near(left.height, 275 * 1.75 / 15, "height")
            near(left.y + left.height / 2, row.rowY, "centred on the line")
            compare(findChild(left, "pingText").text, data.ping)
            var area = findChild(row, "invisibleRect")
            near(area.x - (left.x + left.width), 30, "gap to the bridge area")
            near(findChild(row, "pingRightSide").x - (area.x + area.width), 15, "right gap")
        }

        function test_bridge_areas_and_latched_flag() {
            var shape = diagram(1000, 400, 1000, 275, [one, two, one])
            verify(shape.isMultiBridge)
            var r = rows(shape)
            r.forEach(function (row) { near(findChild(row, "invisibleRect").width, 700, "wide area") })
            compare(String(findChild(r[0], "invisibleRect").color), "#00000000")
            compare(String(findChild(r[1], "invisibleRect").color), "#111317")
            verify(findChild(r[1], "bridgeRec").visible && findChild(r[1], "pingMiddleBridge").visible)
            verify(!findChild(r[0], "bridgeRec").visible && !findChild(r[0], "pingMiddleBridge").visible)
            verify(findChild(r[0], "routeMark0").visible && !findChild(r[1], "routeMark0").visible)
            verify(findChild(findChild(r[1], "pingLeftSide"), "badgeDot").visible)
            verify(!findChild(findChild(r[0], "pingLeftSide"), "badgeDot").visible)
            compare(findChild(findChild(r[1], "bridgeRec"), "bridgeName").text, "Oregon02")
            compare(findChild(r[1], "middlePingText").text, "36")
            expectBox(shape, findChild(r[1], "rectDestinyTransparent"), { left: 880 }, "two-bridge destination")
            expectBox(shape, findChild(r[1], "rigthBottomCurveLine"), { right: 980 - 123 }, "right fork")

            // Single bridges afterwards keep the wide layout.
            shape.model = [one, one, one]
            verify(shape.isMultiBridge)
            var later = rows(shape)
            near(findChild(later[0], "invisibleRect").width, 700, "still wide")
            expectBox(shape, findChild(later[1], "rectDestinyTransparent"), { left: 880 }, "still moved")
        }

        function test_location_label_width_data() {
            return [
                { tag: "two bridges, sidebar open", model: [two], sidebar: "open", scale: 1, width: 80 },
                { tag: "two bridges, sidebar closed", model: [two], sidebar: "close", scale: 0.75, width: 101.25 },
                { tag: "one bridge, sidebar open", model: [one], sidebar: "open", scale: 1, width: 190 },
                { tag: "one bridge, sidebar closed", model: [one], sidebar: "close", scale: 0.75, width: 170 },
            ]
        }
        function test_location_label_width(data) {
            main.resizeAspectRatio = data.scale
            main.sidebarState = data.sidebar
            GamePageController.userLocation = "<b>Frankfurt</b> - DE"
            var shape = diagram(1000, 400, 1000, 275, data.model)
            var label = findChild(rows(shape)[0], "labelInitialPoint")
            near(label.width, data.width, "label width")
            compare(label.textFormat, Text.PlainText)
            if (data.scale < 1) {
                compare(label.font.pixelSize, 12)
                near(findChild(rows(shape)[0], "rectImage").width, 52.5, "picture")
            }
        }

        function test_path_of_three_rows() {
            var shape = diagram(1000, 500, 0, 0, [one, one, one])
            expectPoints(points(shape), [
                ["line", 728, 82.5], ["quad", 744, 98.5, 744, 82.5], ["move", 105, 82.02],
                ["quad", 85, 98.02, 89, 82.02], ["move", 105, 192.5],
                ["line", 728, 192.5], ["quad", 744, 192.5, 728, 192.5], ["move", 105, 192.5],
                ["quad", 85, 192.5, 105, 192.5], ["move", 105, 302.5],
                ["line", 728, 302.5], ["quad", 744, 286.5, 744, 302.5], ["move", 105, 302.98],
                ["quad", 85, 286.98, 89, 302.98], ["move", 105, 412.5],
            ])
        }

        function test_path_of_two_rows_and_two_bridges() {
            var pair = diagram(1000, 500, 0, 0, [one, one])
            var p = points(pair)
            near(findShapePath(pair).startY, 96.6667, "start")
            compare(p[1][0], "quad")
            near(p[1][1], 744, "end x"); near(p[1][2], 112.6667, "end y")
            near(p[1][3], 740.8, "control x"); near(p[1][4], 96.6667, "control y")
            // Row 1 bends up at both ends.
            verify(p[6][2] < p[5][2] && p[8][2] < p[7][2])

            var longLine = diagram(1000, 500, 0, 0, [two])
            var q = points(longLine)
            near(findShapePath(longLine).startY, 115, "start")
            near(q[0][1], 1102.5, "line end")
            near(q[0][2], 115, "level")
        }

        function test_path_rebuilds_and_latches() {
            var shape = diagram(1000, 500, 0, 0, [one, two])
            var sp = findShapePath(shape)
            near(points(shape)[0][1], 105 + 997.5, "first row long too")
            shape.model = [one, one, one]
            compare(sp.pathElements.length, 15)
            near(points(shape)[0][1], 105 + 997.5, "stays long")
            shape.model = []
            compare(sp.pathElements.length, 0)
            shape.model = null
            compare(sp.pathElements.length, 0)
            compare(rows(shape).length, 0)
        }

        function test_path_follows_host_width() {
            var shape = diagram(1000, 500, 0, 0, [one, one, one])
            var sp = findShapePath(shape)
            var first = sp.pathElements[0]
            shape.parent.width = 500
            compare(sp.pathElements[0], first)
            near(sp.startX, 52.5, "start x")
            expectPoints(points(shape).slice(0, 2), [["line", 364, 82.5], ["quad", 372, 90.5, 372, 82.5]])
        }
    }
}
