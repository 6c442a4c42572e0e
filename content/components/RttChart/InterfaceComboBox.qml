pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import morvane

// The ping chart's choice of the network interface whose routes are charted; usable only
// while the connection uses multi-internet over at least two interfaces.
ComboBox {
    id: root

    readonly property real diagramScale: Theme.diagramScale

    // The first interface of the game page's list stands for a choice that cannot be made.
    function disabledText() {
        const interfaces = MultiInternetController.gamePageNetworkInterfacesModel
        if (!interfaces || interfaces.rowCount() <= 1)
            return ""
        return interfaces.data(interfaces.index(1, 0), 257) || ""
    }

    enabled: count > 2 && detailsModel.usesMultiInternet
    Layout.preferredWidth: Math.max(Math.min(textMeasurer.width + indicatorIcon.width + 50, 284), 154)
    Behavior on Layout.preferredWidth { NumberAnimation { duration: 100; easing.type: Easing.Linear } }

    HoverHandler { cursorShape: Qt.PointingHandCursor }

    MorvaneText {
        id: textMeasurer
        objectName: "textMeasurer"
        visible: false
        text: root.currentText
        textStyle: Theme.textBody
    }

    background: Rectangle {
        implicitWidth: root.width
        implicitHeight: root.height
        radius: Theme.radiusSmall
        color: root.enabled ? Theme.surfaceRaised : Theme.surfaceHighlight
    }

    contentItem: Item {
        MorvaneText {
            id: currentSelectionText
            objectName: "currentSelectionText"
            text: root.enabled ? root.currentText : root.disabledText()
            textFormat: Text.PlainText
            textStyle: Theme.textBody
            color: Theme.textPrimary
            opacity: root.enabled ? 1 : 0.4
            anchors.verticalCenter: parent.verticalCenter
            x: 14
            width: root.width - 14 - 52
            elide: Text.ElideRight
        }
    }

    indicator: MorvaneText {
        id: indicatorIcon
        objectName: "indicatorIcon"
        textStyle: Theme.textIconSmall
        text: "\uf078"
        color: root.enabled ? Theme.textPrimary : Qt.rgba(0.922, 0.925, 0.929, 0.4)
        anchors.right: root.right
        anchors.rightMargin: 15 * root.diagramScale
        anchors.verticalCenter: root.verticalCenter
    }

    delegate: ItemDelegate {
        id: entry
        required property int index
        required property var modelData

        width: root.width
        height: 48 * root.diagramScale
        HoverHandler { cursorShape: Qt.PointingHandCursor }

        background: Rectangle {
            radius: Theme.radiusSmall
            color: entry.index === root.currentIndex ? Theme.surfaceHighlight : Theme.surfaceRaised

            RowLayout {
                anchors.fill: parent
                MorvaneText {
                    text: entry.modelData
                    textFormat: Text.PlainText
                    textStyle: Theme.textBody
                    color: Theme.textPrimary
                    Layout.leftMargin: 16
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignVCenter
                    horizontalAlignment: Text.AlignLeft
                    elide: Text.ElideRight
                }
                Text {
                    text: "\uf00c"
                    font.family: Theme.iconFont
                    font.pixelSize: Theme.fontSizeSmall
                    color: Theme.textPrimary
                    Layout.rightMargin: 14
                    visible: entry.index === root.currentIndex
                }
            }
        }
    }

    popup: Popup {
        objectName: "interfacePopup"
        y: root.height + 8
        width: root.width
        height: 48 * root.diagramScale * root.count
        padding: 0
        background: Rectangle { color: Theme.surfaceRaised; radius: Theme.radiusSmall }

        contentItem: ListView {
            interactive: false
            clip: true
            model: root.delegateModel
            currentIndex: root.highlightedIndex
        }
    }
}
