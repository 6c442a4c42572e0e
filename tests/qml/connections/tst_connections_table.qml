import QtQuick
import QtQuick.Controls
import QtTest
import morvane

TestMain {
    id: main

    readonly property string tableUrl: "qrc:/qt/qml/morvane/content/views/ConnectionPage/Connections/ConnectionsClosed.qml"

    function connection(id, props) {
        var c = { name: "Counter-Strike 2", server: "Frankfurt #1", gameServer: "Germany\n127.10.1.5:27015",
                  protocol: "UDP", sent: [1536, 0], received: [2048, 1024], ping: "42", id: id, appId: 730,
                  appIcon: "image://appicon/730", countryCode: "DE", usesMultiInternet: false }
        for (var key in props)
            c[key] = props[key]
        return c
    }

    TestCase {
        name: "ConnectionsTable"
        when: windowShown

        function init() {
            main.resizeAspectRatio = 1
            MultiInternetController.numActiveInterfaces = 0
            connectionsModel.clearAll()
            pagesLoader.navigations = []
        }
        function cleanup() { main.unload() }

        function loadTable() {
            var table = main.load(tableUrl)
            waitForRendering(table)
            return table
        }
        function cell(table, row, column) {
            table.treeView.forceLayout()
            return findChild(table.treeView, "cell_" + row + "_" + column)
        }
        function addApp(children, props) {
            var row = connectionsModel.addApp(connection(100, props))
            for (var i = 0; i < children; ++i)
                connectionsModel.addConnection(row, connection(101 + i, { ping: "?" }))
            return row
        }

        function test_rows_hover_and_leave() {
            addApp(0)
            addApp(0, { name: "Dota 2", id: 200 })
            var table = loadTable()
            mouseMove(cell(table, 0, 2), 10, 10)
            compare(table.treeView.hoveredRow, 0)
            for (var column = 0; column < 9; ++column)
                compare(cell(table, 0, column).background.color, Qt.color("#212630"))
            compare(cell(table, 1, 0).background.color, Qt.color("#111317"))
            mouseMove(cell(table, 1, 5), 10, 10)
            compare(table.treeView.hoveredRow, 1)
            compare(cell(table, 0, 0).background.color, Qt.color("#111317"))
            mouseMove(table, 5, table.height - 5)
            tryCompare(table.treeView, "hoveredRow", -1)
        }

        function test_expand_and_collapse() {
            addApp(2)
            var table = loadTable()
            var badge = findChild(cell(table, 0, 0), "countBadge")
            verify(badge.visible)
            compare(badge.width, 22)
            compare(badge.children[0].text, "2")
            var chevron = findChild(cell(table, 0, 8), "expandChevron")
            verify(chevron.visible)
            compare(chevron.rotation, 0)
            mouseClick(cell(table, 0, 1), 10, 10)
            compare(pagesLoader.navigations.length, 0)
            verify(table.treeView.isExpanded(0))
            tryCompare(table.treeView, "rows", 3)
            compare(findChild(cell(table, 0, 8), "expandChevron").rotation, 180)
            var child = cell(table, 1, 0)
            compare(child.background.color, Qt.color("#0B0C0F"))
            var childName = findChild(child, "appName")
            compare(childName.color, Qt.color("#555C68"))
            compare(childName.x, 12)
            verify(!findChild(child, "countBadge").visible)
            verify(!findChild(cell(table, 1, 8), "expandChevron").visible)
            verify(!findChild(cell(table, 1, 1), "serverFlag").visible)
            // The chevron is part of its cell: a click there collapses the row again.
            mouseClick(findChild(cell(table, 0, 8), "expandChevron"))
            verify(!table.treeView.isExpanded(0))
            tryCompare(table.treeView, "rows", 1)
        }

        // A further connection that comes while the table is shown is told in the first column
        // only: every cell of the row still expands it and shows the chevron.
        function test_connection_added_while_shown_expands_the_row() {
            var row = addApp(0)
            var table = loadTable()
            verify(!findChild(cell(table, 0, 8), "expandChevron").visible)
            connectionsModel.addConnection(row, connection(101, { ping: "?" }))
            tryVerify(() => findChild(cell(table, 0, 8), "expandChevron").visible)
            compare(findChild(cell(table, 0, 0), "countBadge").children[0].text, "1")
            mouseClick(cell(table, 0, 3), 10, 10)
            compare(pagesLoader.navigations.length, 0)
            verify(table.treeView.isExpanded(0))
            tryCompare(table.treeView, "rows", 2)
        }

        function test_eye_opens_details_of_the_main_connection() {
            addApp(2)
            var table = loadTable()
            var eye = findChild(cell(table, 0, 7), "detailsEye")
            mouseMove(eye, 2, 2)
            tryCompare(cell(table, 0, 7), "details", true)
            compare(eye.color, Qt.color("#ED585B"))
            mouseClick(eye, 2, 2)
            verify(!table.treeView.isExpanded(0))
            compare(pagesLoader.navigations.length, 1)
            var nav = pagesLoader.navigations[0]
            compare(nav.pageSource, "views/ConnectionPage/Connections/ConnectionsDetails/ConnectionDetails.qml")
            compare(nav.pageName, "ConnectionDetails")
            compare(nav.data, { connectionId: 100, gameName: "Counter-Strike 2", gameIcon: "image://appicon/730" })
        }

        function test_single_connection_row_opens_details() {
            addApp(0)
            addApp(1, { name: "Dota 2", id: 300 })
            var table = loadTable()
            verify(!findChild(cell(table, 0, 0), "countBadge").visible)
            verify(!findChild(cell(table, 0, 8), "expandChevron").visible)
            // Without a badge and chevron the name starts 12 further right.
            compare(findChild(cell(table, 0, 0), "appName").x, 52)
            compare(findChild(cell(table, 1, 0), "appName").x, 40)
            mouseClick(cell(table, 0, 3), 10, 10)
            compare(pagesLoader.navigations.length, 1)
            compare(pagesLoader.navigations[0].data.connectionId, 100)
        }

        function test_child_row_opens_its_details() {
            addApp(1)
            var table = loadTable()
            mouseClick(cell(table, 0, 2), 10, 10)
            tryCompare(table.treeView, "rows", 2)
            mouseClick(cell(table, 1, 2), 10, 10)
            compare(pagesLoader.navigations.length, 1)
            compare(pagesLoader.navigations[0].data.connectionId, 101)
        }

        function test_badge_width_data() {
            return [{ tag: "99 further connections", children: 99, width: 22 },
                    { tag: "100 further connections", children: 100, width: 26 }]
        }
        function test_badge_width(data) {
            addApp(data.children)
            var table = loadTable()
            var badge = findChild(cell(table, 0, 0), "countBadge")
            compare(badge.width, data.width)
            compare(badge.children[0].text, String(data.children))
        }

        function test_cell_texts_data() {
            return [
                { tag: "ping", props: { ping: "42" }, column: 6, object: "cellValue", text: "42 ms" },
                { tag: "no ping yet", props: { ping: "?" }, column: 6, object: "cellValue", text: "?" },
                { tag: "protocol", props: { protocol: "TCP" }, column: 3, object: "cellValue", text: "TCP" },
                { tag: "game server", props: {}, column: 2, object: "cellValue", text: "Germany\n127.10.1.5:27015" },
                { tag: "sent", props: { sent: [1536, 0] }, column: 4, object: "trafficValue", text: "1.5 KB\n0 B/s" },
                { tag: "received", props: { received: [1048576, 2048] }, column: 5, object: "trafficValue", text: "1 MB\n2 KB/s" },
                { tag: "short traffic list", props: { received: [5] }, column: 5, object: "trafficValue", text: "" },
                { tag: "server", props: { server: "Frankfurt #1" }, column: 1, object: "serverName", text: "Frankfurt #1" }
            ]
        }
        function test_cell_texts(data) {
            addApp(0, data.props)
            var table = loadTable()
            compare(findChild(cell(table, 0, data.column), data.object).text, data.text)
        }

        function test_names_from_outside_show_as_typed_data() {
            return [
                { tag: "application", props: { name: "<b>CS</b>" }, column: 0, object: "appName", text: "<b>CS</b>" },
                { tag: "server", props: { server: "<i>Frankfurt</i>" }, column: 1, object: "serverName", text: "<i>Frankfurt</i>" },
                { tag: "game server", props: { gameServer: "<font color='red'>X</font>\n1.2.3.4:5" }, column: 2,
                  object: "cellValue", text: "<font color='red'>X</font>\n1.2.3.4:5" }
            ]
        }
        function test_names_from_outside_show_as_typed(data) {
            addApp(0, data.props)
            var table = loadTable()
            var text = findChild(cell(table, 0, data.column), data.object)
            compare(text.textFormat, Text.PlainText)
            compare(text.text, data.text)
        }

        function test_long_name_tooltip_data() {
            return [{ tag: "elided", name: "An application with a name far too long for its column", tip: true },
                    { tag: "fits", name: "CS2", tip: false }]
        }
        function test_long_name_tooltip(data) {
            addApp(0, { name: data.name })
            var table = loadTable()
            var name = findChild(cell(table, 0, 0), "appName")
            compare(name.truncated, data.tip)
            mouseMove(name, 5, 5)
            var tip = findChild(name, "nameTip")
            tryCompare(tip, "visible", data.tip)
            compare(tip.title, data.name)
            compare(tip.titleFormat, Text.PlainText)
        }

        function test_multi_internet_icons_data() {
            return [
                { tag: "one active interface", mi: true, active: 1, up: "solid-globe-circle-arrow-up-inactive.svg",
                  down: "solid-globe-circle-arrow-down-inactive.svg", title: "Multi internet inactive" },
                { tag: "two active interfaces", mi: true, active: 2, up: "solid-globe-circle-arrow-up-active.svg",
                  down: "solid-globe-circle-arrow-down-active.svg", title: "Multi internet enabled" },
                { tag: "no active interface", mi: true, active: 0, up: "solid-globe-circle-arrow-up-active.svg",
                  down: "solid-globe-circle-arrow-down-active.svg", title: "Multi internet enabled" },
                { tag: "without multi internet", mi: false, active: 1, up: "arrow-up.svg", down: "arrow-down.svg", title: "" }
            ]
        }
        function test_multi_internet_icons(data) {
            MultiInternetController.numActiveInterfaces = data.active
            addApp(0, { usesMultiInternet: data.mi })
            var table = loadTable()
            var up = findChild(cell(table, 0, 4), "directionIcon")
            var down = findChild(cell(table, 0, 5), "directionIcon")
            verify(String(up.source).endsWith("/images/icons/" + data.up))
            verify(String(down.source).endsWith("/images/icons/" + data.down))
            tryCompare(up, "status", Image.Ready)
            mouseMove(up, 10, 10)
            var tip = findChild(cell(table, 0, 4), "multiInternetTip")
            tryCompare(tip, "visible", data.mi)
            if (data.mi) {
                compare(tip.title, data.title)
                verify(tip.description.length > 0)
            }
        }

        function test_layouts_data() {
            return [
                { tag: "large", scale: 1, widths: [211, 211, 211, 120, 140, 140, 120, 68, 24], extras: true },
                { tag: "small", scale: 0.75, widths: [149, 149, 149, 78, 108, 108, 73, 69, 24], extras: false },
                { tag: "animating", scale: 0.9, widths: [149, 149, 149, 78, 108, 108, 73, 69, 24], extras: false }
            ]
        }
        function test_layouts(data) {
            addApp(0)
            var table = loadTable()
            main.resizeAspectRatio = data.scale
            for (var column = 0; column < 9; ++column)
                compare(cell(table, 0, column).width, data.widths[column], "column " + column)
            compare(findChild(cell(table, 0, 1), "serverFlag").visible, data.extras)
            compare(findChild(cell(table, 0, 2), "cellGlyph").visible, data.extras)
            compare(findChild(cell(table, 0, 6), "cellGlyph").visible, data.extras)
            verify(findChild(cell(table, 0, 4), "directionIcon").visible)
        }

        function test_height_and_scroll_bar_data() {
            return [{ tag: "five rows", rows: 5, height: 390, bar: ScrollBar.AlwaysOff },
                    { tag: "six rows", rows: 6, height: 400, bar: ScrollBar.AlwaysOn }]
        }
        function test_height_and_scroll_bar(data) {
            for (var i = 0; i < data.rows; ++i)
                addApp(0, { name: "App " + i, id: i })
            var table = loadTable()
            compare(table.treeView.height, data.height)
            compare(table.treeView.ScrollBar.vertical.policy, data.bar)
            compare(table.implicitHeight, findChild(table, "connectionsHeader").height + 13 + data.height + 50)
        }

        function test_reused_delegate_forgets_the_eye() {
            addApp(1)
            addApp(0, { name: "Dota 2", id: 300 })
            var table = loadTable()
            var eyeCell = cell(table, 0, 7)
            mouseMove(findChild(eyeCell, "detailsEye"), 2, 2)
            tryCompare(eyeCell, "details", true)
            mouseMove(table, 5, table.height - 5)
            connectionsModel.clearAll()
            addApp(0, { name: "Valorant", id: 400 })
            var reused = cell(table, 0, 7)
            verify(!reused.details)
        }
    }

    TestCase {
        name: "ConnectionSwitcher"
        when: windowShown

        function cleanup() { main.unload() }

        function test_view_follows_the_facts() {
            connectionsModel.clearAll()
            AppController.hasEnabledApps = false
            var loads = connectionsModel.mockedLoads
            var view = main.load("qrc:/qt/qml/morvane/content/views/ConnectionPage/Connections/Connection.qml")
            compare(connectionsModel.mockedLoads, loads)
            compare(view.currentIndex, 0)
            connectionsModel.addApp(connection(1, {}))
            compare(view.currentIndex, 0)
            connectionsModel.clearAll()
            AppController.hasEnabledApps = true
            compare(view.currentIndex, 1)
            connectionsModel.addApp(connection(1, {}))
            compare(view.currentIndex, 2)
            connectionsModel.clearAll()
            compare(view.currentIndex, 1)
            AppController.hasEnabledApps = false
        }
    }
}
