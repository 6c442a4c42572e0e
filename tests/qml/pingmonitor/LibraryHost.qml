import QtQuick
import morvane

// Holds the games grid as a host page's library panel does: inside the Loader `libraryPopup`,
// which its close mark and a choice end; the choices made are kept in `chosen`.
Item {
    id: host
    property alias library: libraryPopup
    readonly property Item grid: libraryPopup.item

    anchors.fill: parent

    property var chosen: []

    Loader {
        id: libraryPopup
        width: 585
        height: host.height
        active: true
        sourceComponent: GamesRepeaterComponent {}
    }
    Connections {
        target: libraryPopup.item
        function onGameChosen(id, name, icon, category) {
            host.chosen.push([id, name, icon, category])
            libraryPopup.active = false
        }
        function onCloseRequested() { libraryPopup.active = false }
    }
}
