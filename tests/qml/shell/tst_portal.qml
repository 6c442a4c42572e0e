import QtQuick
import QtTest
import morvane

// The authenticated opening of a web-site page against a loopback portal: each end of the
// exchange opens exactly one address.
TestMain {
    id: main

    TestCase {
        name: "AuthenticatedUrl"
        readonly property string fallback: "https://morvane.test/fallback"

        function init() {
            AppController.clear()
            AppController.portalApiUrl = PortalPeer.url
            main.timeoutTimer.interval = 10000
            main.hideAuthSnackBar = true
        }

        function opened() { return AppController.callsTo("openUrl").map(function (c) { return c[1] }) }

        function open(status, body, delay) {
            PortalPeer.script(status, body, delay)
            Scripts.openAuthenticatedUrl("/portal/link?x=1", fallback)
        }

        function test_answers_data() {
            return [{ tag: "signed link", status: 200, body: "{\"url\": \"https://morvane.test/signed\"}",
                      opens: "https://morvane.test/signed" },
                    { tag: "other 2xx", status: 201, body: "{\"url\": \"https://morvane.test/created\"}",
                      opens: "https://morvane.test/created" },
                    { tag: "refused", status: 401, body: "{}", opens: "https://morvane.test/fallback" },
                    { tag: "server error", status: 500, body: "oops", opens: "https://morvane.test/fallback" },
                    { tag: "bad json", status: 200, body: "{not json", opens: "https://morvane.test/fallback" },
                    { tag: "no url", status: 200, body: "{\"link\": 1}", opens: "https://morvane.test/fallback" }]
        }
        function test_answers(data) {
            if (data.tag === "bad json")
                ignoreWarning(new RegExp("Portal answer is not JSON"))
            open(data.status, data.body, 0)
            tryCompare(AppController.calls, "length", 1, 5000)
            wait(50)
            compare(opened(), [data.opens])
            compare(PortalPeer.lastAuthorization, "Bearer test-token")
            compare(PortalPeer.lastPath, "/portal/link?x=1")
            verify(!main.timeoutTimer.running)
        }

        function test_portal_link_that_is_not_web_opens_nothing() {
            ignoreWarning(new RegExp("Refusing to open a non-web address"))
            open(200, "{\"url\": \"file:///etc/passwd\"}", 0)
            tryCompare(PortalPeer, "requests", 1)
            wait(200)
            compare(opened(), [])
        }

        function test_time_out_opens_fallback_once() {
            main.timeoutTimer.interval = 200
            open(200, "{}", -1)
            tryCompare(AppController.calls, "length", 1, 5000)
            wait(300)
            compare(opened(), [fallback])
        }

        function test_link_abort_opens_fallback_once() {
            open(200, "{}", -1)
            tryCompare(PortalPeer, "requests", 1)
            PortalPeer.dropConnections()
            tryCompare(AppController.calls, "length", 1, 5000)
            wait(200)
            compare(opened(), [fallback])
        }

        function test_older_answer_keeps_the_newer_limit() {
            main.timeoutTimer.interval = 700
            open(200, "{}", 300)
            tryCompare(PortalPeer, "requests", 1)
            open(200, "{}", -1)
            tryCompare(PortalPeer, "requests", 1)
            tryCompare(AppController.calls, "length", 1, 5000)
            // The first answer came; the second request still has its time limit.
            tryCompare(AppController.calls, "length", 2, 5000)
            compare(opened(), [fallback, fallback])
        }

        function test_snack_bar_unless_hidden() {
            main.hideAuthSnackBar = false
            main.toasts = []
            open(200, "{}", 0)
            compare(main.toasts.length, 1)
            compare(main.toasts[0].isSnackBar, true)
            compare(main.toasts[0].autohideTimeoutSec, 10)
            tryCompare(AppController.calls, "length", 1, 5000)
        }
    }
}
