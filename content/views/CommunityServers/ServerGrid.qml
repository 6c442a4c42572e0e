pragma ComponentBehavior: Bound
import QtQuick
import morvane

// The server cards, 300 × 374, left to right in rows 24 apart, in the model's order.
Flow {
    id: cardContainer
    objectName: "cardContainer"

    // The page's filter model: one card per row.
    required property var serversModel

    // A card asks for its game's page with these initial properties.
    signal gamePageRequested(var data)

    spacing: 24
    layoutDirection: Qt.LeftToRight

    Repeater {
        objectName: "cardRepeater"
        model: cardContainer.serversModel
        delegate: ServerCard {
            serversModel: cardContainer.serversModel
            onGamePageRequested: data => cardContainer.gamePageRequested(data)
        }
    }
}
