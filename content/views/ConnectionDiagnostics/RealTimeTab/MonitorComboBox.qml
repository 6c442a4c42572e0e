pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import morvane

// The monitor's drop-down: a dark box whose look the user of it draws as its background,
// over a list of 40-high rows that exists only while it is open and always shows every row.
ComboBox {
    id: root

    // The colour of the box's texts, dimmed while the box is off.
    readonly property color labelColor: enabled ? Theme.textPrimary : Theme.textSecondary
    // The box's own fill: lighter under the pointer while it can be used.
    readonly property color boxColor: enabled && hovered ? Theme.surfaceHighlight : Theme.surfaceRaised

    indicator: null
    contentItem: null

    HoverHandler { cursorShape: Qt.PointingHandCursor }

    delegate: ItemDelegate {
        id: row
        required property int index
        required property var modelData
        objectName: "comboRow" + index
        width: root.width
        height: Theme.px(40)
        contentItem: Text {
            text: root.textRole ? row.modelData[root.textRole] : row.modelData
            color: Theme.textLight
            font.family: Theme.fontFamily
            font.weight: Font.Normal
            elide: Text.ElideRight
            verticalAlignment: Text.AlignVCenter
            leftPadding: Theme.px(15) - row.leftPadding
        }
        background: Rectangle {
            color: row.index === root.highlightedIndex ? Theme.surfaceRaisedHover : Theme.surfaceRaised
        }
        HoverHandler { cursorShape: Qt.PointingHandCursor }
    }

    popup: Popup {
        y: root.height + Theme.px(6)
        width: root.width
        implicitHeight: contentItem.implicitHeight
        padding: 0
        contentItem: ListView {
            interactive: false
            clip: true
            implicitHeight: contentHeight
            model: root.popup.visible ? root.delegateModel : null
            currentIndex: root.highlightedIndex
            ScrollIndicator.vertical: ScrollIndicator {}
        }
        background: Rectangle {
            color: Theme.surfaceRaised
            radius: Theme.px(Theme.radiusLarge)
        }
    }
}
