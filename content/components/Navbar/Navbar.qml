import QtQuick
import morvane

// Top bar of the signed-in window: the page's title area, drag strip and window buttons.
Item {
    id: navbar

    MouseArea {
        anchors.fill: parent
        DragHandler {
            onActiveChanged: if (active) main.startSystemMove()
        }
    }

    WindowButtons {
        anchors.right: parent.right
        anchors.rightMargin: 15
        anchors.verticalCenter: parent.verticalCenter
    }
}
