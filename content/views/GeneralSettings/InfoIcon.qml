import QtQuick
import morvane

// The settings' question mark: its explanation shows while the pointer is over it, and it
// lights up meanwhile.
MorvaneText {
    id: infoIcon

    // The explanation; may hold line breaks.
    property string tip: ""

    text: "\uf059"
    textStyle: Theme.textIconSmall
    color: infoIconHover.hovered ? Theme.textPrimary : Theme.line

    HoverHandler {
        id: infoIconHover
        objectName: "infoIconHover"
        cursorShape: Qt.PointingHandCursor
    }
    MorvaneToolTip {
        objectName: "infoToolTip"
        visible: infoIconHover.hovered
        title: infoIcon.tip
    }
}
