import QtQuick
import morvane

// Minimise and close of the frameless window; close hides to the tray.
Row {
    id: windowButtons
    spacing: 8

    Repeater {
        model: [{ name: "minimize", glyph: "\uf2d1" }, { name: "close", glyph: "\uf00d" }]
        delegate: Rectangle {
            required property var modelData
            objectName: "windowButton_" + modelData.name
            width: 28
            height: 28
            radius: 6
            color: area.containsMouse ? (modelData.name === "close" ? "#EC4046" : "#242933") : "transparent"
            Text {
                anchors.centerIn: parent
                text: modelData.glyph
                font.family: main.fontAwesome
                font.pixelSize: 14
                color: "#EBECED"
            }
            MouseArea {
                id: area
                objectName: "windowButtonArea_" + modelData.name
                anchors.fill: parent
                hoverEnabled: true
                onClicked: modelData.name === "close" ? main.hide() : main.showMinimized()
            }
        }
    }
}
