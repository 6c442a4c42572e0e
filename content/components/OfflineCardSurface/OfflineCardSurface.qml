import QtQuick

// The dark card the pages put their offline picture into.
Rectangle {
    id: root

    default property alias content: contentItem.data

    color: "#111317"
    radius: 4

    Item {
        id: contentItem
        anchors.fill: parent
    }
}
