// Kept for the module's type list: no view places it.
import QtQuick
import morvane

// A left-pointing triangle centred in the canvas, filled and outlined; shown filled while
// pressed.
Canvas {
    id: triangle

    property int triangleWidth: 60
    property int triangleHeight: 60
    property color strokeStyle: Theme.white
    property color fillStyle: Theme.white
    property int lineWidth: 3
    property bool fill: true
    property bool stroke: true
    property real alpha: 1.0

    signal clicked()

    antialiasing: true

    onLineWidthChanged: requestPaint()
    onFillChanged: requestPaint()
    onStrokeChanged: requestPaint()

    onPaint: {
        const ctx = getContext("2d")
        ctx.save()
        ctx.clearRect(0, 0, triangle.width, triangle.height)
        ctx.strokeStyle = triangle.strokeStyle
        ctx.lineWidth = triangle.lineWidth
        ctx.fillStyle = triangle.fillStyle
        ctx.globalAlpha = triangle.alpha
        ctx.lineJoin = "round"
        ctx.beginPath()
        ctx.translate(0.5 * triangle.width - 0.5 * triangleWidth, 0.5 * triangle.height - 0.5 * triangleHeight)
        ctx.moveTo(0, triangleHeight / 2)
        ctx.lineTo(triangleWidth, 0)
        ctx.lineTo(triangleWidth, triangleHeight)
        ctx.closePath()
        if (triangle.fill)
            ctx.fill()
        if (triangle.stroke)
            ctx.stroke()
        ctx.restore()
    }

    MouseArea {
        id: ma1
        objectName: "ma1"
        anchors.fill: parent
        onClicked: triangle.clicked()
    }

    states: State {
        name: "pressed"
        when: ma1.pressed
        PropertyChanges { target: triangle; fill: true }
    }
}
