import QtQuick
import QtTest
import morvane

SignInHarness {
    id: harness

    Component {
        id: headerComponent
        HeaderSettings {
            width: 800
            pageTitle: "Settings"
            pageDescription: "How the client behaves"
            sourceImage: "qrc:/qt/qml/morvane/content/assets/images/logo-morvane.png"
        }
    }

    TestCase {
        name: "SharedBoxes"
        when: windowShown

        function test_warning_defaults_and_empty_glyph_cell_data() {
            return [{ tag: "large", r: 1 }, { tag: "small", r: 0.75 }]
        }
        function test_warning_defaults_and_empty_glyph_cell(data) {
            harness.resizeAspectRatio = data.r
            var box = harness.load(Qt.resolvedUrl("WarningHost.qml")).box
            verify(Qt.colorEqual(box.color, "#FFCC00"))
            verify(Qt.colorEqual(findChild(box, "warningMessage").color, "#878D97"))
            compare(box.radius, 4)
            compare(box.height, 70 * data.r)
            compare(findChild(box, "warningGlyph").font.pixelSize, Math.round(Math.max(14 * data.r, 10)), "whole pixels")
            var message = findChild(box, "warningMessage")
            var expected = 15 * data.r + Math.floor(20 * data.r) + 10 * data.r
            // The layout puts each cell on whole pixels.
            tryVerify(function () { return Math.abs(message.x - expected) < 1.5 }, 1000, "x " + message.x)
            harness.resizeAspectRatio = 1
        }

        function test_header_email_only_on_the_profile_page_data() {
            return [{ tag: "none", page: "", email: false }, { tag: "capitalised", page: "Profile", email: false },
                    { tag: "profile", page: "profile", email: true }]
        }
        function test_header_email_only_on_the_profile_page(data) {
            ProfileController.email = "demo@morvane.test"
            var header = createTemporaryObject(headerComponent, harness, { page: data.page })
            tryVerify(function () { return header.height > 0 })
            compare(findChild(header, "headerEmailRow").visible, data.email)
            compare(findChild(header, "headerEmail").text, "demo@morvane.test")
            compare(findChild(header, "headerTitle").text, "Settings")
        }
    }
}
