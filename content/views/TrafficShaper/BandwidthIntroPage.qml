import QtQuick
import QtQuick.Layouts
import morvane

// The drawer's first page: what the speed test is for and how to prepare for it.
Rectangle {
    color: Theme.clear
    border.width: 1
    border.color: Theme.surfaceHighlight
    radius: Theme.radiusLarge
    // The column keeps 52 px of room below its content, as the page was drawn.
    implicitHeight: introductionColumn.implicitHeight + 100

    ColumnLayout {
        id: introductionColumn
        anchors.fill: parent
        anchors.margins: 24
        spacing: 16
        MorvaneText {
            // The drawer's texts keep to its left edge in every language: a right-to-left text
            // left to align by itself goes to the far side of its box.
            horizontalAlignment: Text.AlignLeft
            text: qsTr("Get ready to test your connection")
            textStyle: Theme.textLead
            font.weight: Font.Bold
            color: Theme.textPrimary
            Layout.fillWidth: true
        }
        MorvaneText {
            horizontalAlignment: Text.AlignLeft
            text: qsTr("A speed test is required to apply traffic prioritization to your network.")
            textStyle: Theme.textBody
            color: Theme.textPrimary
            wrapMode: Text.WordWrap
            Layout.fillWidth: true
            Layout.bottomMargin: 8
        }
        Repeater {
            model: [
                qsTr("During the test, your internet may experience temporary instability."),
                qsTr("For more accurate results, pause downloads and avoid using other devices on the network."),
                qsTr("This test helps us define the best bandwidth to optimize your connection.")
            ]
            delegate: MorvaneText {
                required property string modelData
                horizontalAlignment: Text.AlignLeft
                text: "\u2022 " + modelData
                textStyle: Theme.textBody
                color: Theme.textSecondary
                wrapMode: Text.WordWrap
                Layout.fillWidth: true
                Layout.leftMargin: 8
            }
        }
    }
}
