import QtQuick

// A smooth area chart of samples in time order: the curve over a vertical gradient, the largest
// sample at the top edge and the smallest at the bottom. The samples are read, never changed.
Canvas {
    id: root

    // The curve's colour and the area's colours at the top and bottom edges.
    required property string lineColor
    required property string shadowColorStart
    required property string shadowColorEnd
    // The samples.
    required property var dataPoints

    // The samples as points in 0..1, x along time and y up, equal samples at half height.
    function points() {
        const values = root.dataPoints || []
        const low = Math.min.apply(null, values)
        const high = Math.max.apply(null, values)
        const n = values.length
        return values.map(function (v, i) {
            return { x: i / (n - 1), y: high === low ? 0.5 : (v - low) / (high - low) }
        })
    }
    function tracePath(ctx, pts) {
        ctx.moveTo(pts[0].x * width, (1 - pts[0].y) * height)
        for (let i = 0; i + 1 < pts.length; ++i) {
            const p = pts[i], q = pts[i + 1]
            const mid = (p.x + q.x) / 2 * width
            ctx.bezierCurveTo(mid, (1 - p.y) * height, mid, (1 - q.y) * height, q.x * width, (1 - q.y) * height)
        }
    }

    onWidthChanged: requestPaint()
    onHeightChanged: requestPaint()
    onPaint: {
        const ctx = getContext("2d")
        ctx.clearRect(0, 0, width, height)
        const pts = points()
        // One sample has no place in time (0 / 0): nothing to draw.
        if (pts.length < 2)
            return
        ctx.beginPath()
        tracePath(ctx, pts)
        ctx.lineTo(pts[pts.length - 1].x * width, height)
        ctx.lineTo(pts[0].x * width, height)
        ctx.closePath()
        const shade = ctx.createLinearGradient(0, 0, 0, height)
        shade.addColorStop(0, root.shadowColorStart)
        shade.addColorStop(1, root.shadowColorEnd)
        ctx.fillStyle = shade
        ctx.fill()
        ctx.beginPath()
        tracePath(ctx, pts)
        ctx.lineWidth = 1.5
        ctx.strokeStyle = root.lineColor
        ctx.stroke()
    }
}
