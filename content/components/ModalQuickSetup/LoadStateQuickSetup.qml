import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import morvane

// The picture of a quick set-up in progress: a carousel of game tiles stepping right every
// three seconds with the middle tile enlarged, and a magnifying glass swinging below as if
// searching. Both loops are built once at completion and run until the item is destroyed.
Item {
    id: root

    readonly property var glyphs: ["\ue025", "\uf8f6", "\uf447", "\ue027"]
    property alias scrollAnimation: scrollAnimation
    property alias iconSearchAnimation: iconSearchAnimation

    clip: true
    Layout.preferredWidth: 260
    Layout.preferredHeight: 120
    Layout.alignment: Qt.AlignHCenter

    function restartAnimations() {
        scrollAnimation.restart()
        iconSearchAnimation.restart()
    }

    ListModel { id: carouselModel }

    PathView {
        id: pathView
        objectName: "carousel"
        anchors.fill: parent
        model: carouselModel
        pathItemCount: 5
        preferredHighlightBegin: 0.5
        preferredHighlightEnd: 0.5
        highlightRangeMode: PathView.StrictlyEnforceRange
        dragMargin: 0
        path: Path {
            startX: -60
            startY: pathView.height / 2
            PathLine { x: pathView.width + 60; y: pathView.height / 2 }
        }
        delegate: Item {
            id: slot
            property bool isCurrentItem: PathView.isCurrentItem
            width: 80
            height: 80
            Rectangle {
                anchors.centerIn: parent
                width: slot.isCurrentItem ? 80 : 60
                height: width
                radius: 12
                color: Theme.surfaceRaisedHover
                opacity: slot.isCurrentItem ? 1 : 0.4
                Behavior on width { NumberAnimation { duration: 200 } }
                Behavior on opacity { NumberAnimation { duration: 200 } }
                Text {
                    anchors.centerIn: parent
                    text: model.icon
                    font.family: Theme.iconFont
                    font.pixelSize: slot.isCurrentItem ? 40 : 28
                    color: Theme.textDim
                    Behavior on font.pixelSize { NumberAnimation { duration: 200 } }
                }
            }
        }

        SequentialAnimation { id: scrollAnimation; loops: Animation.Infinite }
    }

    Text {
        id: iconSearch
        objectName: "iconSearch"
        text: "\uf002"
        font.family: Theme.iconFont
        font.pixelSize: Theme.glyphSizeXLarge
        color: Theme.white
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        transformOrigin: Item.Center
        rotation: 90

        SequentialAnimation { id: iconSearchAnimation; loops: Animation.Infinite }

        Component.onCompleted: {
            for (var pass = 0; pass < 2; ++pass)
                for (var g = 0; g < root.glyphs.length; ++g)
                    carouselModel.append({ icon: root.glyphs[g] })

            var steps = []
            for (var i = 0; i < carouselModel.count; ++i) {
                var move = Qt.createQmlObject("import QtQuick; NumberAnimation { target: pathView; property: \"offset\"; to: "
                                              + (i + 1) + "; duration: 800; easing.type: Easing.InOutQuad }",
                                              scrollAnimation)
                var rest = Qt.createQmlObject("import QtQuick; PauseAnimation { duration: 2200 }", scrollAnimation)
                if (move && rest)
                    steps.push(move, rest)
            }
            steps.push(Qt.createQmlObject("import QtQuick; ScriptAction { script: pathView.offset = 0 }", scrollAnimation))
            scrollAnimation.animations = steps
            scrollAnimation.running = true

            function swing(offset, angle) {
                return Qt.createQmlObject(
                    "import QtQuick; ParallelAnimation {"
                    + " NumberAnimation { target: iconSearch; property: \"anchors.horizontalCenterOffset\"; to: " + offset
                    + "; duration: 800; easing.type: Easing.InOutQuad }"
                    + " NumberAnimation { target: iconSearch; property: \"rotation\"; to: " + angle
                    + "; duration: 800; easing.type: Easing.InOutQuad } }", iconSearchAnimation)
            }
            function pause(ms) {
                return Qt.createQmlObject("import QtQuick; PauseAnimation { duration: " + ms + " }", iconSearchAnimation)
            }
            var search = [pause(1000), pause(2000)]
            for (var k = 1; k < carouselModel.count; ++k) {
                var odd = k % 2 === 1
                search.push(swing(odd ? 25 : -25, odd ? 0 : 90), pause(200), pause(2000))
            }
            search.push(swing(-25, 90))
            iconSearchAnimation.animations = search
            iconSearchAnimation.running = true
        }
    }
}
