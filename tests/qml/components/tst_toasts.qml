import QtQuick
import QtTest
import morvane

TestMain {
    id: main

    isToastAutoHideVisible: true
    hideAuthSnackBar: true

    TestCase {
        name: "Toast"
        when: windowShown

        function init() {
            AppController.clear()
            main.resizeAspectRatio = 1
            main.pagesLoader.currentPage = "HomePage"
        }

        function toast(props) {
            var t = main.load("qrc:/qt/qml/morvane/content/components/ToastMessageComponent/ToastMessageComponent.qml", props)
            var signals = []
            t.buttonClose.connect(function () { signals.push("close") })
            t.buttonAction.connect(function () { signals.push("action") })
            return { t: t, signals: signals }
        }

        function test_link_asks_the_portal_for_the_pricing_page() {
            AppController.portalApiUrl = PortalPeer.url
            PortalPeer.script(200, "{\"url\": \"https://morvane.test/signed\"}", 0)
            var t = toast({ message: "<a href='https://morvane.test/plans'>Plans</a>" }).t
            findChild(t, "toastText").linkActivated("https://morvane.test/plans")
            tryCompare(PortalPeer, "requests", 1, 5000)
            compare(PortalPeer.lastPath, "/auth/sso?path=pricing%3Futm_source%3DSoftware%26utm_medium%3Drenew"
                    + "%26utm_campaign%3Drenew%26pricing_loaded%3D1")
            tryCompare(AppController.calls, "length", 1, 5000)
            compare(AppController.callsTo("openUrl")[0][1], "https://morvane.test/signed")
        }

        function test_parts_data() {
            return [{ tag: "no button", props: { buttonMessage: "" }, button: false, divider: false, close: true },
                    { tag: "button", props: { buttonMessage: "Restart" }, button: true, divider: true, close: true },
                    { tag: "no internet", props: { buttonMessage: "Help center", isNoInternetToast: true }, button: true,
                      divider: false, close: false },
                    { tag: "no internet on help page", page: "Help", props: { buttonMessage: "Help center", isNoInternetToast: true },
                      button: false, divider: false, close: false }]
        }
        function test_parts(data) {
            if (data.page)
                main.pagesLoader.currentPage = data.page
            var t = toast(data.props).t
            compare(findChild(t, "toastButtonArea").visible, data.button)
            compare(findChild(t, "toastDivider").visible, data.divider)
            compare(findChild(t, "toastCloseMark").visible, data.close)
        }

        function test_close_and_action_data() {
            return [{ tag: "close", target: "closeMark", tutorial: false, signals: ["close"] },
                    { tag: "close during tour", target: "closeMark", tutorial: true, signals: [] },
                    { tag: "button", target: "toastButtonArea", tutorial: false, signals: ["action"] }]
        }
        function test_close_and_action(data) {
            var t = toast({ message: "m", buttonMessage: "Go", tutorialRunning: data.tutorial })
            mouseClick(findChild(t.t, data.target))
            compare(t.signals, data.signals)
        }

        function test_height_data() {
            return [{ tag: "full", scale: 1, height: 108 }, { tag: "compact", scale: 0.75, height: 92 }]
        }
        function test_height(data) {
            main.resizeAspectRatio = data.scale
            compare(toast({}).t.implicitHeight, data.height)
        }

        function test_message_without_icon_starts_at_38() {
            var t = toast({ message: "Alert" }).t
            tryCompare(findChild(t, "toastText").mapToItem(t, 0, 0), "x", 38)
        }

        // The icon stands left of the message's first line, not centred on the toast.
        function test_icon_beside_the_message() {
            var t = toast({ message: "Alert", auxMessage: "Details", iconSource: "\uf06a" }).t
            var icon = findChild(t, "toastIcon"), text = findChild(t, "toastText")
            verify(icon.width > 0)
            tryVerify(function () { return text.mapToItem(t, 0, 0).x === 38 + icon.width })
            var topRight = icon.mapToItem(text, icon.width, 0)
            compare(topRight.x, -16)
            compare(topRight.y, 2)
        }

        function test_plain_text_label() {
            var t = toast({ message: "<b>x</b>", auxMessage: "<i>y</i>", plainText: true }).t
            compare(findChild(t, "toastText").textFormat, Text.PlainText)
            compare(findChild(t, "toastAuxText").textFormat, Text.PlainText)
        }
    }

    TestCase {
        name: "AutoHideToast"
        when: windowShown

        function init() {
            AppController.clear()
            main.resizeAspectRatio = 1
            main.isToastAutoHideVisible = true
        }

        function toast(props) {
            var t = main.load("qrc:/qt/qml/morvane/content/components/ToastMessageAutoHideComponent/ToastMessageAutoHideComponent.qml", props)
            var signals = []
            t.buttonClose.connect(function () { signals.push("close:" + t.visible) })
            t.expired.connect(function () { main.isToastAutoHideVisible = false })
            return { t: t, signals: signals }
        }

        function test_fades_after_timeout() {
            var t = toast({ message: "m", autohideTimeoutSec: 1, severity: "info" }).t
            verify(findChild(t, "autoHideTimer").running)
            verify(findChild(t, "autoHideProgressTimer").running)
            tryCompare(main, "isToastAutoHideVisible", false, 1500)
            verify(t.visible)
            verify(t.opacity > 0.5)
            tryCompare(t, "visible", false, 1500)
            compare(t.opacity, 0)
        }

        function test_zero_timeout_and_changes() {
            var t = toast({ message: "m", autohideTimeoutSec: 0 }).t
            verify(!findChild(t, "autoHideTimer").running)
            verify(!findChild(t, "autoHideProgress").visible)
            t.autohideTimeoutSec = 5
            verify(findChild(t, "autoHideTimer").running)
            t.autohideTimeoutSec = 0
            verify(!findChild(t, "autoHideProgressTimer").running)
            compare(findChild(t, "autoHideProgress").value, 0)
        }

        function test_line_colour_data() {
            return [{ tag: "success", severity: "success", colour: "#22eba3" },
                    { tag: "info", severity: "info", colour: "#e0e1e2" },
                    { tag: "warning", severity: "warning", colour: "#ff243d" },
                    { tag: "unknown", severity: "bogus", colour: "#ff243d" }]
        }
        function test_line_colour(data) {
            var t = toast({ severity: data.severity, autohideTimeoutSec: 3 }).t
            compare(findChild(t, "autoHideLine").color.toString(), data.colour)
        }

        function test_line_wraps_to_one_unit() {
            var t = toast({ autohideTimeoutSec: 1 }).t
            var timer = findChild(t, "autoHideProgressTimer")
            timer.stop()
            var bar = findChild(t, "autoHideProgress")
            bar.value = 9
            timer.triggered()
            compare(bar.value, 1)
        }

        function test_close_signals_then_hides() {
            var x = toast({ autohideTimeoutSec: 5 })
            mouseClick(findChild(x.t, "closeMark"))
            compare(x.signals, ["close:true"])
            verify(!x.t.visible)
            verify(!findChild(x.t, "autoHideTimer").running)
            compare(findChild(x.t, "autoHideProgress").value, 0)
        }

        function test_links_data() {
            return [{ tag: "web", link: "https://morvane.test/a", opened: 1 },
                    { tag: "other scheme", link: "javascript:alert(1)", opened: 0 }]
        }
        function test_links(data) {
            var t = toast({ message: "<a href='" + data.link + "'>x</a>" }).t
            findChild(t, "toastText").linkActivated(data.link)
            compare(AppController.callsTo("openUrl").length, data.opened)
        }

        function test_compact_floors() {
            main.resizeAspectRatio = 0.75
            var t = toast({ message: "m", iconSource: "\uf00c" }).t
            compare(findChild(t, "toastText").font.pixelSize, 15)
            compare(findChild(t, "toastAuxText").font.pixelSize, 12)
            compare(findChild(t, "toastIcon").font.pixelSize, 15)
        }
    }
}
