import QtQuick
import QtTest
import BlurInterface
import morvane

TestMain {
    id: main

    // The shell's dialogs as the cover's host asks after them.
    property QtObject modalDialog: QtObject { property bool active: false }
    property QtObject modalDialogForAsiaAutomaticFSDialog: QtObject { property bool active: false }

    TestCase {
        name: "GaugeChart"
        when: windowShown

        function gauge(props) {
            var g = main.load("qrc:/qt/qml/morvane/content/components/GaugeChart.qml", props)
            g.anchors.fill = undefined
            g.width = 230
            g.height = 230
            waitForRendering(g)
            return g
        }
        function cleanup() { main.unload() }

        // Colour of the dial at an angle (degrees, clockwise from the right) on its track.
        function dialPixel(image, degrees) {
            var a = degrees * Math.PI / 180
            return { x: Math.round(115 + 95 * Math.cos(a)), y: Math.round(115 + 95 * Math.sin(a)) }
        }

        function test_values_data() {
            return [{ tag: "nothing yet", value: 0, finished: false, angle: 135, filledAt: [] },
                    { tag: "zero once finished", value: 0, finished: true, angle: 135, filledAt: [] },
                    { tag: "half scale", value: 400, finished: false, angle: 270, filledAt: [180, 250], emptyAt: [300, 30] },
                    { tag: "held at full scale", value: 1000, finished: false, angle: 405, filledAt: [180, 300, 30], emptyAt: [] }]
        }
        function test_values(data) {
            var g = gauge({ gradStartColor: "#FF0000", gradEndColor: "#FF0000", isTestFinished: data.finished })
            g.currentValue = data.value
            var needle = findChild(g, "needle")
            tryCompare(needle.transform[0], "angle", data.angle)
            waitForRendering(g)
            var image = grabImage(g)
            for (var i = 0; i < data.filledAt.length; ++i) {
                var p = dialPixel(image, data.filledAt[i])
                compare(image.red(p.x, p.y), 255, "value arc at " + data.filledAt[i])
            }
            var empty = data.emptyAt || [300]
            for (var j = 0; j < empty.length; ++j) {
                var q = dialPixel(image, empty[j])
                compare(image.red(q.x, q.y), 0x19, "track at " + empty[j])
            }
        }

        function test_text_waits_for_a_value() {
            // The value's text is painted: a finished test at 0 shows "0 Mbps" only once repainted.
            var g = gauge({})
            var before = grabImage(g)
            g.isTestFinished = true
            waitForRendering(g)
            verify(grabImage(g).equals(before), "no repaint of its own")
            g.currentValue = 1
            g.currentValue = 0
            waitForRendering(g)
            verify(!grabImage(g).equals(before), "the next value repaints with the number")
        }
    }

    Component {
        id: cardList
        Repeater {
            id: rep
            property var options
            model: 2
            NetworkInterfaceCard {
                width: 600
                isPriotityComboBoxVisible: true
                priorityComboBoxOptions: rep.options
                interfaceData: ({ name: "Adapter " + index })
            }
        }
    }

    Component {
        id: coverInSmallItem
        Item {
            property alias cover: cover
            width: 20
            height: 20
            BlurComponent { id: cover }
        }
    }

    TestCase {
        name: "NetworkInterfaceCard"
        when: windowShown

        property var options: [{ label: "1st", value: 1 }, { label: "2nd", value: 2 }]

        function card(props) {
            var c = main.load("qrc:/qt/qml/morvane/content/components/NetworkInterfaceCard.qml", props)
            c.anchors.fill = undefined
            c.width = 600
            return c
        }
        function cleanup() { main.unload() }

        function test_empty_record() {
            var c = card({ isPriotityComboBoxVisible: true, priorityComboBoxOptions: options })
            compare(findChild(c, "interfaceNameText").text, "")
            compare(findChild(c, "deviceText").text, "")
            compare(findChild(c, "providerText").text, "")
            var names = ["ipv4Text", "publicIpText", "publicIPv6Text"]
            for (var i = 0; i < names.length; ++i) {
                var t = findChild(c, names[i])
                compare(t.text, "Unavailable")
                compare(String(t.color), "#555c68")
                compare(t.font.weight, 300)
                verify(t.font.italic)
            }
            compare(findChild(c, "priorityText").text, "Select")
            compare(findChild(c, "priorityCombo").currentIndex, -1)
        }

        function test_addresses_shown() {
            var c = card({ interfaceData: { ipv4: "192.168.1.4", publicIPv4: "", publicIPv6: "2001:db8::1" } })
            compare(findChild(c, "ipv4Text").text, "192.168.1.4")
            compare(String(findChild(c, "ipv4Text").color), "#ebeced")
            compare(findChild(c, "publicIpText").text, "Unavailable", "an empty text is no address")
            compare(findChild(c, "publicIPv6Text").text, "2001:db8::1")
            verify(!findChild(c, "publicIPv6Text").font.italic)
        }

        function test_priority_data() {
            return [{ tag: "none", priority: undefined, text: "Select", index: -1 },
                    { tag: "zero", priority: 0, text: "Select", index: -1 },
                    { tag: "negative", priority: -2, text: "Select", index: -1 },
                    { tag: "no such option", priority: 3, text: "Select", index: -1 },
                    { tag: "given as text", priority: "2", text: "Select", index: -1 },
                    { tag: "second", priority: 2, text: "2nd", index: 1 }]
        }
        function test_priority(data) {
            var c = card({ isPriotityComboBoxVisible: true, priorityComboBoxOptions: options,
                           interfaceData: { name: "Ethernet", priority: data.priority } })
            compare(findChild(c, "priorityText").text, data.text)
            compare(findChild(c, "priorityCombo").currentIndex, data.index)
        }

        function test_pick_reports_list_position() {
            var list = createTemporaryObject(cardList, main, { options: options })
            var second = list.itemAt(1)
            var got = []
            second.interfacePriorityChanged.connect(function (indx, p) { got.push([indx, p]) })
            findChild(second, "priorityCombo").currentIndex = 1
            compare(got, [[1, 2]])
            findChild(second, "priorityCombo").currentIndex = -1
            compare(got.length, 1, "no choice reports nothing")
        }

        function test_long_name_hint() {
            var c = card({ interfaceData: { name: "An adapter whose name goes on and on and on and on and on and on and on past the column" } })
            var name = findChild(c, "interfaceNameText")
            verify(name.truncated)
            var area = findChild(c, "interfaceNameTextMouseArea")
            compare(area.cursorShape, Qt.PointingHandCursor)
            mouseMove(area, 10, 5)
            tryVerify(function () { return area.containsMouse })
            var fitting = card({ interfaceData: { name: "Wi-Fi" } })
            compare(findChild(fitting, "interfaceNameTextMouseArea").cursorShape, Qt.ArrowCursor)
        }

        function test_details_column_leaves_room() {
            var c = card({ interfaceData: { name: "Ethernet" } })
            compare(findChild(c, "interfaceNameText").width, 600 - 48 - 110)
        }

        function test_click_data() {
            return [{ tag: "not clickable", clickable: false, clicks: 0 },
                    { tag: "clickable", clickable: true, clicks: 1 }]
        }
        function test_click(data) {
            var c = card({ isClickable: data.clickable })
            var clicks = 0
            c.clicked.connect(function () { clicks++ })
            mouseClick(c, 300, 150)
            compare(clicks, data.clicks)
        }
    }

    // The triangle on black, so what it paints and what it leaves clear can be told apart.
    Component {
        id: triangleOnBlack
        Rectangle {
            property alias triangle: shape
            width: 100
            height: 80
            color: "black"
            Triangle { id: shape; anchors.fill: parent }
        }
    }

    TestCase {
        name: "Triangle"
        when: windowShown

        function triangle(props) {
            var holder = createTemporaryObject(triangleOnBlack, main)
            for (var key in props)
                holder.triangle[key] = props[key]
            holder.triangle.requestPaint()
            waitForRendering(holder)
            return holder.triangle
        }

        function test_fills_while_pressed() {
            var t = triangle({ fill: false, fillStyle: "#FF0000", strokeStyle: "#00FF00" })
            // The box sits at (20, 10); (60, 40) is well inside the outline.
            verify(grabImage(t).red(60, 40) < 10, "outline only")
            compare(grabImage(t).green(80, 10), 255, "the outline")
            mousePress(t, 60, 40)
            tryVerify(function () { return grabImage(t).red(60, 40) > 245 })
            mouseRelease(t, 60, 40)
            tryVerify(function () { return grabImage(t).red(60, 40) < 10 })
        }

        function test_points_left_and_clicks() {
            var t = triangle({})
            var clicks = 0
            t.clicked.connect(function () { clicks++ })
            var image = grabImage(t)
            compare(image.red(75, 40), 255, "near the base")
            verify(image.red(25, 15) < 10, "above the tip's slope")
            compare(image.red(22, 40), 255, "at the tip")
            mouseClick(t, 60, 40)
            compare(clicks, 1)
        }

        function test_nothing_painted_without_fill_and_outline() {
            var image = grabImage(triangle({ fill: false, stroke: false }))
            compare(image.red(60, 40), 0)
            compare(image.red(80, 10), 0)
        }
    }

    TestCase {
        name: "BlurCover"
        when: windowShown

        function cleanup() { main.unload(); main.blur = false }

        function test_parts_data() {
            return [{ tag: "busy", completed: false, scale: 1 },
                    { tag: "finished", completed: true, scale: 1 },
                    { tag: "finished, compact", completed: true, scale: 0.75 }]
        }
        function test_parts(data) {
            main.resizeAspectRatio = data.scale
            var cover = createTemporaryObject(coverInSmallItem, main).cover
            cover.isCompleted = data.completed
            cover.statusText = "Working"
            cover.open()
            tryCompare(cover, "opened", true)
            compare(cover.width, main.width, "covers the whole window from a small holder")
            compare(cover.height, main.height)
            compare(findChild(cover.contentItem, "recCompleted").visible, data.completed)
            compare(findChild(cover.contentItem, "loadIndicator").visible, !data.completed)
            compare(findChild(cover.contentItem, "recCompleted").width, 80)
            // Pixel sizes are whole: 16.5 at the compact scale is drawn at 17.
            compare(findChild(cover.contentItem, "checkMark").font.pixelSize, Math.round(22 * data.scale))
            compare(findChild(cover.contentItem, "coverProgress").text, "")
            cover.close()
            main.resizeAspectRatio = 1
        }

        function test_shell_cover_follows_the_native_signals() {
            var host = main.load("qrc:/qt/qml/morvane/content/UpdateCover.qml")
            var loader = findChild(host, "blurComponent")
            BlurInterface.displayBlur("Updating to 2.1", "")
            tryCompare(loader, "status", Loader.Ready)
            tryCompare(loader.item, "opened", true)
            verify(main.blur, "the window blurs behind it")
            compare(findChild(loader.item.contentItem, "coverStatus").text, "Updating to 2.1")
            verify(!loader.item.isCompleted)
            BlurInterface.updateProgress("20 / 20", true)
            verify(loader.item.isCompleted)
            compare(findChild(loader.item.contentItem, "coverProgress").text, "20 / 20")
            BlurInterface.hideBlur()
            verify(!loader.active)
            verify(!main.blur)
        }
    }
}
