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
        // The row's margins, its two gaps and the divider around the label and the chevron.
        property int calculatedWidth: Math.ceil(textCombo.implicitWidth + chevron.implicitWidth + row.anchors.leftMargin
                                                + row.anchors.rightMargin + 2 * row.spacing + 1 + Theme.px(4))
        color: root.boxColor
        radius: Theme.radiusControl
        RowLayout {
            id: row
            anchors.fill: parent
            spacing: Theme.px(8)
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
