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
    component Heading: MorvaneText {
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignLeft
        textStyle: Theme.textDetail
        font.weight: Font.DemiBold
        color: Theme.textPrimary
    }
    component ValueRow: RowLayout {
        property string label
        property string value
        Layout.fillWidth: true
        MorvaneText {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignLeft
            textStyle: Theme.textCaption
            font.pixelSize: Theme.px(Theme.fontSizeSmall)
            text: parent.label
            color: Theme.textSecondary
        }
        MorvaneText {
            textStyle: Theme.textCaption
            font.pixelSize: Theme.px(Theme.fontSizeSmall)
            horizontalAlignment: Text.AlignRight
            text: parent.value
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
