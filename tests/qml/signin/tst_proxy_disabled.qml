import QtQuick
import QtTest
import morvane

SignInHarness {
    id: harness

    TestCase {
        name: "ModalProxyDisabled"
        when: windowShown

        property var placer: null

        function init() {
            placer = harness.load(Qt.resolvedUrl("ProxyDisabledHost.qml")).placer
            AppController.clear()
            GamePageController.clear()
            AppController.startProxyAnswer = true
            GamePageController.applyAnswer = true
            harness.toasts = []
            harness.pagesLoader.navigations = []
            harness.shouldShowFtueCompletionModal = false
            harness.resetRouteSettings = true
            placer.active = true
            tryVerify(function () { return placer.item && placer.item.opened })
        }
        function cleanup() { if (placer) placer.active = false }

        function order() {
            return AppController.calls.concat(GamePageController.calls).map(function (c) { return c[0] })
        }

        function test_confirm_data() {
            return [{ tag: "plain", tour: false }, { tag: "from the tour", tour: true }]
        }
        function test_confirm(data) {
            harness.pendingFtueCompletionModalAfterApplySuccess = data.tour
            mouseClick(findChild(placer.item.footer, "proxyDisabledConfirm"))
            compare(order(), ["startProxy", "applyRoutes"])
            compare(harness.resetRouteSettings, false)
            compare(harness.pagesLoader.navigations[0].pageName, "ConnectionPage")
            compare(harness.shouldShowFtueCompletionModal, data.tour)
            compare(harness.toasts.length, data.tour ? 0 : 1)
            if (!data.tour) {
                compare(harness.toasts[0].contentString, "Routes applied successfully!")
                compare(harness.toasts[0].auxMessage, "Start the game and enjoy a stable connection.")
                compare(harness.toasts[0].severity, "success")
            }
            compare(harness.pendingFtueCompletionModalAfterApplySuccess, false)
            tryVerify(function () { return !placer.active && !harness.overlay })
        }

        function test_failed_start_stops_there() {
            AppController.startProxyAnswer = false
            mouseClick(findChild(placer.item.footer, "proxyDisabledConfirm"))
            compare(order(), ["startProxy"])
            compare(harness.resetRouteSettings, true, "the chosen routes stay marked as not applied")
            compare(harness.pagesLoader.navigations.length, 0)
            compare(harness.toasts.length, 0)
            tryVerify(function () { return !placer.active })
        }

        function test_failed_apply_stays_with_unapplied_routes() {
            GamePageController.applyAnswer = false
            mouseClick(findChild(placer.item.footer, "proxyDisabledConfirm"))
            compare(order(), ["startProxy", "applyRoutes"])
            compare(harness.pagesLoader.navigations.length, 0)
            compare(harness.resetRouteSettings, true)
            compare(harness.toasts.length, 1)
            compare(harness.toasts[0].severity, "error")
        }

        function test_cancel_and_escape_change_nothing_data() {
            return [{ tag: "cancel" }, { tag: "escape" }]
        }
        function test_cancel_and_escape_change_nothing(data) {
            harness.pendingFtueCompletionModalAfterApplySuccess = true
            if (data.tag === "cancel")
                mouseClick(findChild(placer.item.footer, "proxyDisabledCancel"))
            else
                keyClick(Qt.Key_Escape)
            tryVerify(function () { return !placer.active && !harness.overlay })
            compare(order(), [])
            compare(harness.pendingFtueCompletionModalAfterApplySuccess, false)
            compare(harness.pagesLoader.navigations.length, 0)
        }
    }
}
