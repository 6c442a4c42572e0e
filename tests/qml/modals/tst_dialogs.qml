import QtQuick
import QtQuick.Controls
import QtTest
import morvane

TestMain {
    id: main

    isToastAutoHideVisible: true
    websiteUrl: "https://morvane.test"

    TestCase {
        name: "Dialogs"
        when: windowShown

        function init() {
            main.resizeAspectRatio = 1
            main.overlay = false
            main.blur = false
            main.isToastAutoHideVisible = true
            main.isAnyServerUnavailable = true
            main.websiteUrl = "https://morvane.test"
            main.pagesLoader.navigations = []
            AppController.clear()
            LoginController.clear()
            GamePageController.appId = -1
        }

        function component(path) { return "qrc:/qt/qml/morvane/content/components/" + path }
        function opened(path, props) {
            var d = main.load(component(path), props)
            if (!d.opened)
                d.open()
            tryCompare(d, "opened", true)
            return d
        }

        // Unsaved changes: fixed texts on the frame, own signal names, the cover follows.
        function test_unsaved_changes_data() {
            return [
                { tag: "no blur clears the toast flag", blur: false, toastAfter: false },
                { tag: "blur keeps the toast flag", blur: true, toastAfter: true },
            ]
        }
        function test_unsaved_changes(data) {
            main.blur = data.blur
            var d = main.load(component("ModalComponentSetRoutesConfirmation/ModalComponentSetRoutesConfirmation.qml"),
                              { focus: true })
            d.openedChanged.connect(function () { main.followDialog(d.opened) })
            d.open()
            tryCompare(d, "opened", true)
            var log = { leave: 0, cancel: 0 }
            d.rightButtonSetRoutesClicked.connect(function () { log.leave++ })
            d.leftButtonSetRouteClicked.connect(function () { log.cancel++ })
            compare(findChild(d, "dialogHeaderText").text, "Unsaved Changes")
            compare(findChild(d, "dialogBodyText").text, "Settings were not saved. Do you really want to leave?")
            verify(main.overlay)
            compare(main.isToastAutoHideVisible, data.toastAfter)
            mouseClick(findChild(d, "modalRightButton"))
            mouseClick(findChild(d, "modalLeftButton"))
            compare([log.leave, log.cancel], [1, 1])
            verify(d.opened, "the caller closes it")
            main.isToastAutoHideVisible = true
            keyClick(Qt.Key_Escape)
            tryCompare(d, "opened", false)
            verify(!main.overlay)
            compare(main.isToastAutoHideVisible, data.toastAfter)
            compare([log.leave, log.cancel], [1, 1])
        }

        function test_image_dialog_data() {
            return [
                { tag: "full", scale: 1, size: [371, 450], picture: 250, glyph: 20 },
                { tag: "compact", scale: 0.75, size: [278.25, 337.5], picture: 187.5, glyph: 15 },
            ]
        }
        function test_image_dialog(data) {
            main.resizeAspectRatio = data.scale
            var d = opened("GeneralModalComponent/GeneralModalComponent.qml",
                           { image: "default-game-icon.png", mainText: "Done", secondaryText: "",
                             secondaryColor: "#22EBA3", buttonText: "Finish" })
            var log = { button: 0, close: 0 }
            d.buttonAction.connect(function () { log.button++ })
            d.closeAction.connect(function () { log.close++ })
            compare([d.width, d.height], data.size)
            compare(findChild(d, "picture").height, data.picture)
            compare(findChild(d, "closeCross").font.pixelSize, data.glyph)
            compare(findChild(d, "mainText").font.pixelSize, 20)
            compare(findChild(d, "secondaryText").height, 34 * data.scale)
            mouseClick(findChild(d, "buttonFinishTutorial"))
            mouseClick(findChild(d, "closeCross"))
            mouseClick(findChild(d, "closeCross"))
            compare([log.button, log.close], [1, 2])
            verify(d.opened)
            d.secondaryColor = "#EC4046"
            compare(findChild(d, "secondaryText").color.toString(), "#ec4046")
        }

        function test_support_centre_copies_the_whole_text() {
            var text = "internal error <b>42</b>: " + "the service could not answer the sign-in request in time ".repeat(4)
            var d = opened("ModalSupportCenter/ModalSupportCenter.qml", { errorDetailsText: text, modal: true })
            compare([d.width, d.height], [760, 440])
            var shown = findChild(d, "errorText")
            compare(shown.textFormat, Text.PlainText)
            verify(shown.truncated)
            mouseClick(findChild(d, "copyButton"))
            var hidden = findChild(d, "hiddenCopy")
            compare(hidden.selectedText, text)
            // The clipboard holds what was copied: paste it back into an empty editor.
            hidden.text = ""
            hidden.paste()
            compare(hidden.text, text)
        }

        function test_support_centre_closing() {
            var d = opened("ModalSupportCenter/ModalSupportCenter.qml", { errorDetailsText: "x", modal: true })
            mouseClick(main, 4, 4)
            verify(d.opened, "a press outside does not close it")
            keyClick(Qt.Key_Escape)
            tryCompare(d, "opened", false)
            d = opened("ModalSupportCenter/ModalSupportCenter.qml", { errorDetailsText: "x", modal: true })
            mouseClick(findChild(d, "closeButton"))
            tryCompare(d, "opened", false)
        }

        function test_support_centre_channels_data() {
            return [
                { tag: "configured site", site: "https://www.morvane.test/", email: "support@morvane.test",
                  chat: "https://www.morvane.test/discord" },
                { tag: "local service", site: "https://127.0.0.1:18443", email: "support@[127.0.0.1]",
                  chat: "https://127.0.0.1:18443/discord" },
            ]
        }
        function test_support_centre_channels(data) {
            main.websiteUrl = data.site
            var d = opened("ModalSupportCenter/ModalSupportCenter.qml", { errorDetailsText: "x" })
            compare(findChild(d, "linkEmail").text, "Email : " + data.email)
            verify(findChild(d, "linkChat").text.indexOf(">" + data.chat + "<") > 0)
            findChild(d, "linkSite").linkActivated("https://morvane.test")
            ignoreWarning(new RegExp("Refusing to open a non-web address"))
            findChild(d, "linkChat").linkActivated("javascript:alert(1)")
            compare(AppController.callsTo("openUrl").map(function (c) { return c[1] }), ["https://morvane.test"])
        }

        // The two browser waits: only "Cancel" ends them, after stopping the flow.
        function test_wait_dialogs_data() {
            return [
                { tag: "single sign-on", path: "LoadingSSOModal/LoadingSSOModal.qml", props: { serviceName: "Discord" },
                  title: "Connecting your Discord account...", stop: "stopOAuth2Flow" },
                { tag: "empty service", path: "LoadingSSOModal/LoadingSSOModal.qml", props: {},
                  title: "Connecting your  account...", stop: "stopOAuth2Flow" },
                { tag: "reCAPTCHA", path: "RecaptchaModal/RecaptchaModal.qml", props: {},
                  title: "Waiting for reCAPTCHA...", stop: "stopRecaptcha" },
            ]
        }
        function test_wait_dialogs(data) {
            var d = opened(data.path, data.props)
            compare([d.width, d.height], [511, 248])
            compare(findChild(d, "waitTitle").text, data.title)
            keyClick(Qt.Key_Escape)
            mouseClick(main, 4, 4)
            mouseClick(findChild(d, "didNotOpen"))
            verify(d.opened)
            compare(LoginController.calls.length, 0)
            var cancel = findChild(d, "labelCancel")
            mouseMove(cancel)
            tryCompare(cancel, "color", "#ec4046")
            mouseClick(cancel)
            compare(LoginController.calls.map(function (c) { return c[0] }), [data.stop])
            tryCompare(d, "opened", false)
        }

        function test_wait_spinner_steps() {
            var d = opened("RecaptchaModal/RecaptchaModal.qml", {})
            var timer = findChild(d, "spinTimer"), image = findChild(d, "spinnerImage")
            timer.stop()
            var angles = []
            for (var i = 0; i < 9; ++i) {
                timer.triggered()
                angles.push(image.rotation)
            }
            compare(angles, [40, 80, 120, 160, 200, 240, 280, 320, 0])
        }

        function region(props) {
            var d = opened("ModalRegionRemovedComponent/ModalRegionRemovedComponent.qml", props)
            d.postponed.connect(function () { main.isAnyServerUnavailable = false })
            return d
        }

        function test_region_notice_change_server() {
            var d = region({ appName: "Game <b>X</b>", category: "game", appId: 730, server: "Frankfurt", countryCode: "DE" })
            keyClick(Qt.Key_Escape)
            mouseClick(main, 4, 4)
            verify(d.opened, "only its actions close it")
            compare(findChild(d, "gameName").textFormat, Text.PlainText)
            mouseClick(findChild(d, "changeServerButton"))
            compare(GamePageController.appId, 730)
            compare(main.pagesLoader.navigations.length, 1)
            var nav = main.pagesLoader.navigations[0]
            compare(nav.pageName, "RegionSelection")
            compare(nav.data, { appId: 730, gameName: "Game <b>X</b>", category: "game" })
            verify(main.isAnyServerUnavailable)
            tryCompare(d, "opened", false)
        }

        function test_region_notice_do_it_later() {
            var d = region({ appName: "Game", appId: 0, server: "Paris", countryCode: "" })
            verify(!findChild(d, "gameIconCell").visible)
            verify(!findChild(d, "flagCell").visible)
            mouseClick(findChild(d, "doItLaterButton"))
            verify(!main.isAnyServerUnavailable)
            compare(main.pagesLoader.navigations.length, 0)
            tryCompare(d, "opened", false)
        }
    }
}
