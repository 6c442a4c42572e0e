pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import morvane

// One column of a server card's figures: a heading over three values in milliseconds, then a
// second heading over one more value.
ColumnLayout {
    id: root

    // The statistics record the values are read from.
    property var stats: ({})
    // The first heading.
    property string heading
    // The three rows under it: {display, dataLabel}, dataLabel naming the key of stats.
    property var rows: []
    // The second heading, its row's label and its value as shown.
    property string footHeading
    property string footLabel
    property string footValue

    // Headings and labels at the block's left edge, values at its right, in every language: a
    // right-to-left heading or label left to align by itself goes to the far side of its box.
    // Every line takes the interface face's height, so that the block fits its card in Arabic too.
    component Line: MorvaneText {
        lineHeightMode: Text.FixedHeight
        lineHeight: Theme.lineHeight(font.pixelSize)
    }
    component Heading: Line {
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignLeft
        textStyle: Theme.textDetail
        font.weight: Font.DemiBold
        color: Theme.textPrimary
    }
    // The label stands on its value's baseline: a taller face sets its own lower in the line.
    component ValueRow: Item {
        id: valueRow
        property string label
        property string value
        Layout.fillWidth: true
        implicitWidth: labelText.implicitWidth + valueText.implicitWidth
        implicitHeight: valueText.height
        Line {
            id: labelText
            anchors.left: parent.left
            anchors.right: valueText.left
            anchors.baseline: valueText.baseline
            horizontalAlignment: Text.AlignLeft
            textStyle: Theme.textCaption
            font.pixelSize: Theme.px(Theme.fontSizeSmall)
            text: valueRow.label
            color: Theme.textSecondary
        }
        Line {
            id: valueText
            anchors.right: parent.right
            textStyle: Theme.textCaption
            font.pixelSize: Theme.px(Theme.fontSizeSmall)
            horizontalAlignment: Text.AlignRight
            text: valueRow.value
            color: Theme.textSecondary
        }
    }

    Layout.fillWidth: true
    Layout.fillHeight: true
    Layout.minimumWidth: Theme.px(104.25)
    spacing: Theme.px(6)
    Layout.alignment: Qt.AlignTop

    Heading { text: root.heading }
    Item { Layout.preferredHeight: Theme.px(4) }
    Repeater {
        model: root.rows
        ValueRow {
            required property var modelData
            label: modelData.display
            value: qsTr("%1 ms").arg(root.stats[modelData.dataLabel])
        }
    }
    Item { Layout.preferredHeight: Theme.px(4) }
    Heading { text: root.footHeading }
    Item { Layout.preferredHeight: Theme.px(4) }
    ValueRow { label: root.footLabel; value: root.footValue }
}
