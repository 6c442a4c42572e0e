import QtQuick
import morvane

// A settings row of a label (with an optional explanation) and a drop-down list at its right.
Item {
    id: choiceRow

    // The row's label.
    property string label: ""
    // The explanation behind the info icon; none when empty.
    property string tip: ""
    // Whether a label too long for the row wraps.
    property bool wraps: true
    // The list, placed at the row's right.
    default property alias box: boxHolder.data
    readonly property real boxWidth: boxHolder.childrenRect.width

    implicitHeight: 44

    MorvaneText {
        id: rowLabel
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(implicitWidth, choiceRow.width - (infoIcon.visible ? infoIcon.width : 0)
                        - choiceRow.boxWidth - (infoIcon.visible ? 24 : 8))
        text: choiceRow.label
        textStyle: Theme.textBodyBold
        color: Theme.textPrimary
        wrapMode: choiceRow.wraps ? Text.WordWrap : Text.NoWrap
    }
    InfoIcon {
        id: infoIcon
        visible: choiceRow.tip !== ""
        tip: choiceRow.tip
        anchors.left: rowLabel.left
        anchors.leftMargin: rowLabel.contentWidth + 8
        anchors.verticalCenter: parent.verticalCenter
    }
    Item {
        id: boxHolder
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: childrenRect.width
        height: childrenRect.height
    }
}
