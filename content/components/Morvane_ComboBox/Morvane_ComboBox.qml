pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import morvane

// The settings screens' drop-down list. It selects its row by identifier: `selectedId`
// is matched against each row's valueRole field, and a pick writes that field back.
ComboBox {
    id: root

    property string selectedId: ""
    property var controller
    // Kept for the pages that set it; the design shows no caption above the button.
    property string topText: ""
    property string iconText: ""
    property color backgroundColor: Theme.surfaceRaised
    property color selectedColor: Theme.surfaceHighlight
    property color textColor: Theme.textLight
    property bool showCheckmark: true
    property bool showIcon: iconText !== ""
    property color checkedColor: backgroundColor
    property bool showValueInButton: false
    property int customSpacing: 8

    function applySelectedId() {
        if (valueRole === "" || selectedId === "")
            return
        currentIndex = indexOfValue(selectedId)
    }

    Component.onCompleted: applySelectedId()
    onSelectedIdChanged: applySelectedId()
    onActivated: {
        if (valueRole === "")
            return
        selectedId = model[currentIndex][valueRole]
    }

    HoverHandler {
        id: boxHover
        enabled: root.enabled
        cursorShape: Qt.PointingHandCursor
    }

    background: Rectangle {
        objectName: "comboBackground"
        width: root.width
        implicitHeight: root.height
        radius: Theme.radiusControl
        color: !root.enabled ? root.checkedColor
             : root.hovered ? Theme.surfaceHighlight
             : root.down ? Qt.darker(root.checkedColor, 1.2) : root.checkedColor
        layer.enabled: root.hovered || root.down
    }

    contentItem: Row {
        anchors.fill: parent
        leftPadding: root.showIcon ? 16 : 20
        spacing: root.customSpacing

        MorvaneText {
            id: iconGlyph
            visible: root.showIcon
            width: 24
            height: 24
            anchors.verticalCenter: parent.verticalCenter
            verticalAlignment: Text.AlignVCenter
            textStyle: Theme.textIcon
            text: root.iconText
            color: root.textColor
        }
        MorvaneText {
            id: buttonText
            objectName: "comboButtonText"
            anchors.verticalCenter: parent.verticalCenter
            verticalAlignment: Text.AlignVCenter
            textStyle: Theme.textBodyStrong
            color: root.textColor
            // A box of fixed width keeps its text clear of the chevron: cut, with the whole
            // text in a tooltip.
            width: Math.min(implicitWidth, root.width - parent.leftPadding
                            - (iconGlyph.visible ? iconGlyph.width + parent.spacing : 0) - chevron.width - 15 - 6)
            elide: Text.ElideRight
            text: root.showValueInButton && root.valueRole !== ""
                  ? (root.currentIndex >= 0 ? root.model[root.currentIndex][root.valueRole] : "")
                  : root.displayText
            MorvaneToolTip {
                objectName: "comboButtonToolTip"
                title: buttonText.text
                titleFormat: Text.PlainText
                visible: boxHover.hovered && buttonText.truncated && !root.popup.visible
            }
        }
    }

    indicator: MorvaneText {
        id: chevron
        objectName: "comboChevron"
        text: "\uf078"
        textStyle: Theme.textIcon
        color: root.textColor
        anchors.right: parent.right
        anchors.rightMargin: 15
        anchors.verticalCenter: parent.verticalCenter
        rotation: root.popup.visible ? 180 : 0
        Behavior on rotation { NumberAnimation { duration: 120; easing.type: Easing.OutCubic } }
    }

    delegate: ItemDelegate {
        id: row
        required property int index
        required property var modelData
        objectName: "comboRow_" + index
        width: root.width

        contentItem: RowLayout {
            spacing: 10
            MorvaneText {
                id: rowText
                objectName: "comboRowText"
                Layout.alignment: Qt.AlignVCenter
                Layout.fillWidth: true
                textStyle: Theme.textBodyStrong
                color: root.textColor
                elide: Text.ElideRight
                text: root.textRole !== "" ? row.modelData[root.textRole] : row.modelData
                MorvaneToolTip {
                    title: rowText.text
                    titleFormat: Text.PlainText
                    visible: rowHover.hovered && rowText.truncated
                }
            }
            MorvaneText {
                objectName: "comboCheckmark"
                textStyle: Theme.textIconSmall
                Layout.alignment: Qt.AlignVCenter
                text: "\uf00c"
                color: root.textColor
                visible: root.showCheckmark && row.index === root.currentIndex
            }
        }
        background: Rectangle {
            color: row.index === root.highlightedIndex ? root.selectedColor : root.backgroundColor
        }
        HoverHandler { id: rowHover; cursorShape: Qt.PointingHandCursor }
    }

    popup: ComboPopup {
        combo: root
        gap: 8
        fill: root.backgroundColor
        transformOrigin: Item.Top

        enter: Transition {
            ParallelAnimation {
                NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 120 }
                NumberAnimation { property: "scale"; from: 0.95; to: 1; duration: 120 }
                NumberAnimation { property: "y"; from: root.height + 2; to: root.height + 8; duration: 120; easing.type: Easing.OutCubic }
            }
        }
        exit: Transition {
            ParallelAnimation {
                NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 80; easing.type: Easing.InCubic }
                NumberAnimation { property: "scale"; from: 1; to: 0.98; duration: 80; easing.type: Easing.InCubic }
            }
        }
    }
}
