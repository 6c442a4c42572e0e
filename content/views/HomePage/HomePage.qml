import QtQuick
import morvane

// Home page in its least form: a greeting until the home page's own issue fills it.
Item {
    id: homePage

    Column {
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.margins: 32 * resizeAspectRatio
        spacing: 8
        Text {
            text: qsTr("Welcome back")
            color: "#F5F5F6"
            font.pixelSize: 28 * resizeAspectRatio
            font.weight: Font.Medium
        }
        Text {
            text: qsTr("Pick a game to optimise its connection.")
            color: "#878D97"
            font.pixelSize: 15 * resizeAspectRatio
        }
    }
}
