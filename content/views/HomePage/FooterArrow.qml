import QtQuick
import morvane

// One of the banner footer's arrows: white while it can step, grey and inert otherwise.
Rectangle {
    id: arrow

    property string glyph: ""
    property bool active: false
    property bool isEnabled: true
    signal pressed()

    implicitWidth: 32
    implicitHeight: 32
    color: Theme.surface

    Text {
        anchors.centerIn: parent
        text: arrow.glyph
        color: arrow.active ? Theme.white : Theme.indicatorIdle
        font.pixelSize: Theme.fontSizeTitle
    }
    MouseArea {
        anchors.fill: parent
        cursorShape: arrow.isEnabled ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: if (arrow.active) arrow.pressed()
    }
}
