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

    Component {
        id: fenceComponent
        Timer {
            property int ticks: 0
            repeat: true
            running: true
            onTriggered: ++ticks
        }
    }

    TestCase {
        name: "OnScreen"
        when: windowShown

        // Returns once a timer of `interval`, started now, has fired twice: a step of a timer of
        // that interval still running would have come by then, however late the machine runs.
        function waitPastSteps(interval) {
            var fence = createTemporaryObject(fenceComponent, main, { interval: interval })
            tryVerify(function () { return fence.ticks >= 2 })
        }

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

        function test_rim_steps_while_shown() {
            var button = main.load("qrc:/qt/qml/morvane/content/components/OptimizeButtonComponent/OptimizeButtonComponent.qml",
                                   { width: 600, height: 80 })
            var steps = button.rimSteps
            verify(steps.running)
            compare(steps.interval, Math.round(1000 / Theme.decorativeStepsPerSecond))
            var background = button.background
            tryVerify(function () { return background.phase > 0.05 })
            var stops = background.gradient.stops
            compare([stops[0].position, stops[1].position, stops[2].position],
                    [-0.5 + 1.5 * background.phase, -0.5 + 2 * background.phase, 2 * background.phase])
            button.visible = false
            verify(!steps.running, "hidden, the rim asks for no frames")
            var held = background.phase
            waitPastSteps(steps.interval)
            compare(background.phase, held)
            button.visible = true
            verify(steps.running)
            tryVerify(function () { return background.phase !== held })
        }

        function test_rim_sweeps_in_its_time_whatever_the_steps() {
            var button = main.load("qrc:/qt/qml/morvane/content/components/OptimizeButtonComponent/OptimizeButtonComponent.qml",
                                   { width: 600, height: 80 })
            var background = button.background
            compare(background.sweepMs, 3009)
            // Steps that come late move the sweep on by the time that passed, one that comes a
            // sweep late (a machine that stalled) by one step only.
            background.phase = 0
            background.lastStep = Date.now() - 1504
            button.rimSteps.triggered()
            verify(background.phase >= 0.49 && background.phase < 0.55, background.phase)
            background.lastStep = Date.now() - 60000
            var before = background.phase
            button.rimSteps.triggered()
            fuzzyCompare(background.phase - before, button.rimSteps.interval / 3009, 0.001)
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
            waitPastSteps(steps.interval)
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
