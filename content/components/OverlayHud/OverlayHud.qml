import QtQuick
import morvane
import QtQuick.Window

// The in-game overlay's window. Stays hidden until the overlay issue gives it content.
Window {
    id: overlayHud
    flags: Qt.Tool | Qt.FramelessWindowHint | Qt.WindowStaysOnTopHint | Qt.WindowTransparentForInput
    color: "transparent"
    visible: false
    width: 1
    height: 1
}
