import QtQuick
import QtQuick.Controls
import QtTest
import morvane

// Draws the dialogs, the onboarding pages, the tour card and the animations at both scales
// into artefacts/modals-*.png for a person to look at, over a green backdrop that shows
// wherever a picture is transparent.
TestMain {
    id: main

    websiteUrl: "https://morvane.test"
    isSnackBarComponentVisible: false

    FontLoader { source: "qrc:/qt/qml/morvane/content/fonts/Font-Awesome-Classic-Pro-Solid-v7.otf" }
    FontLoader { source: "qrc:/qt/qml/morvane/content/fonts/Ubuntu-Regular.ttf" }
    FontLoader { source: "qrc:/qt/qml/morvane/content/fonts/Ubuntu-Medium.ttf" }
    FontLoader { source: "qrc:/qt/qml/morvane/content/fonts/Ubuntu-Bold.ttf" }

    Rectangle { id: backdrop; anchors.fill: parent; z: -1; color: "#00FF00" }

    Loader {
        id: modalGeneralOnboarding
        anchors.fill: parent
        active: false
        sourceComponent: ModalGeneralOnboarding {}
    }

    TestCase {
        name: "ModalsShots"
        when: windowShown

        readonly property string components: "qrc:/qt/qml/morvane/content/components/"
        readonly property string longError: "Sign-in failed: the service answered 500 Internal Server Error while "
                                            + "checking the account (request 7f3a-19c2-44de); the session could not "
                                            + "be created and no token was issued. Try again later."

        function dialogs() {
            return [
                { tag: "modal", url: "ModalComponent/ModalComponent.qml",
                  props: { headerText: "Reset all settings", bodyText: "Do you really want to reset every setting?",
                           middleText: "Your games stay optimised.",
                           subBodyText: "You can read more <a href='https://morvane.test/help'>here</a>.",
                           buttonLeftText: "Cancel", buttonRightText: "Yes, reset", buttonRightIcon: "\uf08e",
                           isCloseButtonVisible: true } },
                { tag: "modal-busy", url: "ModalComponent/ModalComponent.qml",
                  props: { headerText: "A header much longer than the dialog can show on its single line of text",
                           bodyText: "Installing the driver.", buttonLeftText: "Cancel", buttonRightText: "Install",
                           isRightButtonLoading: true } },
                { tag: "unsaved", url: "ModalComponentSetRoutesConfirmation/ModalComponentSetRoutesConfirmation.qml",
                  props: {} },
                { tag: "image", url: "GeneralModalComponent/GeneralModalComponent.qml",
                  props: { image: "default-game-icon.png", mainText: "You are all set!",
                           secondaryText: "Your first game is optimised and ready to play.",
                           secondaryColor: "#878D97", buttonText: "Finish tutorial" } },
                { tag: "support", url: "ModalSupportCenter/ModalSupportCenter.qml",
                  props: { errorDetailsText: longError, modal: true } },
                { tag: "sso", url: "LoadingSSOModal/LoadingSSOModal.qml", props: { serviceName: "Discord" } },
                { tag: "recaptcha", url: "RecaptchaModal/RecaptchaModal.qml", props: {} },
                { tag: "region", url: "ModalRegionRemovedComponent/ModalRegionRemovedComponent.qml",
                  props: { appName: "Counter-Strike 2", category: "game", appId: 730,
                           server: "Valve Frankfurt #3", countryCode: "DE" } },
                { tag: "tour-start", url: "ModalGuidedTour/ModalGuidedTour.qml", props: {} },
                { tag: "tour-finish", url: "ModalGuidedTour/ModalGuidedTour.qml",
                  props: { isFinishVariant: true, headerPrimaryText: "ALL SET,", headerSecondaryText: "ENJOY!",
                           titleText: "You configured your first application!",
                           descriptionText: "Now, all you need is to open the game and enjoy the full experience of Morvane.",
                           primaryButtonText: "Add another game", secondaryButtonText: "Enjoy now" } },
                { tag: "tour-animation", url: "ModalGuidedTour/ModalGuidedTour.qml", props: { showAnimation: true },
                  wait: 1200 },
                { tag: "falling-icons", url: "ModalGuidedTour/AnimationFallingIcons.qml", props: {}, wait: 7700,
                  item: true },
            ]
        }

        function scaled(rows) {
            var out = []
            for (var s = 0; s < 2; ++s) {
                var scale = s === 0 ? 1 : 0.75
                for (var i = 0; i < rows.length; ++i)
                    out.push(Object.assign({}, rows[i], { tag: rows[i].tag + "-" + (scale === 1 ? "full" : "compact"),
                                                          scale: scale }))
            }
            return out
        }

        function useScale(scale) {
            main.resizeAspectRatio = scale
            main.width = 1440 * scale
            main.height = 810 * scale
        }

        function test_dialogs_data() { return scaled(dialogs()) }
        function test_dialogs(data) {
            useScale(data.scale)
            var d = main.load(components + data.url, data.props)
            if (!data.item) {
                d.open()
                tryCompare(d, "opened", true)
            }
            wait(data.wait || 150)
            grabImage(main).save("artefacts/modals-" + data.tag + ".png")
            main.unload()
        }

        // Each page is drawn with the window's rounded corners: the backdrop shows in the
        // corner and not a little way in.
        function test_onboarding_pages_data() {
            return scaled([{ tag: "onboarding-1", page: 0 }, { tag: "onboarding-2", page: 1 },
                           { tag: "onboarding-3", page: 2 }])
        }
        function test_onboarding_pages(data) {
            useScale(data.scale)
            modalGeneralOnboarding.active = true
            tryVerify(function () { return modalGeneralOnboarding.item !== null })
            var stack = findChild(modalGeneralOnboarding.item, "onboardingStackLayout")
            stack.currentIndex = data.page
            if (data.page === 2)
                mouseClick(findChild(modalGeneralOnboarding.item, "highPingButton"))
            // The page's picture is drawn from a copy of it, which comes a frame or two after the
            // page, and a busy machine can draw a frame before the page has its place: wait for
            // the copy inside the corner's curve and for the corners; square ones never pass.
            var image = null
            function opaqueInside() {
                var inside = image.pixel(25, 25)
                return inside.a > 0.99 && !Qt.colorEqual(inside, "#00FF00")
            }
            function transparentCorners() {
                return Qt.colorEqual(image.pixel(1, 1), "#00FF00")
                        && Qt.colorEqual(image.pixel(main.width - 2, main.height - 2), "#00FF00")
            }
            tryVerify(function () {
                image = grabImage(main)
                return opaqueInside() && transparentCorners()
            }, 5000, "opaque inside the corner's curve, transparent in the corners")
            image.save("artefacts/modals-" + data.tag + ".png")
            if (data.page === 1)
                verify(colourfulShare(image, 0.55, 1) > 0.08, "the catalogue page's right half shows a picture")
            modalGeneralOnboarding.active = false
        }

        // The share of coloured, not dark pixels in a band of the window, sampled on a grid: a
        // wall of plain grey tiles on a dark ground has next to none (0.03, the red marks only).
        function colourfulShare(image, fromX, toX) {
            var coloured = 0
            var samples = 0
            for (var i = 0; i < 40; ++i) {
                for (var j = 0; j < 24; ++j) {
                    var x = Math.floor(main.width * (fromX + (toX - fromX) * (i + 0.5) / 40))
                    var y = Math.floor(main.height * (0.05 + 0.9 * (j + 0.5) / 24))
                    var c = image.pixel(x, y)
                    if (c.hsvSaturation > 0.35 && c.hsvValue > 0.3)
                        ++coloured
                    ++samples
                }
            }
            return coloured / samples
        }
    }
}
