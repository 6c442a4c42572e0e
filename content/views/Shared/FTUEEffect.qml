import QtQuick
import morvane

// The tour's spotlight: the page darkened within the window's rounded corners but for the target's
// rectangle. Four shades around that rectangle swallow presses on the darkened page, while the
// hole lets the highlighted element take them. Wheel turns pass on.
Item {
    id: blurOverlay

    // The item whose rectangle stays clear, in this overlay's own coordinates.
    property Item targetItem: null

    // Without a target every shade is empty: nothing is darkened and nothing is caught.
    readonly property real holeX: targetItem ? targetItem.x : 0
    readonly property real holeY: targetItem ? targetItem.y : 0
    readonly property real holeWidth: targetItem ? targetItem.width : 0
    readonly property real holeHeight: targetItem ? targetItem.height : 0

    anchors.fill: parent
    z: LayersManager.coverZ

    // One picture for the whole scrim, drawn alike by every renderer: the window's corners cut
    // round and the hole cleared on whole pixels, where the shades' edges fall.
    Canvas {
        id: scrim
        anchors.fill: parent
        onPaint: {
            const context = getContext("2d")
            context.reset()
            if (!blurOverlay.targetItem)
                return
            context.fillStyle = Theme.tourScrim
            context.beginPath()
            context.roundedRect(0, 0, width, height, Theme.windowRadius, Theme.windowRadius)
            context.fill()
            const left = Math.round(blurOverlay.holeX)
            const top = Math.round(blurOverlay.holeY)
            context.clearRect(left, top, Math.round(blurOverlay.holeX + blurOverlay.holeWidth) - left,
                              Math.round(blurOverlay.holeY + blurOverlay.holeHeight) - top)
        }
        onAvailableChanged: requestPaint()
        onWidthChanged: requestPaint()
        onHeightChanged: requestPaint()
        Connections {
            target: blurOverlay
            function onTargetItemChanged() { scrim.requestPaint() }
            function onHoleXChanged() { scrim.requestPaint() }
            function onHoleYChanged() { scrim.requestPaint() }
            function onHoleWidthChanged() { scrim.requestPaint() }
            function onHoleHeightChanged() { scrim.requestPaint() }
        }
    }

    component Shade: Item {
        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            acceptedButtons: Qt.AllButtons
            cursorShape: Qt.ArrowCursor
            onPressed: mouse => mouse.accepted = true
            onReleased: mouse => mouse.accepted = true
            onClicked: mouse => mouse.accepted = true
        }
    }

    Item {
        id: blurContent
        anchors.fill: parent

        Shade {
            id: topBlur
            objectName: "topBlur"
            width: blurOverlay.width
            height: blurOverlay.holeY
        }
        Shade {
            id: bottomBlur
            objectName: "bottomBlur"
            y: blurOverlay.holeY + blurOverlay.holeHeight
            width: blurOverlay.width
            height: blurOverlay.targetItem ? blurOverlay.height - blurOverlay.holeY - blurOverlay.holeHeight : 0
        }
        Shade {
            id: leftBlur
            objectName: "leftBlur"
            y: blurOverlay.holeY
            width: blurOverlay.holeX
            height: blurOverlay.holeHeight
        }
        Shade {
            id: rightBlur
            objectName: "rightBlur"
            x: blurOverlay.holeX + blurOverlay.holeWidth
            y: blurOverlay.holeY
            width: blurOverlay.targetItem ? blurOverlay.width - blurOverlay.holeX - blurOverlay.holeWidth : 0
            height: blurOverlay.holeHeight
        }
    }
}
