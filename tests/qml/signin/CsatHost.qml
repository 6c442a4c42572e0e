import QtQuick
import morvane

// The window's corner where the satisfaction pop-over lives, with the loader that holds
// what outlives one pop-over, as the main window has it.
Item {
    property alias host: popOverCSAT
    readonly property Item popOver: popOverCSAT.item

    Loader {
        id: popOverCSAT
        property var connectionId: "connection-7"
        property var appName: "Valorant"
        property string appIcon: ""
        property bool openCSAT: true
        property bool expanded: true
        property bool answered: false
        property int chosenRating: 0
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        active: openCSAT
        sourceComponent: PopOverCSAT {
            connectionId: popOverCSAT.connectionId
            appName: popOverCSAT.appName
            appIcon: popOverCSAT.appIcon
            expanded: popOverCSAT.expanded
        }
    }
}
