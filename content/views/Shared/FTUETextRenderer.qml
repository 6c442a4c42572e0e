import QtQuick
import morvane

// The tour dialog's body: a list of content blocks stacked top to bottom. A missing or
// false-like field takes the block type's default look; an unknown type reads as a paragraph.
Column {
    id: root

    // The content blocks, in display order.
    property var blocks: []
    // The width without a parent item.
    property int defaultWidth: 290

    width: parent ? parent.width : defaultWidth
    spacing: 8

    Repeater {
        model: root.blocks ? root.blocks : []
        delegate: Loader {
            required property var modelData
            property var block: modelData
            width: parent ? parent.width : 0
            sourceComponent: {
                var type = block ? block.type : ""
                switch (type) {
                case "inlineTitleParagraph": return inlineTitleParagraphComponent
                case "title": return titleComponent
                case "paragraphEmphasis": return paragraphEmphasisComponent
                case "small": return smallComponent
                case "spacer": return spacerComponent
                default: return paragraphComponent
                }
            }
        }
    }

    Component {
        id: titleComponent
        Text {
            readonly property var row: parent
            readonly property var block: row ? row.block : null
            width: parent ? parent.width : 0
            wrapMode: Text.WordWrap
            lineHeightMode: Text.ProportionalHeight
            text: block && block.text ? block.text : ""
            color: block && block.color ? block.color : Theme.textPrimary
            font.pixelSize: block && block.pixelSize ? block.pixelSize : Theme.fontSizeBody
            font.weight: block && block.fontWeight ? block.fontWeight : Font.DemiBold
            font.family: block && block.fontFamily ? block.fontFamily : Theme.fontFamily
            lineHeight: block && block.lineHeight ? block.lineHeight : 1.2
        }
    }

    Component {
        id: paragraphComponent
        Text {
            readonly property var row: parent
            readonly property var block: row ? row.block : null
            width: parent ? parent.width : 0
            wrapMode: Text.WordWrap
            lineHeightMode: Text.ProportionalHeight
            text: block && block.text ? block.text : ""
            color: block && block.color ? block.color : Theme.textPrimary
            font.pixelSize: block && block.pixelSize ? block.pixelSize : Theme.fontSizeBody
            font.weight: block && block.fontWeight ? block.fontWeight : Font.Normal
            font.family: block && block.fontFamily ? block.fontFamily : Theme.fontFamily
            lineHeight: block && block.lineHeight ? block.lineHeight : 1.25
        }
    }

    Component {
        id: smallComponent
        Text {
            readonly property var row: parent
            readonly property var block: row ? row.block : null
            width: parent ? parent.width : 0
            wrapMode: Text.WordWrap
            lineHeightMode: Text.ProportionalHeight
            text: block && block.text ? block.text : ""
            color: block && block.color ? block.color : Theme.textSmallPrint
            font.pixelSize: block && block.pixelSize ? block.pixelSize : Theme.fontSizeSmall
            font.weight: block && block.fontWeight ? block.fontWeight : Font.Normal
            font.family: block && block.fontFamily ? block.fontFamily : Theme.fontFamily
            lineHeight: block && block.lineHeight ? block.lineHeight : 1.2
        }
    }

    // Emphasis keeps its colour and weight whatever the block says.
    Component {
        id: paragraphEmphasisComponent
        Text {
            readonly property var row: parent
            readonly property var block: row ? row.block : null
            width: parent ? parent.width : 0
            wrapMode: Text.WordWrap
            lineHeightMode: Text.ProportionalHeight
            text: block && block.text ? block.text : ""
            color: Theme.textPrimary
            font.pixelSize: block && block.pixelSize ? block.pixelSize : Theme.fontSizeBody
            font.weight: Font.Normal
            font.family: block && block.fontFamily ? block.fontFamily : Theme.fontFamily
            lineHeight: block && block.lineHeight ? block.lineHeight : 1.25
        }
    }

    // Title and body wrap as one paragraph; their colours come from the markup.
    Component {
        id: inlineTitleParagraphComponent
        Text {
            readonly property var row: parent
            readonly property var block: row ? row.block : null
            width: parent ? parent.width : 0
            wrapMode: Text.WordWrap
            lineHeightMode: Text.ProportionalHeight
            textFormat: Text.RichText
            text: "<span style='color:" + Theme.textPrimary + ";'>" + (block && block.title ? block.title : "")
                  + "</span> <span style='color:" + Theme.textSecondary + ";'>"
                  + (block && block.text ? block.text : "") + "</span>"
            font.pixelSize: block && block.pixelSize ? block.pixelSize : Theme.fontSizeBody
            font.family: block && block.fontFamily ? block.fontFamily : Theme.fontFamily
            lineHeight: block && block.lineHeight ? block.lineHeight : 1.25
        }
    }

    Component {
        id: spacerComponent
        Item {
            readonly property var row: parent
            readonly property var block: row ? row.block : null
            height: block && block.height ? block.height : 8
        }
    }
}
