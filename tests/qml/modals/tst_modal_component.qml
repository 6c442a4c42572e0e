import QtQuick
import QtQuick.Controls
import QtTest
import morvane
import MorvaneTestControllers

TestMain {
    id: main

    SlowSwitchController { id: slowController; delayMs: 30 }

    TestCase {
        name: "ModalComponent"
        when: windowShown

        readonly property string url: "qrc:/qt/qml/morvane/content/components/ModalComponent/ModalComponent.qml"

        function init() {
            main.resizeAspectRatio = 1
            AppController.clear()
        }

        function dialog(props) {
            var d = main.load(url, props)
            var log = { left: 0, right: 0, close: 0, rejected: 0 }
            d.leftButtonClicked.connect(function () { log.left++ })
            d.rightButtonClicked.connect(function () { log.right++ })
            d.closeButtonClicked.connect(function () { log.close++ })
            d.rejected.connect(function () { log.rejected++ })
            d.open()
            tryCompare(d, "opened", true)
            return { d: d, log: log }
        }

        function test_width_data() {
            return [
                { tag: "short buttons floor at 500", props: { buttonLeftText: "No", buttonRightText: "Yes" }, width: 500 },
                { tag: "fixed width", props: { dialogWidth: 581, buttonRightText: "Ok" }, width: 581 },
                { tag: "caller's width wins", props: { dialogWidth: 581, width: 430 }, width: 430 },
            ]
        }
        function test_width(data) {
            compare(dialog(data.props).d.width, data.width)
        }

        function test_long_buttons_widen_the_dialog() {
            var label = "A very long label that makes a wide button indeed"
            var d = dialog({ buttonLeftText: label, buttonRightText: label + " too" }).d
            var left = findChild(d, "modalLeftButton"), right = findChild(d, "modalRightButton")
            verify(left.width + right.width + 50 > 500)
            compare(d.width, left.width + right.width + 50)
        }

        // The blocks' margins show in the column's height beyond the blocks themselves.
        function test_block_margins_data() {
            return [
                { tag: "body alone", body: "B", sub: "", margins: 6 + 33 },
                { tag: "body and sub-body", body: "B", sub: "S", margins: 6 + 0 + 16 + 0 + 31 },
                { tag: "sub-body alone", body: "", sub: "S", margins: 4 + 13 },
            ]
        }
        function test_block_margins(data) {
            var d = dialog({ bodyText: data.body, subBodyText: data.sub, buttonRightText: "Ok" }).d
            var body = findChild(d, "dialogBodyText"), sub = findChild(d, "dialogSubBodyText")
            compare(body.visible, data.body !== "")
            compare(sub.visible, data.sub !== "")
            var blocks = (body.visible ? body.implicitHeight : 0) + (sub.visible ? sub.implicitHeight : 0)
            tryVerify(function () { return d.contentItem.implicitHeight - blocks === data.margins })
            // Nothing is squeezed: every block gets its whole height.
            tryVerify(function () { return body.height === body.implicitHeight && sub.height === sub.implicitHeight })
        }

        function test_no_buttons_no_footer() {
            var d = dialog({ headerText: "Notice", bodyText: "Body", isCloseButtonVisible: true }).d
            var footer = findChild(d, "footerRectangle")
            verify(!footer.visible)
            compare(footer.height, 0)
            verify(findChild(d, "dialogSpacer").visible)
        }

        function test_right_button_alone_sits_24_from_the_edge() {
            var d = dialog({ buttonRightText: "Ok" }).d
            var right = findChild(d, "modalRightButton")
            verify(!findChild(d, "modalLeftButton").visible)
            var p = right.mapToItem(d.footer, right.width, 0)
            compare(d.footer.width - p.x, 24)
        }

        function test_escape_policy_data() {
            return [{ tag: "closes", escape: true }, { tag: "ignored", escape: false }]
        }
        function test_escape_policy(data) {
            var t = dialog({ shouldCloseOnEscape: data.escape, focus: true, buttonLeftText: "No", buttonRightText: "Yes" })
            keyClick(Qt.Key_Escape)
            compare(t.d.opened, !data.escape)
            compare(t.log.rejected, data.escape ? 1 : 0)
            compare(t.log.left + t.log.right, 0)
            mouseClick(main, 5, 5)
            compare(t.d.opened, !data.escape)
        }

        function test_focus_enter_and_tab_data() {
            return [
                { tag: "left first", leftFocused: true, first: "modalLeftButton", other: "modalRightButton" },
                { tag: "right first", leftFocused: false, first: "modalRightButton", other: "modalLeftButton" },
            ]
        }
        function test_focus_enter_and_tab(data) {
            var t = dialog({ isLeftButtonFocused: data.leftFocused, focus: true, buttonLeftText: "No", buttonRightText: "Yes" })
            tryVerify(function () { return findChild(t.d, data.first).activeFocus })
            keyClick(Qt.Key_Enter)
            compare(t.log.left, data.leftFocused ? 1 : 0)
            compare(t.log.right, data.leftFocused ? 0 : 1)
            keyClick(Qt.Key_Tab)
            verify(findChild(t.d, data.other).activeFocus)
            verify(t.d.opened, "a button never closes the dialog by itself")
        }

        function test_busy_right_button() {
            var t = dialog({ focus: true, buttonLeftText: "No", buttonRightText: "Yes", isRightButtonLoading: true })
            var right = findChild(t.d, "modalRightButton")
            verify(!right.enabled)
            verify(findChild(t.d, "rightButtonLoadingIcon").visible)
            compare(findChild(t.d, "rightButtonBackground").color.toString(), "#242933")
            compare(findChild(t.d, "rightButtonLabel").color.toString(), "#555c68")
            mouseClick(right)
            keyClick(Qt.Key_Enter)
            compare(t.log.right, 0)
            mouseClick(findChild(t.d, "modalLeftButton"))
            compare(t.log.left, 1)
            t.d.isRightButtonLoading = false
            verify(right.enabled)
            verify(!findChild(t.d, "rightButtonLoadingIcon").visible)
            compare(findChild(t.d, "rightButtonBackground").color.toString(), "#f52929")
        }

        function test_footer_spinner_hidden_by_the_controller() {
            var d = dialog({ controller: slowController, buttonLeftText: "No", buttonRightText: "Yes" }).d
            var handler = d.footerRectangle.asyncChangeHandler
            handler.loadIndicator.visible = true
            verify(!findChild(d, "modalLeftButton").visible)
            verify(!findChild(d, "modalRightButton").visible)
            d.footerRectangle.enabled = false
            slowController.asyncSetProperty("setting", !slowController.setting, d.footerRectangle)
            tryCompare(handler.loadIndicator, "visible", false)
            verify(d.footerRectangle.enabled)
            verify(findChild(d, "modalLeftButton").visible)
            verify(findChild(d, "modalRightButton").visible)
        }

        function test_links_open_only_web_pages_data() {
            return [
                { tag: "https", link: "https://morvane.test/help", opened: true },
                { tag: "http", link: "http://127.0.0.1:8080/x", opened: true },
                { tag: "file", link: "file:///etc/passwd", opened: false },
                { tag: "custom scheme", link: "steam://run/1", opened: false },
                { tag: "no host", link: "https://", opened: false },
            ]
        }
        function test_links_open_only_web_pages(data) {
            var d = dialog({ subBodyText: "<a href='" + data.link + "'>here</a>", buttonRightText: "Ok" }).d
            if (!data.opened)
                ignoreWarning(new RegExp("Refusing to open a non-web address"))
            findChild(d, "dialogSubBodyText").linkActivated(data.link)
            compare(AppController.callsTo("openUrl").length, data.opened ? 1 : 0)
            verify(d.opened)
        }

        function test_plain_text_shows_markup_as_written() {
            var markup = "<a href='file:///x'>click</a>"
            var d = dialog({ plainText: true, headerText: markup, bodyText: markup }).d
            compare(findChild(d, "dialogBodyText").textFormat, Text.PlainText)
            compare(findChild(d, "dialogHeaderText").textFormat, Text.PlainText)
            var rich = dialog({ bodyText: markup }).d
            compare(findChild(rich, "dialogBodyText").textFormat, Text.AutoText)
        }

        function test_header_tooltip_only_while_truncated_data() {
            return [
                { tag: "fits", header: "Short", truncated: false },
                { tag: "too long", header: "A header much longer than any dialog of five hundred pixels could hold on one line", truncated: true },
            ]
        }
        function test_header_tooltip_only_while_truncated(data) {
            var d = dialog({ headerText: data.header, buttonRightText: "Ok" }).d
            var header = findChild(d, "dialogHeaderText")
            compare(header.truncated, data.truncated)
            mouseMove(header, 10, header.height / 2)
            var tip = findChild(d, "dialogHeaderToolTip")
            tryCompare(tip, "visible", data.truncated)
            if (!data.truncated)
                return
            // The whole title stands over the dialog that cut it, not behind it.
            tryCompare(tip, "opened", true)
            var overlay = d.parent
            var tipItem = tip.background.parent
            var centre = tipItem.mapToItem(overlay, tipItem.width / 2, tipItem.height / 2)
            verify(d.background.parent.contains(d.background.parent.mapFromItem(overlay, centre.x, centre.y)),
                   "the tooltip lies over the dialog")
            compare(overlay.childAt(centre.x, centre.y), tipItem)
        }

        function test_close_glyph_data() {
            return [{ tag: "full", scale: 1, size: 20 }, { tag: "compact", scale: 0.75, size: 15 }]
        }
        function test_close_glyph(data) {
            main.resizeAspectRatio = data.scale
            var t = dialog({ headerText: "Notice", isCloseButtonVisible: true })
            var glyph = findChild(t.d, "dialogCloseButton")
            compare(glyph.font.pixelSize, data.size)
            mouseClick(glyph)
            compare(t.log.close, 1)
            tryCompare(t.d, "opened", false)
        }
    }
}
