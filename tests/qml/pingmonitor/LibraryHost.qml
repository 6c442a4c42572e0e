import QtQuick
import morvane

// Holds the games grid as a host page's library panel does: inside the Loader `libraryPopup`,
// beside a stand-in for the continent selection page that a choice changes in place.
Item {
    id: host
    property alias library: libraryPopup
    property alias page: continentSelection
    readonly property Item grid: libraryPopup.item

    anchors.fill: parent

    QtObject {
        id: continentSelection
        property int appId: 0
        property string gameName: ""
        property string gameIcon: ""
        property string category: ""
    }
    Loader {
        id: libraryPopup
        width: 585
        height: host.height
        active: true
        sourceComponent: GamesRepeaterComponent {}
    }
}
