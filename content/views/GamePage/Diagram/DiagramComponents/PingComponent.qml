import QtQuick
import morvane

// One leg's latency on a route line. The text is shown as given; the unit is left off
// while the server is chosen automatically, because the legs then read "Auto".
Rectangle {
    property string ping: ""
    readonly property string pingText: GamePageController.automaticFs ? "" : qsTr(" ms")

    implicitWidth: 60 * resizeAspectRatioDiagram
    implicitHeight: 28
    color: Theme.surface
    border.width: 2
    border.color: Theme.line
    radius: Theme.radiusMedium

    Text {
        objectName: "pingText"
        anchors.centerIn: parent
        text: parent.ping + parent.pingText
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        font.pixelSize: Math.max(12 * resizeAspectRatioDiagram, 10)
        font.family: Theme.fontFamily
        color: Theme.textSoft
    }
}
