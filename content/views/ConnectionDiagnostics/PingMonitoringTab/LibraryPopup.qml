import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import morvane

// The games library side panel of the ping pages: slides in from the right over the
// navigation bar and holds the grid of games whose ping can be measured. Its host's Loader
// makes a fresh one for every opening and lifts the window's cover when it closes.
Popup {
    id: libraryPopupRoot

    width: 609
    // The window's height, from the host's own window.
    height: parent && parent.Window.window ? parent.Window.window.height : 0
    x: parent ? parent.width - width : 0
    // From the window's top edge, over the navigation bar above the host page.
    y: parent ? -parent.mapToItem(null, 0, 0).y : 0
    padding: 12

    // A game chosen in the grid; the host takes it on and closes the library.
    signal gameChosen(int id, string name, string icon, string category)

    background: Rectangle {
        color: Theme.surface
        radius: Theme.px(Theme.windowRadius)
    }

    enter: Transition {
        NumberAnimation {
            property: "x"
            from: libraryPopupRoot.parent ? libraryPopupRoot.parent.width : 0
            to: libraryPopupRoot.parent ? libraryPopupRoot.parent.width - libraryPopupRoot.width : 0
            duration: 100
            easing.type: Easing.InOutQuad
        }
    }
    exit: Transition {
        NumberAnimation {
            property: "x"
            from: libraryPopupRoot.parent ? libraryPopupRoot.parent.width - libraryPopupRoot.width : 0
            to: libraryPopupRoot.parent ? libraryPopupRoot.parent.width : 0
            duration: 100
            easing.type: Easing.InOutQuad
        }
    }

    contentItem: ColumnLayout {
        spacing: 13

        GamesRepeaterComponent {
            id: gamesRepeaterComponentInstance
            Layout.topMargin: 4
            Layout.fillWidth: true
            Layout.fillHeight: true
            onGameChosen: (id, name, icon, category) => libraryPopupRoot.gameChosen(id, name, icon, category)
            onCloseRequested: libraryPopupRoot.close()
        }
    }
}
