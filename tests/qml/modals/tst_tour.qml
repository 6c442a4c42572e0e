import QtQuick
import QtQuick.Controls
import QtTest
import morvane

TestMain {
    id: main

    // Counts the tours the card starts.
    property int tourStarts: 0
    function startTutorial() { tourStarts++ }

    Item { id: sizedParent }

    TestCase {
        name: "Tour"
        when: windowShown

        function init() {
            main.resizeAspectRatio = 1
            main.tourStarts = 0
        }

        // The length of one loop of an animation group, summed as the animation plays it.
        function cycle(animation) {
            var kind = animation.toString()
            var parts = animation.animations
            if (kind.indexOf("Sequential") >= 0) {
                var sum = 0
                for (var i = 0; i < parts.length; ++i)
                    sum += cycle(parts[i])
                return sum
            }
            if (parts !== undefined) {
                var longest = 0
                for (var j = 0; j < parts.length; ++j)
                    longest = Math.max(longest, cycle(parts[j]))
                return longest
            }
            return animation.duration !== undefined ? animation.duration : 0
        }

        function tour(props) {
            var t = main.load("qrc:/qt/qml/morvane/content/components/ModalGuidedTour/ModalGuidedTour.qml", props)
            var log = { primary: 0, secondary: 0 }
            t.primaryAction.connect(function () { log.primary++ })
            t.secondaryAction.connect(function () { log.secondary++ })
            t.tutorialStartRequested.connect(main.startTutorial)
            t.closed.connect(function () { if (main) main.unload() })
            t.open()
            tryCompare(t, "opened", true)
            return { t: t, log: log }
        }

        function test_sizes_data() {
            return [
                { tag: "roomy window", parent: [1280, 800], size: [520, 530] },
                { tag: "low window", parent: [720, 560], size: [520, 512] },
                { tag: "tiny window keeps the minimum width only", parent: [380, 400], size: [360, 352] },
            ]
        }
        function test_sizes(data) {
            var t = tour({}).t
            sizedParent.width = data.parent[0]
            sizedParent.height = data.parent[1]
            t.parent = sizedParent
            compare([t.width, t.height], data.size)
        }

        function test_start_animates_then_starts_the_tutorial() {
            var r = tour({ startDelayInterval: 150 })
            verify(findChild(r.t, "startRocket").visible)
            mouseClick(findChild(r.t, "startButton"))
            verify(r.t.showAnimation)
            verify(findChild(r.t, "quickSetupCard"))
            verify(r.t.opened)
            compare(main.tourStarts, 0)
            tryCompare(main, "tourStarts", 1, 2000)
            compare([r.log.primary, r.log.secondary], [0, 0])
        }

        function test_escape_during_the_animation_starts_nothing() {
            var r = tour({ startDelayInterval: 150 })
            mouseClick(findChild(r.t, "startButton"))
            keyClick(Qt.Key_Escape)
            wait(400)
            compare(main.tourStarts, 0)
        }

        function test_buttons_data() {
            return [
                { tag: "start variant, left", props: {}, button: "exploreButton", log: [1, 0] },
                { tag: "finish variant, left", props: { isFinishVariant: true }, button: "exploreButton", log: [1, 0] },
                { tag: "finish variant, right", props: { isFinishVariant: true }, button: "startButton", log: [0, 1] },
            ]
        }
        function test_buttons(data) {
            var r = tour(data.props)
            var log = r.log
            compare(findChild(r.t, "startRocket").visible, !data.props.isFinishVariant)
            mouseClick(findChild(r.t, data.button))
            compare([log.primary, log.secondary], data.log)
            compare(main.tourStarts, 0)
            verify(!main.loaded, "the card closed and its owner dropped it")
        }

        function test_backdrop_click_keeps_the_card() {
            var r = tour({})
            mouseClick(main, 3, 3)
            verify(r.t.opened)
            keyClick(Qt.Key_Escape)
            compare([r.log.primary, r.log.secondary], [0, 0])
        }

        function test_cycles_data() {
            return [
                { tag: "quick set-up carousel", url: "ModalQuickSetup/LoadStateQuickSetup.qml", anim: "scrollAnimation", ms: 24000 },
                { tag: "quick set-up glyph", url: "ModalQuickSetup/LoadStateQuickSetup.qml", anim: "iconSearchAnimation", ms: 24800 },
                { tag: "falling icons", url: "ModalGuidedTour/AnimationFallingIcons.qml", anim: "mainAnim", ms: 8890 },
            ]
        }
        function test_cycles(data) {
            var item = main.load("qrc:/qt/qml/morvane/content/components/" + data.url, {})
            var animation = item[data.anim]
            tryCompare(animation, "running", true)
            compare(cycle(animation), data.ms)
        }

        function test_carousel_first_step() {
            var item = main.load("qrc:/qt/qml/morvane/content/components/ModalQuickSetup/LoadStateQuickSetup.qml", {})
            var view = findChild(item, "carousel")
            compare(view.count, 8)
            tryCompare(view, "offset", 1, 2000)
            compare(view.currentIndex, 7)
            compare(findChild(item, "iconSearch").rotation, 90)
        }

        function test_falling_icons_pointer_ends_on_the_rocket() {
            var item = main.load("qrc:/qt/qml/morvane/content/components/ModalGuidedTour/AnimationFallingIcons.qml", {})
            tryVerify(function () { return item.iconGamepad !== null })
            var hand = findChild(item, "cursorHand")
            tryCompare(hand, "y", 150, 9000)
            compare(hand.x, 130)
            compare(findChild(item, "iconsContainer").x, -200)
        }

        function test_falling_icons_give_up_below_five() {
            ignoreWarning(new RegExp("needs at least five icons"))
            var item = main.load("qrc:/qt/qml/morvane/content/components/ModalGuidedTour/AnimationFallingIcons.qml",
                                 { icons: ["\ue025", "\uf8f6"] })
            wait(50)
            verify(!item.mainAnim.running)
        }
    }
}
