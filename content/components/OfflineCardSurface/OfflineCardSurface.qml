import QtQuick
import morvane

// The dark card the pages put their offline picture into.
Rectangle {
    id: root

    default property alias content: contentItem.data

    color: Theme.surface
    radius: Theme.radiusSmall

    Item {
        id: contentItem
        anchors.fill: parent
    }
}
