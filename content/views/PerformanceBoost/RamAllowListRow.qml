import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import morvane

// One application of the RAM cleaner's allow list: its icon, shown name and path, and a bin
// that asks for its removal.
RowLayout {
    id: row

    required property var modelData
    readonly property var itemData: modelData
    signal removeRequested()

    objectName: "allowListRow"
    height: 48
    spacing: 0

    Item {
        Layout.preferredWidth: 414
        Layout.fillHeight: true
        RowLayout {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8
            Image {
                Layout.preferredWidth: 20
                Layout.preferredHeight: 20
                fillMode: Image.PreserveAspectFit
                source: row.itemData.icon
            }
            MorvaneText {
                objectName: "allowListName"
                Layout.fillWidth: true
                textStyle: Theme.textCaption
                color: Theme.textPrimary
                elide: Text.ElideRight
                text: row.itemData.name
            }
        }
    }
    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true
        MorvaneText {
            objectName: "allowListPath"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            textStyle: Theme.textCaption
            color: Theme.textPrimary
            elide: Text.ElideRight
            text: row.itemData.path
        }
    }
    Item {
        Layout.preferredWidth: 24
        Layout.fillHeight: true
        Button {
            objectName: "allowListDelete"
            anchors.centerIn: parent
            width: 24
            height: 24
            onClicked: row.removeRequested()
            background: Rectangle { color: "transparent" }
            contentItem: MorvaneText {
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                textStyle: Theme.textIconSmall
                color: deleteButtonHoverHandler.hovered ? Theme.textPrimary : Theme.textSecondary
                text: "\uf1f8"
            }
            HoverHandler { id: deleteButtonHoverHandler; cursorShape: Qt.PointingHandCursor }
        }
    }
}
