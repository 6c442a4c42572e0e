pragma ComponentBehavior: Bound
// Kept for the module's type list: no view places it; the community servers page filters through its genre chips.
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import morvane

// A compact server filter: a sort glyph with the current choice, the choices opening
// below it. The placing view reads selectedId and applies the filter.
ComboBox {
    id: root

    property color checkedColor: Theme.surfaceRaised
    property string selectedId: ""

    function applySelectedId() {
        if (valueRole !== "")
            currentIndex = indexOfValue(selectedId)
    }

    width: 120
    height: 44
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontSizeLarge
    indicator: null

    Component.onCompleted: applySelectedId()
    onSelectedIdChanged: applySelectedId()
    onActivated: {
        if (valueRole !== "")
            selectedId = model[currentIndex][valueRole]
    }

    HoverHandler { cursorShape: Qt.PointingHandCursor }

    contentItem: Item {
        MorvaneText {
            id: icon
            x: 14
            anchors.verticalCenter: parent.verticalCenter
            text: "\uf884"
            textStyle: Theme.textIcon
            color: Theme.textPrimary
        }
        Text {
            objectName: "comboButtonText"
            anchors.left: icon.right
            anchors.leftMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            text: root.displayText
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontSizeLarge
            font.weight: 700
            color: Theme.textPrimary
        }
    }

    background: Rectangle {
        width: root.width
        implicitHeight: root.height
        color: root.down ? Qt.darker(root.checkedColor, 1.2) : root.checkedColor
        radius: Theme.radiusControl
        layer.enabled: root.hovered || root.down
    }

    delegate: ItemDelegate {
        id: row
        required property int index
        required property var modelData
        objectName: "comboRow_" + index
        width: root.width
        HoverHandler { cursorShape: Qt.PointingHandCursor }
        contentItem: RowLayout {
            MorvaneText {
                Layout.alignment: Qt.AlignLeft | Qt.AlignVCenter
                Layout.fillWidth: true
                text: root.textRole !== "" ? row.modelData[root.textRole] : row.modelData
                color: Theme.textPrimary
                textStyle: Theme.textBodyStrong
            }
            MorvaneText {
                objectName: "comboCheckmark"
                text: "\uf00c"
                textStyle: Theme.textIcon
                color: Theme.textPrimary
                visible: row.index === root.currentIndex
            }
        }
        background: Rectangle {
            width: row.width
            height: row.height
            color: row.index === root.highlightedIndex ? Theme.surfaceHighlight : root.checkedColor
        }
    }

    popup: ComboPopup {
        combo: root
        gap: 8
    }
}
