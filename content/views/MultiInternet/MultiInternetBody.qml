import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import morvane

// The page's body: the panel with the power button (turn on, identifying, NDIS), the adapters'
// cards, the notice of a system that blocks the feature, and the offline card. Exactly one
// shows for any set of the page's flags.
ColumnLayout {
    id: contentLayout

    // The multi-internet page whose flags choose the block.
    required property var page
    readonly property bool available: page.isMultiInternetAvailable
    readonly property bool online: page.online
    readonly property bool enabledFlag: page.multiInternetEnabled
    readonly property bool loading: page.isLoadingConnections
    readonly property bool ndis: page.isNDISActive
    readonly property int count: page.multiInternetListModel.length

    spacing: Theme.px(24)

    Loader {
        id: initialStateContentLoader
        objectName: "initialStateContentLoader"
        Layout.fillWidth: true
        // The title row keeps its design height at both scales, so the panel fills what is left.
        Layout.preferredHeight: contentLayout.page.height - 44 - contentLayout.spacing - 72
        Layout.alignment: Qt.AlignHCenter
        active: contentLayout.available && contentLayout.online
                && (contentLayout.loading || !contentLayout.enabledFlag || contentLayout.ndis || contentLayout.count === 0)
        visible: active
        sourceComponent: Rectangle {
            id: panel
            // The page, handed over once loaded.
            property var page: null
            color: Theme.surface
            radius: Theme.radiusLarge
            Loader {
                id: powerButtonLoader
                objectName: "powerButtonLoader"
                anchors.centerIn: parent
                active: panel.page !== null && (!panel.page.multiInternetEnabled || panel.page.isLoadingConnections)
                visible: active
                sourceComponent: PowerColumn {}
                onLoaded: item.page = panel.page
            }
        }
        onLoaded: item.page = contentLayout.page
    }

    Loader {
        id: multiInternetContentLoader
        objectName: "multiInternetContentLoader"
        Layout.fillWidth: true
        active: contentLayout.available && contentLayout.count > 0 && contentLayout.enabledFlag
                && !contentLayout.loading && contentLayout.online
        visible: active
        sourceComponent: InterfaceCards {}
        onLoaded: item.page = contentLayout.page
    }

    Rectangle {
        id: blockedNotice
        objectName: "blockedNotice"
        Layout.fillWidth: true
        Layout.preferredHeight: Theme.scale < 1 ? 410 : 589
        visible: !contentLayout.available && contentLayout.online && !contentLayout.loading && contentLayout.count === 0
        color: Theme.surface
        radius: Theme.radiusLarge
        EmptyStateComponent {
            anchors.centerIn: parent
            width: parent.width - Theme.px(48)
            iconSource: "\uf05e"
            noResultText: qsTr("This feature is blocked on your system")
            textNotFound: qsTr("Morvane couldn't access the system resources needed to run it.")
            auxTextNotFound: qsTr("Want to know what might be causing this? <a href='#'>See possible solutions</a>")
            onLinkActivatedAction: contentLayout.page.modalMultiInternet.active = true
        }
    }

    Loader {
        id: offlineLoader
        objectName: "offlineLoader"
        Layout.fillWidth: true
        Layout.preferredHeight: Theme.px(450)
        Layout.topMargin: -10
        Layout.alignment: Qt.AlignHCenter
        active: !contentLayout.online
        visible: active
        sourceComponent: Item {
            OfflineCardSurface {
                anchors.centerIn: parent
                width: Theme.px(380)
                height: Theme.px(480)
                OfflineAnimation {
                    anchors.fill: parent
                    imageWidth: 251
                    imageHeight: 214
                    textWidth: parent.width
                }
            }
        }
    }
}
