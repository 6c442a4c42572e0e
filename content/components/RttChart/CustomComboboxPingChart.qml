pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import morvane

// How many minutes of history the ping chart shows; each new choice goes straight into the
// chart's controller, found by its id `controller` in the enclosing chart.
ComboBox {
    id: root

    width: 122
    height: 36
    textRole: "label"
    valueRole: "value"
    model: ListModel {
        ListElement { label: qsTr("1 min"); value: 1 }
        ListElement { label: qsTr("5 min"); value: 5 }
        ListElement { label: qsTr("15 min"); value: 15 }
        ListElement { label: qsTr("30 min"); value: 30 }
    }

    onCurrentValueChanged: controller.visibleDatapoints = currentValue

    HoverHandler { cursorShape: Qt.PointingHandCursor }

    background: Rectangle {
        objectName: "timeWindowBackground"
        implicitWidth: 102
        implicitHeight: parent.height
        radius: Theme.radiusControl
        color: root.down ? Qt.darker(Theme.surfaceRaised, 1.2) : Theme.surfaceRaised
        layer.enabled: root.hovered || root.down
    }

    // The box sizes its content to itself, as high as the background.
    contentItem: Item {
        MorvaneText {
            id: textCombo
            objectName: "textCombo"
            text: root.displayText
            textStyle: Theme.textBody
            color: Theme.textPrimary
            elide: Text.ElideRight
            anchors.left: parent.left
            anchors.leftMargin: 14
            anchors.verticalCenter: parent.verticalCenter
        }
    }

    indicator: Text {
        id: indicator
        objectName: "timeWindowIndicator"
        text: "\uf078"
        font.family: Theme.iconFont
        font.pixelSize: Theme.px(14)
        color: root.enabled ? Theme.textPrimary : Theme.textSecondary
        anchors.right: root.right
        anchors.rightMargin: Theme.px(15)
        anchors.verticalCenter: root.verticalCenter
        rotation: root.popup.visible ? 180 : 0
    }

    popup: ComboPopup {
        objectName: "timeWindowPopup"
        combo: root
        flickable: true
    }

    delegate: ItemDelegate {
        id: row
        objectName: "timeWindowRow" + index
        required property int index
        required property var model

        width: root.width
        height: Theme.px(48)

        background: Rectangle {
            width: row.width
            height: row.height
            color: root.highlightedIndex === row.index ? Theme.surfaceRaisedHover : Theme.surfaceRaised
        }

        HoverHandler { cursorShape: Qt.PointingHandCursor }

        contentItem: RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 14
            anchors.rightMargin: 14
            spacing: 10

            Text {
                text: row.model.label
                color: Theme.textPrimary
                font.family: Theme.fontFamily
                font.weight: 600
                verticalAlignment: Text.AlignVCenter
                Layout.alignment: Qt.AlignVCenter
            }
            Item { Layout.fillWidth: true }
            Text {
                objectName: "checkMark"
                text: "\uf00c"
                font.family: Theme.iconFont
                font.pixelSize: Theme.fontSizeTitle
                color: Theme.textLight
                Layout.alignment: Qt.AlignVCenter
                visible: row.model.value === root.currentValue
            }
        }
    }
}
