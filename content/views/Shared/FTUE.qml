import QtQuick
import morvane

// The first-time tour in its least form: one card over the page area that ends the tour.
Item {
    id: ftue
    anchors.fill: parent
    z: 1

    Component.onCompleted: main.isTutorialRunning = true
    Component.onDestruction: main.isTutorialRunning = false

    Rectangle {
        anchors.fill: parent
        color: Theme.surfaceDeepest
        opacity: 0.6
        MouseArea { anchors.fill: parent }
    }

    Rectangle {
        anchors.centerIn: parent
        width: Theme.px(420)
        height: column.implicitHeight + 48
        radius: 14
        color: Theme.fieldBackground
        border.color: Theme.surfaceRaisedHover
        Column {
            id: column
            anchors.centerIn: parent
            width: parent.width - 48
            spacing: 16
            MorvaneText {
                textStyle: Theme.textLead
                width: parent.width
                text: qsTr("Pick a game in the library, then press Optimize.")
                color: Theme.textBright
                wrapMode: Text.Wrap
            }
            Text {
                objectName: "ftueDone"
                text: qsTr("Got it")
                color: Theme.red
                font.pixelSize: Theme.fontSizeBodyPlus
                font.weight: Font.DemiBold
                MouseArea {
                    anchors.fill: parent
                    onClicked: {
                        OnBoardingController.step = -1
                        ftue.destroy()
                    }
                }
            }
        }
    }
}
