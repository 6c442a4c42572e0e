import QtQuick
import QtQuick.Layouts
import morvane

// A server card's header: the name with the server's colour, the own server's probe and
// delete glyph, and the cloud server's region picker.
RowLayout {
    id: root

    // The card this header belongs to.
    required property var card

    readonly property var protocolLabels: ({ ICMP: qsTr("ICMP"), TCP: qsTr("TCP"), UDP: qsTr("UDP") })

    spacing: Theme.px(12)

    MorvaneText {
        id: serverNameLabel
        objectName: "serverNameLabel"
        Layout.alignment: Qt.AlignHCenter
        Layout.maximumWidth: Theme.px(304.5) / 2
        textStyle: Theme.textCardTitle
        font.pixelSize: Theme.px(Theme.fontSizeLarge)
        text: root.card.entry.serverName || ""
        color: Theme.textPrimary
        elide: Text.ElideRight
        HoverHandler { id: serverNameHoverHandler }
        MorvaneToolTip {
            title: serverNameLabel.text
            visible: serverNameHoverHandler.hovered && serverNameLabel.truncated
        }
    }
    MorvaneText {
        objectName: "serverProtocol"
        visible: root.card.isOwn
        textStyle: Theme.textDetail
        font.weight: Font.DemiBold
        text: root.protocolLabels[root.card.entry.pingMethod] || ""
        color: Theme.textSecondary
    }
    Rectangle {
        Layout.alignment: Qt.AlignHCenter
        width: 8
        height: 8
        radius: 4
        color: root.card.entry.color || "transparent"
    }
    Item { Layout.fillWidth: true }
    Loader {
        id: regionLoader
        objectName: "regionLoader"
        active: root.card.isCloud
        visible: active
        Layout.minimumWidth: Theme.px(80)
        // Set from here: the loaded box sees nothing of this file's scope.
        onLoaded: {
            item.model = Qt.binding(() => root.card.page.amazonServersListModel)
            item.currentIndex = Qt.binding(() => root.card.regionHolder ? root.card.regionHolder.amazonServersCurrentIndex : 0)
            item.activated.connect(index => root.card.changeRegion(index))
        }
        sourceComponent: ComboBoxAmazonServer {
            objectName: "amazonServersCombobox"
            language: AppController.applicationLanguage
        }
    }
    Rectangle {
        objectName: "deleteServerButton"
        visible: root.card.isOwn
        color: "transparent"
        width: deleteLabel.width
        height: width
        MorvaneText {
            id: deleteLabel
            anchors.centerIn: parent
            textStyle: Theme.textIcon
            font.pixelSize: Theme.px(Theme.fontSizeLarge)
            text: "\uf2ed"
            color: deleteArea.containsMouse ? Theme.red : Theme.textSecondary
        }
        MouseArea {
            id: deleteArea
            objectName: "deleteServerButtonMouseArea"
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: root.card.tab.serversCardLayout.removeCustomServer(true)
        }
    }
}
