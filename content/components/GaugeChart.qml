import QtQuick
import morvane

// A 270-degree speed dial: dark track, value arc under a horizontal two-colour gradient,
// a needle that turns to the value and the value in Mbps with a caption under it.
Canvas {
    id: gaugeChart

    property int currentValue: 0
    property string gaugeText: ""
    property color gradStartColor: "gray"
    property color gradEndColor: "white"
    property bool isTestFinished: false

    width: 230
    height: 230

    QtObject {
        id: _internal
        readonly property int gaugeMax: 800
        readonly property real factor: Math.min(gaugeChart.currentValue / gaugeMax, 1)
        readonly property real needleAngle: 135 + factor * 270
    }

    onCurrentValueChanged: requestPaint()

    onPaint: {
        const ctx = getContext("2d")
        ctx.reset()
        const cx = width / 2
        const cy = height / 2
        const r = Math.min(cx, cy) - 20
        const a0 = 3 * Math.PI / 4
        const sweep = 3 * Math.PI / 2
        const a1 = a0 + _internal.factor * sweep
        const showNumber = currentValue > 0 || isTestFinished

        ctx.beginPath()
        ctx.arc(cx, cy, r, a0, a0 + sweep, false)
        ctx.lineWidth = 20
        ctx.strokeStyle = Theme.surfaceRaised
        ctx.lineCap = "round"
        ctx.stroke()

        const gradient = ctx.createLinearGradient(0, 0, width, 0)
        gradient.addColorStop(0, gradStartColor)
        gradient.addColorStop(1, gradEndColor)
        ctx.beginPath()
        ctx.arc(cx, cy, r, a0, a1, false)
        ctx.lineWidth = 20
        ctx.strokeStyle = gradient
        ctx.lineCap = "round"
        ctx.stroke()

        ctx.font = "bold 18px Ubuntu"
        ctx.fillStyle = Theme.textPrimary
        ctx.textAlign = "center"
        ctx.fillText(showNumber ? qsTr("%1 Mbps").arg(Math.round(currentValue)) : qsTr("- Mbps"), cx, cy + 62)
        ctx.font = "14px Ubuntu"
        ctx.fillStyle = Theme.textSoft
        ctx.fillText(gaugeText, cx, cy + 82)
    }

    Rectangle {
        id: centerPivot
        width: 18
        height: 18
        radius: width / 2
        color: Theme.surfaceRaised
        anchors.centerIn: parent

        Item {
            id: needlePivot
            width: 1
            height: 1
            anchors.centerIn: parent

            Image {
                id: needle
                objectName: "needle"
                source: "qrc:/qt/qml/morvane/content/assets/images/gauge_needle.png"
                smooth: true
                anchors.left: parent.right
                anchors.verticalCenter: parent.verticalCenter
                transform: Rotation {
                    id: needleRotation
                    origin.x: 0
                    origin.y: needle.height / 2
                    angle: _internal.needleAngle
                    Behavior on angle { NumberAnimation { duration: 600; easing.type: Easing.InOutQuad } }
                }
            }

            Rectangle {
                width: 4
                height: 4
                radius: width / 2
                color: Theme.textSecondary
                anchors.centerIn: parent
            }
        }
    }
}
