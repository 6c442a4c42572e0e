import QtQuick
import QtQuick.Window
import QtTest
import morvane

// What holds a looping animation still: an item hidden itself or above, a window not shown or
// hidden; the optimise card's rim, paused while hidden, goes on from where it stopped; and the
// apply button's border, stepped by its timer, moves only while it shows in two colours and rests
// at its stops.
TestMain {
    id: main

    Component {
        id: windowComponent
        Window {
            id: window
            property alias inner: inner
            property alias onScreen: onScreen
            width: 200
            height: 100
            Item {
                id: outer
                anchors.fill: parent
                Item { id: inner; anchors.fill: parent }
            }
            OnScreen { id: onScreen; item: inner }
        }
    }

    TestCase {
        name: "OnScreen"
        when: windowShown

        function test_follows_the_item_and_its_window() {
            var window = createTemporaryObject(windowComponent, main)
            verify(!window.onScreen.shown, "a window never shown")
            window.show()
            tryCompare(window.onScreen, "shown", true)
            window.inner.parent.visible = false
            verify(!window.onScreen.shown, "an item above hidden")
            window.inner.parent.visible = true
            verify(window.onScreen.shown)
            window.hide()
            verify(!window.onScreen.shown, "the window hidden, as to the tray")
        }

        function test_rim_pauses_and_goes_on() {
            var button = main.load("qrc:/qt/qml/morvane/content/components/OptimizeButtonComponent/OptimizeButtonComponent.qml",
                                   { width: 600, height: 80 })
            var rim = button.rimAnimation
            verify(rim.running && !rim.paused)
            var background = button.background
            tryVerify(function () { return background.phase > 0.05 })
            button.visible = false
            verify(rim.paused)
            var held = background.phase
            wait(100)
            compare(background.phase, held)
            button.visible = true
            verify(!rim.paused)
            tryVerify(function () { return background.phase !== held })
        }

        function test_apply_border_steps_while_shown() {
            var button = main.load("qrc:/qt/qml/morvane/content/views/GamePage/ApplyRoutesButton.qml",
                                   { width: 160, moving: true })
            var steps = findChild(button, "borderSteps")
            var border = findChild(button, "gradientBorder")
            verify(steps.running)
            compare(steps.interval, Math.round(1000 / Theme.decorativeStepsPerSecond))
            tryVerify(function () { return border.phase > 0.05 })
            var stops = border.gradient.stops
            compare(stops[1].position, -0.5 + 2 * border.phase)
            button.visible = false
            verify(!steps.running, "hidden, the border asks for no frames")
            var held = border.phase
            wait(100)
            compare(border.phase, held)
            button.visible = true
            tryVerify(function () { return border.phase !== held })
            button.applyEnabled = false
            verify(!steps.running, "disabled, its stops are of one colour: every step the same picture")
            button.applyEnabled = true
            verify(steps.running)
            button.moving = false
            verify(!steps.running)
            compare([stops[0].position, stops[1].position, stops[2].position], [0.0, 0.5, 1.0])
        }
    }
}
