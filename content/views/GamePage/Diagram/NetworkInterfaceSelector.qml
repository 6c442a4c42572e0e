pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import morvane

// The diagram page's choice of connection while multi-internet is on: a status globe and
// the list of "All" and each active interface. The box follows the controller's row, also
// when the controller falls back to "All", so it always names what the diagram shows.
RowLayout {
    id: selectorRow
    // The window, as the shell gives every part of it: the only read of the document that loads
    // it, which the linter cannot see from here.
    readonly property var shell: main // qmllint disable unqualified

    property bool hasOneMiInterfaceActive: false
    property alias comboBox: comboBoxNetworkInterface

    spacing: 16

    Image {
        id: statusIcon
        objectName: "multiInternetStatusIcon"
        property string multiInternetStatus: selectorRow.hasOneMiInterfaceActive ? "inactive" : "active"
        Layout.preferredWidth: 32
        Layout.preferredHeight: 32
        Layout.alignment: Qt.AlignVCenter
        sourceSize.width: 32
        sourceSize.height: 32
        source: "qrc:/qt/qml/morvane/content/assets/images/icons/solid-globe-circle-" + multiInternetStatus + ".svg"

        HoverHandler {
            id: mouseAreaIconLabelDelegateMultiInternet
            cursorShape: Qt.PointingHandCursor
        }
        MorvaneToolTip {
            objectName: "multiInternetStatusTip"
            visible: mouseAreaIconLabelDelegateMultiInternet.hovered
            title: selectorRow.hasOneMiInterfaceActive ? qsTr("Multi internet inactive") : qsTr("Multi internet enabled")
            description: selectorRow.hasOneMiInterfaceActive
                         ? qsTr("Needs attention. Only one interface with active service; Multi Internet is currently inactive. You need 2+ interfaces.")
                         : qsTr("We are using more than one connection simultaneously to optimize your applications, preventing interruptions in your sessions.")
        }
    }

    MorvaneText {
        id: textMeasurer
        visible: false
        text: comboBoxNetworkInterface.currentText
        textStyle: Theme.textBody
    }

    ComboBox {
        id: comboBoxNetworkInterface
        objectName: "comboBoxNetworkInterface"

        // What the box shows: the current row, or while it is disabled the one interface.
        readonly property string shownText: enabled ? currentText
                                                    : (count > 1 ? textAt(1) : "")

        model: MultiInternetController.gamePageNetworkInterfacesModel
        textRole: "connectionName"
        enabled: count > 2 && MultiInternetController.enableMultiInternet
        Layout.preferredHeight: 44
        Layout.preferredWidth: Math.max(154, Math.min(textMeasurer.width + indicatorIcon.width + 50, 284))
        Behavior on Layout.preferredWidth { NumberAnimation { duration: 100 } }

        function followController() {
            var row = GamePageController.networkInterfaceListIndex
            currentIndex = row >= 0 && row < count ? row : 0
        }
        Component.onCompleted: followController()
        onCountChanged: followController()
        onActivated: function (index) { GamePageController.networkInterfaceListIndex = index }

        Connections {
            target: GamePageController
            function onNetworkInterfaceListIndexChanged() { comboBoxNetworkInterface.followController() }
        }

        HoverHandler { cursorShape: Qt.PointingHandCursor }

        delegate: ItemDelegate {
            id: entry
            required property int index
            required property string connectionName
            width: comboBoxNetworkInterface.width
            height: 48 * selectorRow.shell.resizeAspectRatioDiagram
            text: ""

            HoverHandler { cursorShape: Qt.PointingHandCursor }

            background: Rectangle {
                width: entry.width
                height: entry.height
                radius: Theme.radiusSmall
                color: comboBoxNetworkInterface.currentIndex === entry.index ? Theme.surfaceHighlight : Theme.surfaceRaised

                RowLayout {
                    anchors.fill: parent

                    MorvaneText {
                        Layout.alignment: Qt.AlignVCenter
                        Layout.leftMargin: 16
                        Layout.fillWidth: true
                        text: entry.connectionName
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        color: Theme.textPrimary
                        textStyle: Theme.textBody
                    }
                    Text {
                        Layout.rightMargin: 16
                        visible: comboBoxNetworkInterface.currentIndex === entry.index
                        text: "\uf00c"
                        font.family: Theme.iconFont
                        font.pixelSize: Theme.fontSizeSmall
                        color: Theme.textPrimary
                    }
                }
            }
        }

        indicator: MorvaneText {
            id: indicatorIcon
            textStyle: Theme.textIconSmall
            text: "\uf078"
            color: comboBoxNetworkInterface.enabled ? Theme.textPrimary : Qt.rgba(235 / 255, 236 / 255, 237 / 255, 0.4)
            anchors.right: comboBoxNetworkInterface.right
            anchors.rightMargin: 15
            anchors.verticalCenter: comboBoxNetworkInterface.verticalCenter
        }

        background: Rectangle {
            objectName: "comboBackground"
            width: comboBoxNetworkInterface.width
            height: comboBoxNetworkInterface.height
            radius: Theme.radiusSmall
            color: comboBoxNetworkInterface.enabled ? Theme.surfaceRaised : Theme.surfaceHighlight
        }

        contentItem: Item {
            anchors.fill: comboBoxNetworkInterface

            MorvaneText {
                id: currentSelectionText
                objectName: "currentSelectionText"
                anchors.verticalCenter: parent.verticalCenter
                anchors.left: parent.left
                anchors.leftMargin: 14
                anchors.right: parent.right
                anchors.rightMargin: 52
                text: comboBoxNetworkInterface.shownText
                textFormat: Text.PlainText
                opacity: comboBoxNetworkInterface.enabled ? 1 : 0.4
                elide: Text.ElideRight
                color: Theme.textPrimary
                textStyle: Theme.textBody
            }
        }

        popup: Popup {
            objectName: "interfacesPopup"
            y: comboBoxNetworkInterface.height + 8
            width: comboBoxNetworkInterface.width
            height: 48 * comboBoxNetworkInterface.delegateModel.count * selectorRow.shell.resizeAspectRatioDiagram
            padding: 0

            background: Rectangle {
                color: Theme.surfaceRaised
                radius: Theme.radiusSmall
            }

            enter: Transition {
                ParallelAnimation {
                    NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 120; easing.type: Easing.OutCubic }
                    NumberAnimation { property: "scale"; from: 0.95; to: 1; duration: 120; easing.type: Easing.OutCubic }
                    NumberAnimation {
                        property: "y"; from: comboBoxNetworkInterface.height - 6; to: comboBoxNetworkInterface.height - 1
                        duration: 120; easing.type: Easing.OutCubic
                    }
                }
            }
            exit: Transition {
                ParallelAnimation {
                    NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 80; easing.type: Easing.InCubic }
                    NumberAnimation { property: "scale"; from: 1; to: 0.98; duration: 80; easing.type: Easing.InCubic }
                }
            }

            contentItem: ListView {
                interactive: false
                clip: true
                model: comboBoxNetworkInterface.delegateModel
                currentIndex: comboBoxNetworkInterface.highlightedIndex
            }
        }
    }
}
