import QtQuick
import QtQuick.Layouts
import morvane

// A server's state in one word, on a faint background of its own colour.
Rectangle {
    id: statusTag

    required property string status

    readonly property var look: status === "optimized"
        ? { text: qsTr("Optimized"), color: Theme.green, background: Qt.rgba(34 / 255, 235 / 255, 163 / 255, 0.1) }
        : status === "available"
        ? { text: qsTr("Available"), color: Theme.blue, background: Qt.rgba(64 / 255, 131 / 255, 255 / 255, 0.1) }
        : { text: qsTr("Unavailable"), color: Theme.textSecondary, background: Qt.rgba(135 / 255, 141 / 255, 151 / 255, 0.1) }

    // Implicit, so that a row laid out around the tag follows its width when the card's server changes.
    implicitWidth: textItem.contentWidth + 24
    implicitHeight: 22
    radius: Theme.radiusSmall
    color: look.background

    RowLayout {
        anchors.centerIn: parent
        spacing: 6
        MorvaneText {
            id: textItem
            objectName: "statusText"
            text: statusTag.look.text
            color: statusTag.look.color
            textStyle: Theme.textCaption
        }
    }
}
