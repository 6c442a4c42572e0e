import QtQuick
import QtTest
import morvane
import "../performanceboost"

// Draws the PC boost page at both scales into artefacts/performanceboost-*.png for a person to
// look at: the tweaks with a mix of profiles and marks, and the High-performance confirmation.
PerformanceBoostHarness {
    id: main

    FontLoader { source: "qrc:/qt/qml/morvane/content/fonts/Ubuntu-Regular.ttf" }
    FontLoader { source: "qrc:/qt/qml/morvane/content/fonts/Ubuntu-Medium.ttf" }
    FontLoader { source: "qrc:/qt/qml/morvane/content/fonts/Ubuntu-Bold.ttf" }
    FontLoader { source: "qrc:/qt/qml/morvane/content/fonts/Font-Awesome-Classic-Pro-Solid-v7.otf" }

    TestCase {
        name: "PerformanceBoostShots"
        when: windowShown

        function shoot(tag, scale, prepare, act) {
            main.resizeAspectRatio = scale
            main.width = scale < 1 ? 1080 : 1440
            main.height = scale < 1 ? 608 : 810
            var page = main.openPage(prepare)
            if (act)
                act(page)
            wait(400)
            grabImage(main).save("artefacts/performanceboost-" + tag + "-" + (scale < 1 ? "compact" : "full") + ".png")
        }

        function test_shots_data() { return [{ tag: "full", scale: 1 }, { tag: "compact", scale: 0.75 }] }
        function test_shots(data) {
            shoot("tweaks", data.scale, function () {
                FpsBoostController.newFeatureAvailable = true
                FpsBoostController.maxGamesPriority = true
                FpsBoostController.disableCoreParking = true
            })
            shoot("cards", data.scale, null, function (page) { page.flickable.contentY = 400 })
            shoot("confirmation", data.scale, null, function (page) {
                findChild(page, "systemTweaksTab").showNetworkDialog("high")
            })
            main.unload()
            main.resizeAspectRatio = 1
        }
    }
}
