pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import morvane

// The chart's option box over {label, value} records: the current label, a divider and the
// chevron; it publishes the width at which its label shows whole.
MonitorComboBox {
    id: root

    // The width the box needs for its current label.
    readonly property alias comboBoxWidth: box.calculatedWidth

    textRole: "label"
    valueRole: "value"

    background: Rectangle {
        id: box
        property int calculatedWidth: textCombo.implicitWidth + chevron.width + Theme.px(36)
        color: root.boxColor
        radius: Theme.radiusControl
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: Theme.px(14)
            anchors.rightMargin: Theme.px(8)
            MorvaneText {
                id: textCombo
                objectName: "comboText"
                Layout.alignment: Qt.AlignCenter
                Layout.fillWidth: true
                Layout.preferredWidth: implicitWidth
                text: root.displayText
                color: root.labelColor
                elide: Text.ElideRight
            }
            Rectangle {
                Layout.minimumWidth: 1
                Layout.fillHeight: true
                color: Theme.surface
            }
            MorvaneText {
                id: chevron
                Layout.alignment: Qt.AlignCenter
                textStyle: Theme.textIconSmall
                font.pixelSize: Theme.px(Theme.fontSizeBody)
                text: "\uf078"
                color: root.labelColor
            }
        }
    }
}
