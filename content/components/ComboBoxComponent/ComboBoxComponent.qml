pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import morvane

// The plain drop-down list: one fill for field and rows, an optional caption, sizes that
// follow the window's scale. Every selectedId is applied, the empty one included.
ComboBox {
    id: root

    property color checkedColor: "transparent"
    property string topText: ""
    property var controller
    property string selectedId: ""

    function applySelectedId() {
        if (valueRole === "")
            return
        currentIndex = indexOfValue(selectedId)
    }

    height: Theme.px(42)

    Component.onCompleted: applySelectedId()
    onSelectedIdChanged: applySelectedId()
    onActivated: {
        if (valueRole === "")
            return
        selectedId = String(model[currentIndex][valueRole])
    }

    HoverHandler { cursorShape: Qt.PointingHandCursor }

    background: Rectangle {
        objectName: "comboBackground"
        width: root.width
        implicitHeight: root.height
        color: root.down ? Qt.darker(root.checkedColor, 1.2) : root.checkedColor
        radius: Theme.radiusControl
        layer.enabled: root.hovered || root.down

        Text {
            objectName: "comboCaption"
            visible: root.topText !== ""
            text: root.topText
            x: 15
            y: 5
            color: Theme.textSecondary
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontSizeTiny
        }
    }

    contentItem: Item {
        height: root.background.height
        MorvaneText {
            objectName: "comboButtonText"
            anchors.left: parent.left
            anchors.leftMargin: root.displayText.length < 20 ? 15 : 8
            anchors.verticalCenter: root.topText === "" ? parent.verticalCenter : undefined
            anchors.top: root.topText !== "" ? parent.top : undefined
            anchors.topMargin: 20
            text: root.displayText
            color: Theme.textLight
            textStyle: Theme.textDetail
            elide: Text.ElideRight
        }
    }

    indicator: Text {
        objectName: "comboChevron"
        anchors.right: parent.right
        anchors.rightMargin: Theme.px(15)
        anchors.verticalCenter: parent.verticalCenter
        text: "\uf078"
        font.family: Theme.iconFont
        font.pixelSize: Theme.px(20)
        color: Theme.textLight
    }

    delegate: ItemDelegate {
        id: row
        required property int index
        required property var modelData
        objectName: "comboRow_" + index
        width: root.width
        contentItem: Text {
            anchors.left: parent.left
            anchors.leftMargin: 15
            text: root.textRole !== "" ? row.modelData[root.textRole] : row.modelData
            color: row.index === root.highlightedIndex ? "white" : Theme.textLight
            font.family: Theme.fontFamily
            elide: Text.ElideRight
            verticalAlignment: Text.AlignVCenter
        }
        background: Rectangle {
            width: row.width
            height: row.height
            color: root.checkedColor
        }
        HoverHandler { cursorShape: Qt.PointingHandCursor }
    }

    popup: ComboPopup { combo: root }
}
