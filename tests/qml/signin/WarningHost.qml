import QtQuick
import morvane

// A page that places a warning box at its own size.
Item {
    property alias box: box
    Warning { id: box; messageText: "Simulation only" }
}
