import QtQuick
import QtTest
import morvane

TestMain {
    id: main

    TestCase {
        name: "SnackBar"
        when: windowShown

        function init() {
            AppController.clear()
            main.pagesLoader.navigations = []
            main.timeoutTimer.stop()
        }

        function card(props) {
            var c = main.load("qrc:/qt/qml/morvane/content/components/SnackBarComponent/SnackBarComponent.qml", props)
            c.anchors.fill = undefined
            var signals = []
            c.buttonClose.connect(function () { signals.push("close") })
            c.buttonAction.connect(function () { signals.push("action") })
            c.dismissed.connect(function () { signals.push("dismissed") })
            c.pendingRequestCancelled.connect(function () { signals.push("cancel"); main.cancelPendingRequest() })
            return { c: c, signals: signals }
        }

        // Drive the timer's firings by hand: the count matters, not the clock.
        function fire(c, times) {
            var timer = findChild(c, "snackBarTimer")
            timer.stop()
            for (var i = 0; i < times; ++i)
                timer.triggered()
        }

        function test_full_at_347th_firing_without_signal() {
            var t = card({ message: "Saved", autohideTimeoutSec: 5 })
            var bar = findChild(t.c, "snackBarProgress")
            verify(findChild(t.c, "snackBarTimer").running)
            fire(t.c, 346)
            verify(bar.value < 45)
            compare(t.signals, [])
            fire(t.c, 1)
            compare(bar.value, 45)
            compare(t.signals, ["dismissed"])
        }

        function test_no_countdown_at_zero() {
            var t = card({ message: "Stays", autohideTimeoutSec: 0 })
            verify(!findChild(t.c, "snackBarTimer").running)
            verify(!findChild(t.c, "snackBarProgress").visible)
            t.c.autohideTimeoutSec = 3
            verify(findChild(t.c, "snackBarTimer").running)
            verify(findChild(t.c, "snackBarProgress").visible)
        }

        function test_new_message_empties_bar() {
            var t = card({ message: "One", autohideTimeoutSec: 5 })
            fire(t.c, 10)
            var bar = findChild(t.c, "snackBarProgress")
            t.c.message = "One"
            verify(bar.value > 0)
            t.c.message = "Two"
            compare(bar.value, 0)
        }

        function test_close_data() {
            return [{ tag: "closes", tutorial: false, signals: ["close"] },
                    { tag: "tour blocks it", tutorial: true, signals: [] }]
        }
        function test_close(data) {
            var t = card({ message: "Saved", autohideTimeoutSec: 5, tutorialRunning: data.tutorial })
            mouseClick(findChild(t.c, "closeMark"))
            compare(t.signals, data.signals)
            if (!data.tutorial)
                verify(!findChild(t.c, "snackBarTimer").running)
        }

        // The cross sits in the card's corner, apart from the row of icon, texts and button.
        function test_cross_in_the_top_right_corner() {
            var c = card({ message: "Saved", buttonMessage: "Undo" }).c
            var cross = findChild(c, "closeMark")
            var corner = cross.mapToItem(c, cross.width, 0)
            compare(corner.x, c.width - 8)
            compare(corner.y, 8)
        }

        function test_button_only_signals() {
            var t = card({ message: "Saved", buttonMessage: "Undo" })
            mouseClick(findChild(t.c, "actionButton"))
            compare(t.signals, ["action"])
        }

        function test_message_links_data() {
            return [{ tag: "web", link: "https://morvane.test/help", opened: 1 },
                    { tag: "other scheme refused", link: "file:///etc/passwd", opened: 0 }]
        }
        function test_message_links(data) {
            var t = card({ message: "See <a href=\"" + data.link + "\">help</a>" })
            findChild(t.c, "snackBarMessage").linkActivated(data.link)
            compare(AppController.callsTo("openUrl").length, data.opened)
            compare(t.signals, [])
        }

        function test_multi_internet_link_opens_page() {
            var t = card({ message: "Interface lost", auxMessage: "<a href=\"#\">Open</a>", isMultiInternetContext: true,
                           iconSource: "\uf00c" })
            compare(findChild(t.c, "snackBarIcon").text, "\uf057")
            findChild(t.c, "snackBarAuxMessage").linkActivated("#")
            compare(main.pagesLoader.navigations.length, 1)
            compare(main.pagesLoader.navigations[0].pageName, "MultiInternet")
            compare(t.signals, ["dismissed"])
        }

        function test_secondary_link_aborts_pending_request() {
            var request = main.makeXMLHttpRequest()
            var aborted = false
            request.onreadystatechange = function () { if (request.readyState === XMLHttpRequest.DONE) aborted = true }
            request.open("GET", "http://127.0.0.1:9/never")
            request.send()
            main.timeoutTimer.start()
            var t = card({ message: "Opening", auxMessage: "<a href=\"#\">Go on without signing in</a>" })
            findChild(t.c, "snackBarAuxMessage").linkActivated("#")
            verify(!main.timeoutTimer.running)
            tryVerify(function () { return aborted })
            compare(AppController.callsTo("openUrl").length, 0)
            compare(t.signals, ["cancel"])
        }

        function test_plain_text_shows_markup() {
            var t = card({ message: "<b>hub</b>", plainText: true })
            compare(findChild(t.c, "snackBarMessage").textFormat, Text.PlainText)
        }

        function test_minimum_height_and_colours() {
            var t = card({ message: "Hi", iconSource: "\uf00c", iconColor: "" })
            compare(t.c.implicitHeight, 65)
            compare(findChild(t.c, "snackBarIcon").color.toString(), "#e0e1e2")
            compare(t.c.color.toString(), "#191d24")
        }
    }
}
