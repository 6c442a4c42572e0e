import QtQuick
import QtTest
import morvane

TestMain {
    id: main

    Component {
        id: dialogComponent
        NotificationsComponent {
            windowMaximized: main.visibility === Window.Maximized
            onOverlayRequested: (shown) => main.setOverlay(shown)
        }
    }

    TestCase {
        name: "Notifications"
        when: windowShown

        property var dialog: null

        function init() {
            AppController.clear()
            main.visibility = Window.Windowed
            main.tray.messages = []
            main.overlay = false
            main.resizeAspectRatio = 1
            // Pictures from a peer that never answers stay loading.
            PortalPeer.script(200, "", -1)
            dialog = createTemporaryObject(dialogComponent, main)
        }

        function message(id, extra) {
            var m = { id: id, type: "dialog", content_type: "image_url", content: PortalPeer.url + "/picture-" + id + ".png" }
            for (var key in extra)
                m[key] = extra[key]
            return m
        }

        function test_type_filter_data() {
            return [{ tag: "dialog with picture", msg: { type: "dialog", content_type: "image_url" }, queued: 1 },
                    { tag: "dialog with text", msg: { type: "dialog", content_type: "text" }, queued: 0 },
                    { tag: "banner with picture", msg: { type: "banner", content_type: "image_url" }, queued: 0 }]
        }
        function test_type_filter(data) {
            ErrorInterface.userMessageAdded(1, message(1, data.msg))
            compare(dialog.notifications.length, data.queued)
            compare(main.tray.messages.length, data.queued)
            compare(dialog.opened || dialog.visible, data.queued === 1)
        }

        function test_queue_order_and_count() {
            for (var id = 1; id <= 3; ++id)
                ErrorInterface.userMessageAdded(id, message(id))
            compare(dialog.currentNotification.id, 1)
            compare(dialog.notifications.length, 3)
            tryCompare(dialog, "opened", true)
            verify(main.overlay)
            mouseClick(findChild(dialog.header, "closeMark"))
            tryVerify(function () { return dialog.currentNotification && dialog.currentNotification.id === 2 })
            compare(dialog.notifications.length, 2)
            mouseClick(findChild(dialog.header, "closeMark"))
            tryVerify(function () { return dialog.currentNotification && dialog.currentNotification.id === 3 })
            mouseClick(findChild(dialog.header, "closeMark"))
            tryCompare(dialog, "visible", false)
            compare(dialog.notifications.length, 0)
            verify(!main.overlay)
        }

        function test_tray_message_data() {
            return [{ tag: "windowed", visibility: Window.Windowed, messages: 2, text: "2 new messages" },
                    { tag: "maximised", visibility: Window.Maximized, messages: 0 }]
        }
        function test_tray_message(data) {
            main.visibility = data.visibility
            ErrorInterface.userMessageAdded(1, message(1))
            ErrorInterface.userMessageAdded(2, message(2))
            compare(main.tray.messages.length, data.messages)
            if (data.messages) {
                compare(main.tray.messages[0].message, "1 new message")
                compare(main.tray.messages[1].title, "There is a new message for you")
                compare(main.tray.messages[1].message, data.text)
            }
        }

        function test_dismiss_action_rules_data() {
            var dismiss = { type: "open_url", url: "https://morvane.test/dismissed" }
            var act = { type: "open_url", url: "https://morvane.test/acted" }
            return [{ tag: "closed unacted runs dismiss", msg: { dismiss_action: dismiss }, click: false, opened: ["https://morvane.test/dismissed"] },
                    { tag: "acted runs content only", msg: { dismiss_action: dismiss, content_action: act }, click: true, opened: ["https://morvane.test/acted"] },
                    { tag: "click without action keeps it open", msg: { dismiss_action: dismiss }, click: true, opened: [] }]
        }
        function test_dismiss_action_rules(data) {
            ErrorInterface.userMessageAdded(1, message(1, data.msg))
            tryCompare(dialog, "opened", true)
            if (data.click) {
                var area = null
                tryVerify(function () { area = findChild(dialog.contentItem, "notificationArea"); return area !== null })
                mouseClick(area)
            }
            if (dialog.opened)
                mouseClick(findChild(dialog.header, "closeMark"))
            tryCompare(dialog, "visible", false)
            compare(AppController.callsTo("openUrl").map(function (c) { return c[1] }), data.opened)
        }

        function test_picture_that_is_no_web_address_counts_as_failed() {
            ErrorInterface.userMessageAdded(1, message(1, { content: "file:///etc/hostname",
                                                             dismiss_action: { type: "open_url", url: "https://morvane.test/d" } }))
            ErrorInterface.userMessageAdded(2, message(2))
            tryVerify(function () { return dialog.currentNotification && dialog.currentNotification.id === 2 })
            compare(AppController.callsTo("openUrl").length, 1)
            compare(dialog.notifications.length, 1)
        }

        function test_withdrawal_of_shown_message_waits_two_seconds() {
            ErrorInterface.userMessageAdded(1, message(1, { dismiss_action: { type: "open_url", url: "https://morvane.test/d" } }))
            ErrorInterface.userMessageAdded(2, message(2))
            tryCompare(dialog, "opened", true)
            ErrorInterface.userMessageRemoved(1)
            verify(dialog.isLoading)
            wait(1500)
            compare(dialog.currentNotification.id, 1)
            tryVerify(function () { return dialog.currentNotification && dialog.currentNotification.id === 2 }, 1500)
            compare(AppController.callsTo("openUrl").length, 0)
            compare(dialog.notifications.length, 1)
        }

        function test_withdrawal_and_update_of_waiting_message() {
            ErrorInterface.userMessageAdded(1, message(1))
            ErrorInterface.userMessageAdded(2, message(2))
            ErrorInterface.userMessageAdded(3, message(3))
            ErrorInterface.userMessageUpdated(2, message(2, { content: PortalPeer.url + "/new.png" }))
            compare(dialog.notifications[1].content, PortalPeer.url + "/new.png")
            ErrorInterface.userMessageRemoved(3)
            compare(dialog.notifications.length, 2)
            verify(!dialog.timerLoad.running)
            ErrorInterface.userMessageRemoved(99)
            ErrorInterface.userMessageUpdated(99, message(99))
            compare(dialog.notifications.length, 2)
        }

        function test_update_of_shown_message_swaps_picture_after_wait() {
            ErrorInterface.userMessageAdded(1, message(1))
            tryCompare(dialog, "opened", true)
            ErrorInterface.userMessageUpdated(1, message(1, { content: PortalPeer.url + "/updated.png" }))
            verify(dialog.isLoading)
            verify(dialog.content.indexOf("picture-1") > 0)
            tryCompare(dialog, "content", PortalPeer.url + "/updated.png", 3000)
            verify(dialog.opened)
        }

        // A text picture format, so the peer can serve pictures of any shape.
        function xpm(width, height) {
            var rows = []
            for (var y = 0; y < height; ++y)
                rows.push('"' + ".".repeat(width) + '"')
            return '/* XPM */\nstatic char *p[] = {\n"' + width + " " + height + ' 1 1",\n". c #3366FF",\n'
                    + rows.join(",\n") + "};\n"
        }

        function test_picture_size_table_data() {
            return [{ tag: "landscape at 0.75", width: 4, height: 2, scale: 0.75, size: [615, 300], rescaled: [820, 400] },
                    { tag: "portrait", width: 2, height: 4, scale: 1, size: [600, 600], rescaled: [450, 450] },
                    { tag: "square at 0.75", width: 3, height: 3, scale: 0.75, size: [450, 450], rescaled: [600, 600] }]
        }
        function test_picture_size_table(data) {
            main.resizeAspectRatio = data.scale
            PortalPeer.script(200, xpm(data.width, data.height), 0)
            ErrorInterface.userMessageAdded(1, message(1, { content: PortalPeer.url + "/shape-" + data.width + "x" + data.height }))
            tryCompare(dialog, "width", data.size[0])
            compare(dialog.height, data.size[1])
            // The other scale while the picture is shown sizes the dialog again.
            main.resizeAspectRatio = data.scale === 1 ? 0.75 : 1
            tryCompare(dialog, "width", data.rescaled[0])
            compare(dialog.height, data.rescaled[1])
        }

        function test_escape_does_not_close() {
            ErrorInterface.userMessageAdded(1, message(1))
            tryCompare(dialog, "opened", true)
            keyClick(Qt.Key_Escape)
            verify(dialog.opened)
        }
    }
}
