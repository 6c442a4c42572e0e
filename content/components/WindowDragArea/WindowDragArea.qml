import QtQuick
import QtQuick.Window

// A strip that moves the window it lies in, as a title bar does. The window system takes the
// move over from the press on and ends it at the release it sees itself: a move handed over only
// once the pointer had gone some way started from a press the window system had not seen, and
// under some window managers the window then went on following the pointer after the release.
// Where the window system cannot move windows, the strip moves the window itself.
MouseArea {
    id: area

    // The pointer's and the window's places at the press, while the strip moves the window itself.
    property point pressedAt
    property point windowAt
    property bool movingItself: false

    onPressed: (mouse) => {
        forceActiveFocus()
        const window = Window.window
        movingItself = !!window && !window.startSystemMove()
        if (movingItself) {
            pressedAt = area.mapToGlobal(mouse.x, mouse.y)
            windowAt = Qt.point(window.x, window.y)
        }
    }
    onPositionChanged: (mouse) => {
        if (!movingItself)
            return
        const now = area.mapToGlobal(mouse.x, mouse.y)
        Window.window.x = windowAt.x + now.x - pressedAt.x
        Window.window.y = windowAt.y + now.y - pressedAt.y
    }
    onReleased: movingItself = false
    onCanceled: movingItself = false
}
