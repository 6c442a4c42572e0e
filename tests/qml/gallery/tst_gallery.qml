import QtQuick
import QtTest
import morvane

TestMain {
    id: main

    width: 1600
    height: 1200
    isTutorialRunning: false
    isSnackBarComponentVisible: true
    isToastAutoHideVisible: true

    // The window's families, as the main window loads them.
    FontLoader { id: iconFont; source: "qrc:/qt/qml/morvane/content/fonts/Font-Awesome-Classic-Pro-Solid-v7.otf" }
    FontLoader { id: customIconFont; source: "qrc:/qt/qml/morvane/content/fonts/Font-Awesome-Custom-Morvane.otf" }
    FontLoader { source: "qrc:/qt/qml/morvane/content/fonts/Ubuntu-Regular.ttf" }
    FontLoader { source: "qrc:/qt/qml/morvane/content/fonts/Ubuntu-Light.ttf" }
    FontLoader { source: "qrc:/qt/qml/morvane/content/fonts/Ubuntu-Medium.ttf" }
    FontLoader { source: "qrc:/qt/qml/morvane/content/fonts/Ubuntu-Bold.ttf" }

    TestCase {
        name: "Gallery"
        when: windowShown

        function test_pictures_data() {
            return [{ tag: "1", scale: 1 }, { tag: "0.75", scale: 0.75 }]
        }
        function test_pictures(data) {
            main.resizeAspectRatio = data.scale
            var gallery = main.load(Qt.resolvedUrl("Gallery.qml"))
            verify(gallery !== null)
            // Let pictures decode and the tooltip open before the picture is taken.
            wait(400)
            waitForRendering(gallery)
            var image = grabImage(gallery)
            compare(image.width, main.width)
            compare(image.height, main.height)
            var colours = {}
            for (var x = 5; x < image.width; x += 37)
                for (var y = 5; y < image.height; y += 41)
                    colours[image.pixel(x, y).toString()] = true
            verify(Object.keys(colours).length > 20, "the picture is not blank")
            image.save("artefacts/gallery-" + data.tag + ".png")
        }

        // The drop-down lists open, each below its box, with the rows and the chosen one's mark.
        function test_open_lists_data() { return test_pictures_data() }
        function test_open_lists(data) {
            main.resizeAspectRatio = data.scale
            var gallery = main.load(Qt.resolvedUrl("Gallery.qml"))
            verify(gallery !== null)
            var names = ["galleryIconCombo", "galleryPlainCombo", "galleryFilterCombo"]
            for (var i = 0; i < names.length; ++i) {
                var combo = findChild(gallery, names[i])
                verify(combo !== null, names[i])
                combo.popup.open()
                tryCompare(combo.popup, "opened", true)
                tryVerify(function () { return combo.popup.contentItem.count === combo.count })
            }
            wait(400)
            var window = main.Window.contentItem
            waitForRendering(window)
            grabImage(window).save("artefacts/gallery-open-" + data.tag + ".png")
        }
    }
}
