import QtQuick
import QtTest
import morvane
import "../LinkColour.js" as LinkColour

DiagnosticsHarness {
    id: main

    TestCase {
        name: "RealTimeMonitoring"
        when: windowShown

        function tab(page) { return findChild(page, "realTimeTab") }
        function hostsAdded() {
            return DiagnosticsController.callsTo("addServer").map(function (c) { return c[1] })
        }

        function test_switch_shows_the_cards_and_tracks() {
            var page = main.openPage(1)
            var t = tab(page)
            compare(findChild(t, "monitoringDisabledPanel").visible, true)
            compare(findChild(t, "viewLogsButton").enabled, false)
            compare(hostsAdded(), ["127.0.0.1", "gateway", "us-east-1.cloud.test"])
            mouseClick(findChild(t, "serverMonitoringSwitch"))
            compare(DiagnosticsController.enabled, true)
            verify(t.serversCardLayout.visible)
            compare(findChild(t, "monitoringDisabledPanel").visible, false)
            compare(main.tracked("na_real_time_server_monitor_toggle").length, 1)
            compare(main.tracked("na_real_time_server_monitor_toggle")[0][2].enabled, true)
            for (var i = 0; i < 3; ++i)
                tryCompare(findChild(t, "serverCard" + i).children[1], "visible", true)
        }

        function test_offline_shows_only_the_offline_card() {
            var page = main.openPage(1, function () { DiagnosticsController.enabled = true })
            main.hasInternet = false
            var t = tab(page)
            compare(findChild(t, "monitoringCard").visible, false)
            compare(t.serversCardLayout.visible, false)
            verify(findChild(t, "offlineLoader").active)
            main.hasInternet = true
            verify(t.serversCardLayout.visible)
        }

        function test_cloud_region_settled_before_its_card_data() {
            return [
                { tag: "none stored", stored: "", index: 0, endpoint: "us-east-1.cloud.test" },
                { tag: "fifth region", stored: "ca-central-1.cloud.test", index: 4,
                  endpoint: "ca-central-1.cloud.test" },
                { tag: "unknown stored", stored: "cloud.invalid", index: 0, endpoint: "us-east-1.cloud.test" }
            ]
        }
        function test_cloud_region_settled_before_its_card(data) {
            var page = main.openPage(1, function () { DiagnosticsController.awsEndpoint = data.stored })
            var loader = tab(page).cloudCardLoader
            compare(loader.amazonServersCurrentIndex, data.index)
            compare(DiagnosticsController.awsEndpoint, data.endpoint)
            compare(hostsAdded()[2], data.endpoint)
            compare(findChild(loader.item, "amazonServersCombobox").currentIndex, data.index)
        }

        function test_region_changes_only_when_the_host_moves_data() {
            return [
                { tag: "another region", pick: 9, moved: true },
                { tag: "the same region", pick: 0, moved: false },
                { tag: "host taken", pick: 9, taken: true, moved: false }
            ]
        }
        function test_region_changes_only_when_the_host_moves(data) {
            var page = main.openPage(1, function () {
                if (data.taken)
                    DiagnosticsController.addServer("eu-central-1.cloud.test", "ICMP", true, 0)
            })
            var loader = tab(page).cloudCardLoader
            var box = findChild(loader.item, "amazonServersCombobox")
            box.currentIndex = data.pick
            box.activated(data.pick)
            compare(DiagnosticsController.callsTo("changeServerHost").length, 1)
            compare(DiagnosticsController.awsEndpoint,
                    data.moved ? "eu-central-1.cloud.test" : "us-east-1.cloud.test")
            compare(loader.amazonServersCurrentIndex, data.moved ? 9 : 0)
            compare(main.tracked("na_real_time_aws_region").length, data.moved ? 1 : 0)
            if (data.moved)
                compare(main.tracked("na_real_time_aws_region")[0][2].region, "Frankfurt / eu-central-1")
        }

        function test_saved_own_server_restored_first_only() {
            var page = main.openPage(1, function () {
                DiagnosticsController.addServer("own.test", "UDP", true, 0)
                DiagnosticsController.addServer("second.test", "TCP", true, 0)
            })
            var t = tab(page)
            compare(page.serverData.length, 4)
            compare(page.serverData[3].server, "own.test")
            compare(page.serverData[3].pingMethod, "UDP")
            compare(page.serverData[3].visible, true)
            verify(t.userServerCardLoader.active)
            compare(t.addServerRectangle.visible, false)
        }

        function test_own_server_lifecycle() {
            var page = main.openPage(1, function () { DiagnosticsController.enabled = true })
            var t = tab(page)
            var slot = t.addServerSlot
            findChild(slot, "addServerRectangleMouseArea").clicked(null)
            verify(slot.form.visible)
            var field = slot.field
            field.text = "own.test"
            findChild(slot, "serverProtocolCombobox").currentIndex = 2
            findChild(slot, "addServerButton").clicked()
            compare(page.serverData.length, 4)
            compare(page.serverData[3].pingMethod, "TCP")
            compare(page.serverData[3].visible, false)
            verify(t.userServerCardLoader.active)
            compare(field.text, "")
            compare(DiagnosticsController.callsTo("addServer").pop().slice(1), ["own.test", "TCP", true, 0])
            compare(main.tracked("na_real_time_add_server")[0][2].host, "own.test")
            // Until it answers, the own server's button stays hidden and the first stays selected.
            compare(t.serversButtonGroup.checkedIndex, 0)
            var server = DiagnosticsController.servers[DiagnosticsController.servers.length - 1]
            server.rttMeasured(12)
            compare(page.serverData[3].visible, true)
            compare(t.serversButtonGroup.checkedIndex, 3)
            findChild(t.userServerCardLoader.item, "deleteServerButtonMouseArea").clicked(null)
            compare(page.serverData.length, 3)
            // The user's delete forgets the server, even one kept from an earlier run.
            compare(DiagnosticsController.callsTo("removeServer")[0].slice(1), ["own.test", true])
            compare(t.userServerCardLoader.active, false)
            verify(t.addServerRectangle.visible)
            compare(t.serversButtonGroup.checkedIndex, 0)
            t.serversCardLayout.removeCustomServer()
            compare(DiagnosticsController.callsTo("removeServer").length, 1)
        }

        // The cards' left edges, left to right, of those shown in the row, and the row's width.
        function cardEdges(t) {
            var edges = []
            var kids = t.serversCardLayout.children
            for (var i = 0; i < kids.length; ++i) {
                if (kids[i].visible && kids[i].width > 0)
                    edges.push({ x: kids[i].x, right: kids[i].x + kids[i].width })
            }
            return edges
        }
        function verifySideBySide(t, count) {
            tryVerify(function () { return cardEdges(t).length === count })
            var edges = cardEdges(t)
            for (var i = 1; i < edges.length; ++i)
                verify(edges[i].x >= edges[i - 1].right, JSON.stringify(edges))
            verify(edges[edges.length - 1].right <= t.serversCardLayout.width + 1, JSON.stringify(edges))
        }
        // Monitoring switched on with the page already shown, as a user does: the own card added
        // then takes the last place in the row, and the tile takes it back when the card goes.
        function test_own_card_takes_its_place_in_the_row() {
            var page = main.openPage(1)
            var t = tab(page)
            waitForRendering(t)
            mouseClick(findChild(t, "serverMonitoringSwitch"))
            verifySideBySide(t, 4)
            var slot = t.addServerSlot
            findChild(slot, "addServerRectangleMouseArea").clicked(null)
            slot.field.text = "own.test"
            mouseClick(findChild(slot, "addServerButton"))
            verify(t.userServerCardLoader.active)
            verifySideBySide(t, 4)
            tryVerify(function () { return t.userServerCardLoader.x > findChild(page, "cloudCardLoader").x })
            findChild(t.userServerCardLoader.item, "deleteServerButtonMouseArea").clicked(null)
            verifySideBySide(t, 4)
            verify(slot.x > findChild(page, "cloudCardLoader").x)
        }

        // The servers outlive the page: what they report after it went reaches no card of it.
        function test_servers_reporting_after_the_page_went_reach_no_card() {
            var page = main.openPage(1, function () {
                DiagnosticsController.enabled = true
                DiagnosticsController.addServer("own.test", "ICMP", true, 0)
            })
            tryVerify(function () { return tab(page).userServerCardLoader.item !== null })
            var servers = DiagnosticsController.servers.slice()
            main.unload()
            wait(0)
            failOnWarning(/./)
            for (var i = 0; i < servers.length; ++i) {
                servers[i].rttMeasured(12)
                servers[i].packetLossPercChanged(0)
                servers[i].unreacheable()
            }
            wait(0)
        }

        // An own server added now that proves unreachable goes with an error; one kept from an
        // earlier run keeps its card, without an error at every start, so the user can delete it.
        function test_unreachable_own_server_data() {
            return [{ tag: "added now", restored: false }, { tag: "kept from an earlier run", restored: true }]
        }
        function test_unreachable_own_server(data) {
            var page = main.openPage(1, function () {
                DiagnosticsController.enabled = true
                DiagnosticsController.addServer("down.test", "ICMP", true, 0)
                DiagnosticsController.restoredHosts = data.restored ? ["down.test"] : []
            })
            var t = tab(page)
            DiagnosticsController.servers[0].unreacheable()
            compare(page.serverData.length, data.restored ? 4 : 3)
            compare(t.addServerRectangle.visible, !data.restored)
            compare(main.toasts.length, data.restored ? 0 : 1)
            if (!data.restored) {
                compare(main.toasts[0].contentString, "Something went wrong!")
                compare(DiagnosticsController.callsTo("removeServer")[0].slice(1), ["down.test", false])
                return
            }
            verify(t.userServerCardLoader.active)
            findChild(t.userServerCardLoader.item, "deleteServerButtonMouseArea").clicked(null)
            compare(DiagnosticsController.callsTo("removeServer")[0].slice(1), ["down.test", true])
            compare(page.serverData.length, 3)
        }

        // A gateway that cannot be found shows why in its card instead of figures it never had, and
        // no error pop-up; the first reply brings the figures. The other fixed cards keep theirs.
        function test_gateway_not_found_shows_the_reason() {
            var page = main.openPage(1, function () { DiagnosticsController.enabled = true })
            var t = tab(page)
            var gatewayCard = findChild(t, "serverCard1")
            var internetCard = findChild(t, "serverCard0")
            tryCompare(findChild(gatewayCard, "cardContent"), "visible", true)
            var gateway = DiagnosticsController.servers.find(function (s) { return s.host === "gateway" })
            var internet = DiagnosticsController.servers.find(function (s) { return s.host === "127.0.0.1" })
            gateway.gatewayFailure = "Cannot find gateway: no route"
            gateway.logMessage("Cannot find gateway: no route")
            gateway.unreacheable()
            internet.logMessage("Cannot resolve 127.0.0.1: lookup failed")
            internet.unreacheable()
            var reason = findChild(gatewayCard, "unreachableReason")
            tryCompare(findChild(gatewayCard, "cardUnreachable"), "visible", true)
            compare(reason.text, "Cannot find gateway: no route")
            compare(findChild(gatewayCard, "cardStats").visible, false)
            compare(findChild(internetCard, "cardStats").visible, true)
            compare(findChild(internetCard, "cardUnreachable").visible, false)
            compare(main.toasts.length, 0)
            // Lines that are no failure leave the reason as it was.
            gateway.logMessage("Packet loss detected")
            compare(reason.text, "Cannot find gateway: no route")
            gateway.avgPing = 4
            gateway.rttMeasured(4)
            compare(findChild(gatewayCard, "cardUnreachable").visible, false)
            compare(findChild(gatewayCard, "cardStats").visible, true)
            compare(gatewayCard.measuredData.avgPing, 4)
            // Once it has answered, the run's figures stay.
            gateway.gatewayFailure = "Cannot find gateway: no adapter"
            gateway.logMessage("Cannot find gateway: no adapter")
            gateway.unreacheable()
            compare(findChild(gatewayCard, "cardStats").visible, true)
        }

        // The server tells a failed search once a run: a card made after that (the page opened
        // again while the monitor runs) shows the reason the server keeps.
        function test_gateway_reason_reaches_a_card_made_later() {
            var page = main.openPage(1, function () {
                DiagnosticsController.enabled = true
                DiagnosticsController.addServer("gateway", "ICMP", false, 0).gatewayFailure =
                        "Cannot find gateway: no route"
            })
            var gatewayCard = findChild(tab(page), "serverCard1")
            tryCompare(findChild(gatewayCard, "cardUnreachable"), "visible", true)
            compare(findChild(gatewayCard, "unreachableReason").text, "Cannot find gateway: no route")
            compare(findChild(gatewayCard, "cardStats").visible, false)
        }

        // A gateway that was found but answers no probe (a router that drops them) is unreachable
        // by its losses: its card keeps the figures, and the server's last line ("Gateway: …") is
        // shown as no reason.
        function test_found_gateway_that_never_answers_keeps_its_figures() {
            var page = main.openPage(1, function () { DiagnosticsController.enabled = true })
            var t = tab(page)
            var gatewayCard = findChild(t, "serverCard1")
            tryCompare(findChild(gatewayCard, "cardContent"), "visible", true)
            var gateway = DiagnosticsController.servers.find(function (s) { return s.host === "gateway" })
            gateway.logMessage("Gateway: 10.0.0.1")
            gateway.unreacheable()
            compare(findChild(gatewayCard, "cardUnreachable").visible, false)
            compare(findChild(gatewayCard, "cardStats").visible, true)
            compare(gatewayCard.unreachableReason, "")
        }

        function test_monitored_host_shows_the_error_panel_data() {
            return [{ tag: "gateway", host: "gateway", error: true }, { tag: "keyword", host: "amazonaws", error: true },
                    { tag: "internet", host: "127.0.0.1", error: true },
                    { tag: "cloud endpoint", host: "us-east-1.cloud.test", error: true },
                    { tag: "other case", host: "Gateway", error: false },
                    { tag: "trailing blank", host: "gateway ", error: false }]
        }
        function test_monitored_host_shows_the_error_panel(data) {
            var page = main.openPage(1, function () { DiagnosticsController.enabled = true })
            var slot = tab(page).addServerSlot
            slot.openForm()
            slot.field.text = data.host
            findChild(slot, "addServerButton").clicked()
            compare(slot.error.visible, data.error)
            compare(page.serverData.length, data.error ? 3 : 4)
            if (data.error) {
                // "Try again" draws in the theme's link colour, not the rich text's blue.
                var link = findChild(slot, "tryAgainText")
                tryVerify(function () { return link.width > 0 && link.height > 0 })
                var counts = LinkColour.countLinkPixels(grabImage(main), link, main)
                compare(counts.blue, 0, "blue pixels in the link")
                verify(counts.white > 20, "the link's white pixels: " + counts.white)
                slot.tryAgain()
                verify(slot.form.visible)
                compare(slot.field.text, "")
            }
        }

        function test_field_refuses_characters_and_cuts_at_63_data() {
            return [{ tag: "at sign", typed: "a@b", kept: "ab" }, { tag: "underscore", typed: "x_y", kept: "xy" },
                    { tag: "capital cedilla", typed: "Çç", kept: "ç" }, { tag: "address", typed: "[::1]:80/x", kept: "::1:80/x" }]
        }
        function test_field_refuses_characters_and_cuts_at_63(data) {
            var page = main.openPage(1, function () { DiagnosticsController.enabled = true })
            var slot = tab(page).addServerSlot
            slot.openForm()
            for (var i = 0; i < data.typed.length; ++i)
                slot.field.insert(slot.field.cursorPosition, data.typed[i])
            compare(slot.field.text, data.kept)
        }

        function test_field_keeps_63_characters() {
            var page = main.openPage(1, function () { DiagnosticsController.enabled = true })
            var field = tab(page).addServerSlot.field
            field.insert(0, "a".repeat(70))
            compare(field.text.length, 63)
            field.cursorPosition = 10
            field.insert(10, "b")
            compare(field.text.length, 63)
            compare(field.text.indexOf("b"), -1)
        }

        // The card's figures in a script whose face stands taller than the interface's (Arabic)
        // take the room Latin ones do, else the last row reaches the card's bottom; a label stands
        // on its value's baseline.
        function test_card_figures_take_the_same_room_in_every_script() {
            var component = Qt.createComponent(
                        "qrc:/qt/qml/morvane/content/views/ConnectionDiagnostics/RealTimeTab/ServerCardStats.qml")
            compare(component.status, Component.Ready, component.errorString())
            var stats = { avgPing: 26, lowestPing: 20, highestPing: 32 }
            function made(heading, label) {
                return createTemporaryObject(component, main, {
                    stats: stats, heading: heading, footHeading: heading, footLabel: label, footValue: "1",
                    rows: [{ display: label, dataLabel: "avgPing" }, { display: label, dataLabel: "lowestPing" },
                           { display: label, dataLabel: "highestPing" }] })
            }
            var latin = made("Ping", "Average")
            var arabic = made("\u0627\u0644\u0628\u064A\u0646\u063A", "\u0627\u0644\u0645\u062A\u0648\u0633\u0637")
            compare(arabic.implicitHeight, latin.implicitHeight)
            var rows = Array.prototype.filter.call(arabic.children, function (item) { return item.label !== undefined })
            compare(rows.length, 4)
            rows.forEach(function (row) {
                var label = row.children[0], value = row.children[1]
                compare(label.text, row.label)
                compare(label.y + label.baselineOffset, value.y + value.baselineOffset)
            })
        }
    }
}
