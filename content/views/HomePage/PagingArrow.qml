import QtQuick
import morvane

// A long arrow that pages a horizontal list; dimmed and inert while it cannot go further.
Text {
    id: arrow

    property string glyph: ""
    signal step()

    text: glyph
    color: enabled ? Theme.textPrimary : Theme.surfaceHighlight
    font.family: Theme.iconFont
    font.pixelSize: Math.max(Theme.px(16), 14)

    MouseArea {
        anchors.fill: parent
        enabled: arrow.enabled
        cursorShape: Qt.PointingHandCursor
        onClicked: arrow.step()
    }
}
