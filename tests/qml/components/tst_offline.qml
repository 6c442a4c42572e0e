import QtQuick
import QtTest
import morvane

TestMain {
    id: main

    Component {
        id: area
        Item {
            width: 400; height: 600
            property alias animation: animation
            OfflineAnimation { id: animation }
        }
    }

    TestCase {
        name: "Offline"
        when: windowShown

        function test_block_layout_data() {
            return [{ tag: "defaults", props: {}, imageH: 170, spacing: 4 },
                    { tag: "page size", props: { imageWidth: 251, imageHeight: 214, textWidth: 380 }, imageH: 214, spacing: 4 },
                    { tag: "wider gap", props: { subtitleSpacing: 20 }, imageH: 170, spacing: 20 }]
        }
        function test_block_layout(data) {
            var holder = createTemporaryObject(area, main)
            for (var key in data.props)
                holder.animation[key] = data.props[key]
            var block = findChild(holder, "offlineBlock")
            var title = findChild(holder, "offlineTitle")
            var subtitle = findChild(holder, "offlineSubtitle")
            compare(block.height, data.imageH + title.implicitHeight + subtitle.implicitHeight + data.spacing)
            fuzzyCompare(block.y, (600 - block.height) / 2, 0.5)
            compare(title.y, data.imageH - 40)
            compare(subtitle.y, data.imageH - 40 + title.implicitHeight + data.spacing)
        }

        function test_texts_and_pictures() {
            var holder = createTemporaryObject(area, main)
            compare(findChild(holder, "offlineTitle").text, "Oops! You're offline")
            compare(findChild(holder, "offlineSubtitle").text, "We\u2019ll reconnect automatically as soon as your internet is back.")
            var gif = findChild(holder, "offlineAnimation")
            tryCompare(gif, "status", Image.Ready)
            compare(gif.sourceSize.width, 1280)
            compare(gif.sourceSize.height, 668)
            verify(gif.frameCount > 1)
            verify(gif.playing)
        }

        function test_card_takes_children() {
            var card = createTemporaryQmlObject("import QtQuick; import morvane; OfflineCardSurface { width: 380; height: 480; "
                                                + "Item { objectName: 'inner'; anchors.fill: parent } }", main)
            compare(card.color.toString(), "#111317")
            compare(card.radius, 4)
            compare(findChild(card, "inner").width, 380)
        }
    }
}
