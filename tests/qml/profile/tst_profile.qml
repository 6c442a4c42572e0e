import QtQuick
import QtTest
import morvane

TestMain {
    id: main

    // The dimming as it stood when each sign-out was asked for.
    property var overlayAtLogout: []
    Connections {
        target: LoginController
        function onCallsChanged() {
            var calls = LoginController.calls
            if (calls.length > 0 && calls[calls.length - 1][0] === "logout")
                main.overlayAtLogout.push(main.overlay)
        }
    }

    TestCase {
        name: "ProfilePage"
        when: windowShown

        function init() {
            LoginController.clear()
            AppController.clear()
            ProfileController.affiliateId = "0"
            ProfileController.email = "demo@morvane.test"
            ProfileController.internetProvider = "Loopback Networks"
            ProfileController.country = "DE"
            main.overlay = false
            main.hideAuthSnackBar = true
            main.timeoutTimer.interval = 10000
        }
        function cleanup() { main.unload() }

        function profilePage() {
            var page = main.load("qrc:/qt/qml/morvane/content/views/Profile/Profile.qml")
            verify(page)
            return page
        }
        function find(item, name) {
            if (!item) return null
            if (item.objectName === name) return item
            // data holds the visual children and the rest, such as the page's dialog.
            var children = item.data || item.children || []
            for (var i = 0; i < children.length; ++i) {
                var hit = find(children[i], name)
                if (hit) return hit
            }
            if (item.contentItem && item.contentItem !== item) return find(item.contentItem, name)
            return null
        }
        function clickOn(item) { mouseClick(item, item.width / 2, item.height / 2) }
        function openDialog(page) {
            clickOn(find(page, "buttonLogOutMouseArea"))
            var dialog = find(page, "logoutDialog")
            tryVerify(function () { return dialog.opened })
            verify(main.overlay)
            return dialog
        }

        // "Confirm" closes the dialog, so the dimming is gone, before it signs out with the
        // stored credentials erased; "Cancel" and Escape only close it.
        function test_logout_confirmation_data() {
            return [
                { tag: "confirm", button: "modalRightButton", logouts: 1 },
                { tag: "cancel", button: "modalLeftButton", logouts: 0 },
                { tag: "escape", button: "", logouts: 0 }
            ]
        }
        function test_logout_confirmation(data) {
            var page = profilePage()
            var dialog = openDialog(page)
            compare(dialog.headerText, "Log out")
            compare(dialog.bodyText, " Are you sure you want to log out? ")
            main.overlayAtLogout = []
            if (data.button === "")
                keyClick(Qt.Key_Escape)
            else
                clickOn(find(dialog.footer, data.button))
            tryVerify(function () { return !dialog.opened })
            verify(!main.overlay)
            var logouts = LoginController.callsTo("logout")
            compare(logouts.length, data.logouts)
            if (data.logouts > 0) {
                compare(logouts[0][1], true)
                compare(main.overlayAtLogout, [false])
            }
        }

        // Exactly one of "Activate" and the affiliate link shows; the link is the site's
        // affiliate address, and a click copies it and says so in a snack bar.
        function test_affiliate_block_data() {
            return [
                { tag: "none", id: "0", linkShown: false },
                { tag: "empty", id: "", linkShown: true },
                { tag: "member", id: "42", linkShown: true }
            ]
        }
        function test_affiliate_block(data) {
            ProfileController.affiliateId = data.id
            var page = profilePage()
            compare(page.isAffiliateLinkActive, data.linkShown)
            compare(find(page, "activateButton").visible, !data.linkShown)
            compare(find(page, "referralLinkButton").visible, data.linkShown)
            if (!data.linkShown)
                return
            compare(find(page, "referralLinkText").text, "https://morvane.test/aff.php?aff=" + data.id)
            clickOn(find(page, "referralLinkButton"))
            compare(main.toasts.length, 1)
            compare(main.toasts[0].contentString, "Link copied to clipboard")
            compare(main.toasts[0].isSnackBar, true)
        }

        // The whole address goes to the clipboard, however the card shortens it.
        function test_long_affiliate_link_is_copied_whole() {
            ProfileController.affiliateId = "98765432109876543210987654321098765432100"
            var page = profilePage()
            var text = find(page, "referralLinkText")
            var whole = "https://morvane.test/aff.php?aff=" + ProfileController.affiliateId
            compare(text.text, whole)
            tryVerify(function () { return text.truncated }, 2000, "the card shows a shortened link")
            clickOn(find(page, "referralLinkButton"))
            var paste = Qt.createQmlObject("import QtQuick; TextEdit {}", main)
            paste.paste()
            compare(paste.text, whole)
            paste.destroy()
            compare(main.toasts.length, 1)
            compare(main.toasts[0].contentString, "Link copied to clipboard")
        }

        // An address of more than 30 UTF-16 units gets the pointing hand and, under the pointer,
        // the tooltip with the whole address; 30 or fewer get neither, even when shortened. A
        // change of the account's address while the page is open moves the rule with it.
        function test_long_email_rule_data() {
            var thirty = "abcdefghijklmnopqrst@morv.test"
            return [
                { tag: "empty", email: "", hand: false },
                { tag: "30", email: thirty, hand: false },
                { tag: "31", email: "x" + thirty, hand: true },
                { tag: "30 units with a pair", email: "\ud83d\ude00" + thirty.substring(2), hand: false },
                { tag: "long", email: "a.very.long.address.for.a.narrow.card@morvane.test", hand: true }
            ]
        }
        function test_long_email_rule(data) {
            var page = profilePage()
            ProfileController.email = data.email
            var line = find(page, "emailText")
            var area = find(page, "emailTextMouseArea")
            var tip = find(page, "emailToolTip")
            compare(line.text, data.email)
            compare(line.lineCount <= 1, true)
            compare(area.cursorShape, data.hand ? Qt.PointingHandCursor : Qt.ArrowCursor)
            mouseMove(area, 2, area.height / 2)
            tryCompare(area, "containsMouse", true)
            tryCompare(tip, "visible", data.hand)
            if (data.hand)
                compare(tip.title, data.email)
            mouseMove(page, 1, 1)
            tryCompare(tip, "visible", false)
        }

        // "More Details" and "Activate" each ask the portal for a signed-in link to their page
        // and open it; a refused request opens the site's page itself.
        function test_single_sign_on_pages_data() {
            var signed = "{\"url\": \"https://morvane.test/signed\"}"
            return [
                { tag: "client area", control: "buttonMoreDetailsMouseArea", path: "/auth/sso?path=clientarea",
                  status: 200, body: signed, opens: "https://morvane.test/signed" },
                { tag: "client area refused", control: "buttonMoreDetailsMouseArea", path: "/auth/sso?path=clientarea",
                  status: 401, body: "{}", opens: "https://morvane.test/clientarea" },
                { tag: "affiliates", control: "activateButton", path: "/auth/sso?path=affiliates",
                  status: 200, body: signed, opens: "https://morvane.test/signed" },
                { tag: "affiliates failing", control: "activateButton", path: "/auth/sso?path=affiliates",
                  status: 500, body: "oops", opens: "https://morvane.test/affiliates" }
            ]
        }
        function test_single_sign_on_pages(data) {
            AppController.portalApiUrl = PortalPeer.url
            PortalPeer.script(data.status, data.body, 0)
            var page = profilePage()
            clickOn(find(page, data.control))
            tryCompare(PortalPeer, "requests", 1, 5000)
            compare(PortalPeer.lastPath, data.path)
            compare(PortalPeer.lastAuthorization, "Bearer " + ProfileController.authToken)
            tryVerify(function () { return AppController.callsTo("openUrl").length === 1 }, 5000)
            compare(AppController.callsTo("openUrl")[0][1], data.opens)
        }

        // The card is the row's only one and spans it; the flag is the country's picture.
        function test_card_and_flag() {
            var page = profilePage()
            var card = find(page, "myDataCard")
            compare(card.width, card.parent.width)
            var flag = find(page, "countryFlag")
            compare(String(flag.source), "qrc:/qt/qml/morvane/content/assets/images/flags/DE.png")
            tryCompare(flag, "status", Image.Ready)
            compare(find(page, "countryText").text, "Germany")
        }

        // The provider is read when the page is built: a later change shows on the next page only.
        function test_provider_read_once() {
            var page = profilePage()
            compare(find(page, "providerText").text, "Loopback Networks")
            ProfileController.internetProvider = "Another Provider"
            wait(0)
            compare(find(page, "providerText").text, "Loopback Networks")
            main.unload()
            compare(find(profilePage(), "providerText").text, "Another Provider")
        }
    }
}
