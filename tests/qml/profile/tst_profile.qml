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
            ProfileController.affiliateId = "0"
            ProfileController.email = "demo@morvane.test"
            main.overlay = false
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
    }
}
