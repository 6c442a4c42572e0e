import QtQuick

// Turns left-button drags over a latency chart into scroll requests of its controller:
// each move scrolls by the time the pixels moved since the last one stand for.
MouseArea {
    id: area

    required property Item chart
    required property QtObject chartController
    readonly property int mouse_scaling: 1
    property int mouse_start_x: -1
    property bool dragging: mouse_start_x >= 0

    anchors.fill: parent
    preventStealing: true
    acceptedButtons: Qt.LeftButton
    cursorShape: dragging ? Qt.ClosedHandCursor : Qt.ArrowCursor

    onPressed: (mouse) => { mouse_start_x = mouse.x }
    onPositionChanged: (mouse) => {
        if (!(mouse.buttons & Qt.LeftButton) || mouse_start_x < 0)
            return
        const distance = (mouse_start_x - mouse.x) / mouse_scaling
        chartController.scrollRight(Math.round(distance * chart.msecPerPixel))
        mouse_start_x = mouse.x
    }
    onReleased: mouse_start_x = -1
    onCanceled: mouse_start_x = -1
}
