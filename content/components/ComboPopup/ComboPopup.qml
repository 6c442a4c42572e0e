import QtQuick
import QtQuick.Controls.Basic
import morvane

// The drop-down lists' pop-up: the combo box's rows in a list as tall as they are, `gap`
// below the box. The rows are built only while it is open, so a closed box holds none.
Popup {
    id: popup

    required property ComboBox combo
    property real gap: -1
    property color fill: "transparent"
    // The time window's list lets its rows be dragged; the others hold them still.
    property bool flickable: false

    x: 0
    y: combo.height + gap
    width: combo.width
    implicitHeight: list.implicitHeight
    padding: 0

    background: Rectangle {
        color: popup.fill
        radius: Theme.radiusControl
        clip: true
        layer.enabled: popup.combo.hovered || popup.combo.down
    }

    contentItem: ListView {
        id: list
        objectName: "comboList"
        interactive: popup.flickable
        clip: true
        implicitHeight: contentHeight
        model: popup.visible ? popup.combo.delegateModel : null
        currentIndex: popup.combo.highlightedIndex
        ScrollIndicator.vertical: ScrollIndicator {}
    }
}
