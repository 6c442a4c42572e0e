pragma ComponentBehavior: Bound
// Kept for the module's type list: no page places it; the pages draw their statistics in cards of their own.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import morvane

// A card of statistics (label and value per row) or, as a log, of wrapped lines.
Rectangle {
    id: cardComponent

    property string headerText: ""
    property string dotColor: ""
    property string colorRectangle: ""
    property var cardData: []
    property bool isLogCard: false

    // A colour text that does not name a colour draws nothing rather than black.
    function colourOf(text) {
        try {
            Qt.colorEqual(text, "transparent")
            return text
        } catch (invalid) {
            return "transparent"
        }
    }

    radius: Theme.radiusSmall
    color: colourOf(colorRectangle)

    ColumnLayout {
        anchors.fill: parent

        RowLayout {
            Layout.fillWidth: true
            MorvaneText {
                objectName: "cardTitle"
                textStyle: Theme.textDetail
                text: cardComponent.headerText
                color: Theme.textBright
                height: Theme.px(40)
                font.weight: Font.DemiBold
                Layout.margins: Theme.px(15)
            }
            Item { Layout.fillWidth: true }
            Rectangle {
                objectName: "cardDot"
                color: cardComponent.colourOf(cardComponent.dotColor)
                Layout.preferredWidth: Theme.px(10)
                Layout.preferredHeight: Theme.px(10)
                radius: Theme.px(50)
                Layout.alignment: Qt.AlignRight
                Layout.rightMargin: Theme.px(18)
            }
        }

        MenuSeparatorCustom { Layout.fillWidth: true }

        ListView {
            id: statisticsListView
            objectName: "statisticsListView"
            Layout.fillWidth: true
            Layout.fillHeight: true
            model: cardComponent.cardData
            clip: true
            ScrollBar.vertical: CustomScrollBar { policy: ScrollBar.AsNeeded }

            delegate: RowLayout {
                id: row
                required property var modelData
                width: statisticsListView.width
                spacing: 0
                MorvaneText {
                    objectName: "cardLabel"
                    textStyle: Theme.textDetail
                    text: row.modelData.key ? row.modelData.key : ""
                    visible: !cardComponent.isLogCard
                    color: Theme.textKey
                    padding: 5
                    Layout.preferredWidth: parent.width / 2
                    Layout.alignment: Qt.AlignLeft
                    horizontalAlignment: Text.AlignLeft
                    verticalAlignment: Text.AlignVCenter
                }
                MorvaneText {
                    objectName: "cardValue"
                    textStyle: Theme.textDetail
                    text: row.modelData.value !== undefined ? row.modelData.value : ""
                    color: Theme.textValue
                    padding: 5
                    verticalAlignment: Text.AlignVCenter
                    Layout.preferredWidth: cardComponent.isLogCard ? parent.width : parent.width / 2
                    Layout.alignment: cardComponent.isLogCard ? Qt.AlignLeft : Qt.AlignRight
                    horizontalAlignment: cardComponent.isLogCard ? Text.AlignLeft : Text.AlignRight
                    wrapMode: cardComponent.isLogCard ? Text.WordWrap : Text.NoWrap
                }
            }
        }
    }
}
