import QtQuick
import morvane

// The tour's spotlight: four shades around the target's rectangle swallow presses on the
// darkened page, while the hole lets the highlighted element take them. Wheel turns pass on.
Rectangle {
    id: blurOverlay

    // The item whose rectangle stays clear, in this overlay's own coordinates.
    property Item targetItem: null

    // Without a target every shade is empty: nothing is darkened and nothing is caught.
    readonly property real holeX: targetItem ? targetItem.x : 0
    readonly property real holeY: targetItem ? targetItem.y : 0
    readonly property real holeWidth: targetItem ? targetItem.width : 0
    readonly property real holeHeight: targetItem ? targetItem.height : 0

    anchors.fill: parent
    color: "transparent"
    radius: Theme.windowRadius
    z: LayersManager.coverZ
    clip: true
    layer.enabled: true
    layer.effect: OpacityMaskComponent {
        id: maskEffect
        maskSource: Rectangle { width: maskEffect.width; height: maskEffect.height; radius: Theme.windowRadius }
    }

    component Shade: Rectangle {
        color: Theme.tourScrim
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
