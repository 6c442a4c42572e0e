import QtQuick

// A long arrow that pages a horizontal list; dimmed and inert while it cannot go further.
Text {
    id: arrow

    property string glyph: ""
    signal step()

    text: glyph
    color: enabled ? "#EBECED" : "#242933"
    font.family: main.fontAwesome
    font.pixelSize: Math.max(16 * main.resizeAspectRatio, 14)

    MouseArea {
        anchors.fill: parent
        enabled: arrow.enabled
        cursorShape: Qt.PointingHandCursor
        onClicked: arrow.step()
    }
}
