import QtQuick

// One of the banner footer's arrows: white while it can step, grey and inert otherwise.
Rectangle {
    id: arrow

    property string glyph: ""
    property bool active: false
    property bool isEnabled: true
    signal pressed()

    implicitWidth: 32
    implicitHeight: 32
    color: "#111317"

    Text {
        anchors.centerIn: parent
        text: arrow.glyph
        color: arrow.active ? "#FFFFFF" : "#4A4D52"
        font.pixelSize: 20
    }
    MouseArea {
        anchors.fill: parent
        cursorShape: arrow.isEnabled ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: if (arrow.active) arrow.pressed()
    }
}
