pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import morvane

// The own server's probe picker over plain strings: a caption over the current value, and
// the chevron at the right edge; the form gives it its width.
MonitorComboBox {
    id: root

    background: Rectangle {
        color: root.boxColor
        radius: Theme.radiusControl
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: Theme.px(14)
            anchors.rightMargin: Theme.px(16)
            Column {
                Layout.alignment: Qt.AlignLeft | Qt.AlignVCenter
                spacing: 6
                MorvaneText {
                    textStyle: Theme.textCaption
                    font.pixelSize: Theme.fontSizeTiny
                    text: qsTr("Server Protocol")
                    color: Theme.textSecondary
                }
                MorvaneText {
                    objectName: "protocolText"
                    font.pixelSize: Theme.px(Theme.fontSizeBody)
                    text: root.displayText
                    color: root.labelColor
                }
            }
            Item { Layout.fillWidth: true; Layout.fillHeight: true }
            MorvaneText {
                Layout.alignment: Qt.AlignCenter
                textStyle: Theme.textIconSmall
                font.pixelSize: Theme.px(Theme.fontSizeBody)
                text: "\uf078"
                color: root.labelColor
            }
        }
    }
}
