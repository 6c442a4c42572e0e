import QtQuick
import QtTest
import morvane

// The satisfaction pop-over against a loopback event service.
SignInHarness {
    id: harness

    TestCase {
        name: "PopOverCSAT"
        when: windowShown

        property var corner: null
        readonly property string reportPath: "/event.v1.EventService/ConnectionCsatReport"

        function init() {
            AppController.clear()
            AppController.dontShowCsat = false
            ProfileController.userId = "user-1"
            ProfileController.authToken = "token-1"
            ProfileController.sessionId = "session-1"
            PortalPeer.script(200, "{}", 0)
            corner = harness.load(Qt.resolvedUrl("CsatHost.qml"))
            corner.popOver.reportUrl = PortalPeer.url + reportPath
            waitForRendering(corner)
        }

        function part(name) { return findChild(corner.popOver, name) }
        function rate(index) { mouseClick(part("rateEmojiButton" + index)) }
        function comment() { return part("feedbackText") }
        function openComment() {
            mouseClick(part("addCommentButton"))
            compare(corner.popOver.commentFieldOpen, true)
            // The body grows over 400 ms; clicks aim at where the buttons come to rest.
            tryCompare(corner.popOver, "height", 430, 3000)
        }

        function test_submit_waits_for_a_rating_and_a_rating_cannot_be_withdrawn() {
            var send = part("sendButton")
            verify(!send.enabled)
            compare(part("sendButtonBackground").color, Qt.color("#242933"))
            rate(2)
            verify(send.enabled)
            compare(part("sendButtonBackground").color, Qt.color("#F52929"))
            rate(2)
            verify(part("rateEmojiButton2").checked, "a second click keeps the choice")
            rate(0)
            verify(!part("rateEmojiButton2").checked)
            compare(corner.popOver.score, 1)
        }

        function test_report_reaches_the_service_and_the_answer_stays_on_the_host() {
            PortalPeer.script(200, "{}", 200)
            rate(1)
            openComment()
            comment().forceActiveFocus()
            keyClick("o")
            keyClick("k")
            mouseClick(part("sendButton"))
            verify(!part("sendButton").enabled, "pending: no second report")
            tryCompare(corner.host, "answered", true, 5000)
            compare(corner.host.chosenRating, 2)
            compare(corner.host.openCSAT, false)
            compare(PortalPeer.lastPath, reportPath)
            compare(JSON.parse(PortalPeer.lastBody), {
                session: { user_id: "user-1", authentication_token: "token-1", authentication_session_id: "session-1" },
                connection_id: "connection-7", score: 2, feedback: "ok"
            })
        }

        function test_refused_report_lets_the_user_try_again() {
            PortalPeer.script(500, "{\"error\":\"down\"}", 0)
            rate(0)
            openComment()
            comment().text = "slow"
            mouseClick(part("sendButton"))
            tryCompare(part("sendButton"), "enabled", true, 5000)
            compare(corner.host.answered, false)
            compare(corner.host.openCSAT, true)
            compare(comment().text, "slow")
            verify(part("rateEmojiButton0").checked)
            PortalPeer.script(201, "{}", 0)
            mouseClick(part("sendButton"))
            tryCompare(corner.host, "answered", true, 5000)
            compare(corner.host.chosenRating, 1)
        }

        function test_reply_after_close_records_nothing() {
            PortalPeer.script(200, "{}", 300)
            rate(2)
            mouseClick(part("sendButton"))
            tryCompare(PortalPeer, "requests", 1, 5000)
            mouseClick(part("closeButton"))
            compare(corner.host.openCSAT, false)
            wait(600)
            compare(corner.host.answered, false)
            compare(corner.host.chosenRating, 0)
        }

        function test_dont_show_again_is_stored_only_on_submit() {
            mouseClick(part("checkboxComponent"))
            verify(part("checkboxComponent").checked)
            mouseClick(part("dontShowAgainLabel"))
            verify(!part("checkboxComponent").checked, "the label toggles the box too")
            mouseClick(part("dontShowAgainLabel"))
            mouseClick(part("closeButton"))
            compare(AppController.dontShowCsat, false)

            corner.host.openCSAT = true
            corner.popOver.reportUrl = PortalPeer.url + reportPath
            verify(!part("checkboxComponent").checked, "a new pop-over starts unticked")
            AppController.dontShowCsat = true
            rate(2)
            mouseClick(part("sendButton"))
            compare(AppController.dontShowCsat, false)
        }

        function test_comment_is_cut_at_the_cursor_data() {
            var left = "x".repeat(100), right = "y".repeat(100)
            return [
                { tag: "typing in the middle", start: left + right, cursor: 100, key: "z", expected: left + right },
                { tag: "typing at the end", start: left + right, cursor: 200, key: "z", expected: left + right },
                { tag: "room left", start: left, cursor: 50, key: "z", expected: "x".repeat(50) + "z" + "x".repeat(50) }
            ]
        }
        function test_comment_is_cut_at_the_cursor(data) {
            openComment()
            comment().text = data.start
            comment().forceActiveFocus()
            comment().cursorPosition = data.cursor
            keyClick(data.key)
            compare(comment().text, data.expected)
            compare(part("letterCount").text, comment().length + "/200")
        }

        function test_long_paste_keeps_the_first_200() {
            openComment()
            comment().text = "p".repeat(150) + "q".repeat(150)
            compare(comment().text, "p".repeat(150) + "q".repeat(50))
            compare(part("letterCount").text, "200/200")
        }

        function test_removed_comment_is_gone_and_the_placeholder_returns() {
            openComment()
            comment().text = "will be dropped"
            mouseClick(part("addCommentButton"))
            compare(corner.popOver.commentFieldOpen, false)
            compare(comment().text, "")
            openComment()
            verify(part("innerPlaceholderText").visible)
            comment().forceActiveFocus()
            verify(!part("innerPlaceholderText").visible, "focus hides the placeholder")
        }

        function test_header_folds_the_body_on_the_host() {
            tryCompare(corner.popOver, "height", 345, 3000)
            mouseClick(part("headerMouseArea"))
            compare(corner.host.expanded, false)
            tryCompare(corner.popOver, "height", 72, 3000)
            compare(part("csatChevron").rotation, 0)
            mouseClick(part("headerMouseArea"))
            tryCompare(corner.popOver, "height", 345, 3000)
            openComment()
            tryCompare(corner.popOver, "height", 430, 3000)
            compare(corner.popOver.width, 430)
        }
    }
}
