import QtQuick
import QtQuick.Layouts
import morvane

// The load of one processor or graphics adapter as a ring gauge, with its clock and name.
Item {
    id: hardwareData

    property string hardwareName: ""
    property int hardwareUsage: 0
    property string hardwareFrequency: ""
    property string hardwareType: ""
    property bool hideFrequency: false

    function getColorBasedOnUsageAndType(usage, type) {
        var limits = type === "CPU" || type === "GPU" ? [40, 70] : type === "RAM" ? [30, 50] : null
        if (!limits)
            return "transparent"
        if (usage <= limits[0])
            return Theme.green
        return usage <= limits[1] ? Theme.orangeStatus : Theme.red
    }

    onHardwareUsageChanged: canvas.requestPaint()

    Rectangle {
        id: rectangleRootCircularComponent
        width: flickableHardwareInfo.width * 0.318
        height: 200
        color: Theme.surface
        radius: 10

        RowLayout {
            width: 185
            height: 24
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: parent.top
            anchors.topMargin: 5
            MorvaneText {
                objectName: "frequencyText"
                textStyle: Theme.textBodyStrong
                Layout.alignment: Qt.AlignHCenter
                text: qsTr("%1%2MHz").arg(hardwareData.hardwareFrequency).arg(" ")
                color: Theme.textSecondary
                visible: !hardwareData.hideFrequency
            }
        }

        Rectangle {
            id: circularProgressBar
            width: 110
            height: 110
            anchors.centerIn: parent
            color: Theme.surfaceRaised
            radius: width * 0.5
            border.width: 1
            border.color: Theme.surfaceRaised

            Canvas {
                id: canvas
                objectName: "gaugeCanvas"
                anchors.fill: parent
                onPaint: {
                    var ctx = getContext("2d")
                    var cx = width / 2
                    var cy = height / 2
                    var r = Math.min(cx, cy) - 5
                    var start = 3 * Math.PI / 4
                    var end = start + (hardwareData.hardwareUsage / 100) * 1.5 * Math.PI
                    // The wide track covers the previous value's arc, so the canvas is never cleared.
                    ctx.beginPath()
                    ctx.arc(cx, cy, r, 0, 2 * Math.PI, false)
                    ctx.lineWidth = 10
                    ctx.strokeStyle = Theme.surfaceRaised
                    ctx.stroke()
                    ctx.beginPath()
                    ctx.arc(cx, cy, r, start, end, false)
                    ctx.lineWidth = 6
                    ctx.strokeStyle = hardwareData.getColorBasedOnUsageAndType(hardwareData.hardwareUsage,
                                                                               hardwareData.hardwareType)
                    ctx.lineCap = "round"
                    ctx.stroke()
                }
            }
            Rectangle {
                id: gradientOverlay
                width: parent.width
                height: parent.height
                anchors.centerIn: parent
                radius: width / 2
                gradient: Gradient {
                    GradientStop { position: 0.0; color: Theme.surfaceRaisedClear }
                    GradientStop { position: 0.8; color: Theme.surfaceRaised }
                    GradientStop { position: 1.0; color: Theme.surfaceRaised }
                }
            }
            Rectangle {
                id: circularInnerBar
                width: 93
                height: 93
                anchors.centerIn: parent
                color: Theme.surface
                radius: width * 0.5
                border.width: 2
                border.color: Theme.surface
            }
        }

        Item {
            id: textsContainer
            width: circularProgressBar.width
            height: circularProgressBar.height
            anchors.centerIn: circularProgressBar
            Text {
                id: percentage
                objectName: "percentageText"
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.top: parent.top
                anchors.topMargin: 35
                text: hardwareData.hardwareUsage + "%"
                color: Theme.white
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontSizeHeading
                font.weight: 700
                MorvaneText {
                    textStyle: Theme.textCaptionStrong
                    anchors.top: parent.bottom
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: qsTr("Use")
                    color: Theme.textSecondary
                }
            }
        }

        Item {
            id: hardwareNameText
            width: circularProgressBar.width
            height: circularProgressBar.height
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: textsContainer.bottom
            anchors.topMargin: 6
            MorvaneText {
                objectName: "nameText"
                textStyle: Theme.textBody
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.top: parent.top
                text: hardwareData.hardwareName !== "" ? hardwareData.hardwareName : hardwareData.hardwareType
                textFormat: Text.PlainText
                color: Theme.textSoft
            }
        }
    }
}
