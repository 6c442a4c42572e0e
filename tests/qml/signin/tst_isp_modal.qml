import QtQuick
import QtTest
import morvane

// The provider reward dialog: when it shows, its two stages, Claim.
SignInHarness {
    id: harness

    TestCase {
        name: "ISPModal"
        when: windowShown

        property var page: null

        function make(flag) {
            harness.resizeAspectRatio = 1
            page = harness.load(Qt.resolvedUrl("IspHost.qml"), { flagAtStart: flag })
            waitForRendering(page)
        }
        function part(name) { return findChild(page.dialog.contentItem, name) }
        function unwrap() {
            mouseClick(part("findOutButton"))
            tryCompare(part("claimButton"), "visible", true, 3000)
        }

        function test_flag_is_read_once_at_creation() {
            make(false)
            verify(!page.dialog.visible)
            page.controller.ispContractUpdated = true
            wait(50)
            verify(!page.dialog.visible, "a later flag does not reach this instance")
        }

        function test_waits_for_the_notifications_and_keeps_its_stage() {
            make(true)
            tryCompare(page.dialog, "opened", true, 3000)
            page.notifications.visible = true
            tryCompare(page.dialog, "visible", false, 3000)
            page.notifications.visible = false
            tryCompare(page.dialog, "opened", true, 3000)
            unwrap()
            page.notifications.visible = true
            tryCompare(page.dialog, "visible", false, 3000)
            page.notifications.visible = false
            tryCompare(page.dialog, "opened", true, 3000)
            verify(part("claimButton").visible, "back unwrapped")
            verify(!part("initialBadgeISP").visible)
        }

        function test_unwrapping_fades_once_and_shows_the_reward() {
            make(true)
            tryCompare(page.dialog, "opened", true, 3000)
            verify(part("initialBadgeISP").visible)
            verify(part("upperSpacer").visible)
            verify(!part("logoISP").visible)
            mouseClick(part("findOutButton"))
            mouseClick(part("findOutButton"))
            tryCompare(part("claimButton"), "visible", true, 3000)
            verify(part("badgeISP").visible)
            verify(part("logoISP").visible)
            verify(part("bodyFirstLine").visible)
            verify(!part("findOutButton").visible)
            verify(!part("upperSpacer").visible && !part("lowerSpacer").visible)
            tryCompare(part("claimButton"), "opacity", 1, 3000)
            compare(part("logoISP").width, 40, "the logo keeps its cell whatever the picture's size")
        }

        function test_claim_lowers_the_flag_and_closes_for_good() {
            make(true)
            tryCompare(page.dialog, "opened", true, 3000)
            keyClick(Qt.Key_Escape)
            mouseClick(harness, 5, 5)
            verify(page.dialog.visible, "neither Escape nor a press outside closes it")
            unwrap()
            mouseClick(part("claimButton"))
            compare(page.controller.ispContractUpdated, false)
            tryCompare(page.dialog, "visible", false, 3000)
            page.notifications.visible = true
            page.notifications.visible = false
            wait(50)
            verify(!page.dialog.visible)
        }

        function test_sizes_follow_the_scale_with_floors_data() {
            return [
                { tag: "large", r: 1, height: 408, title: 30, body: 14, button: 16 },
                { tag: "small", r: 0.75, height: 306, title: 28, body: 12, button: 14 }
            ]
        }
        function test_sizes_follow_the_scale_with_floors(data) {
            make(true)
            harness.resizeAspectRatio = data.r
            tryCompare(page.dialog, "opened", true, 3000)
            compare(page.dialog.height, data.height)
            compare(part("title").font.pixelSize, data.title)
            compare(part("bodyFirstLine").font.pixelSize, data.body)
            var button = part("findOutButton")
            compare(button.children[0].font.pixelSize, data.button)
            verify(button.width >= 82 * data.r)
            harness.resizeAspectRatio = 1
        }
    }
}
