import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import morvane

// Several internet connections at once: the switch, the discovery of the adapters, their cards
// and priorities. The page keeps only the controller's last list; everything else is the
// controller's, so each state below follows from a handful of flags.
Morvane_Page {
    id: root
    objectName: "multiInternetPage"

    property bool isLoadingConnections: MultiInternetController.interfacesDiscoveryRunning
    property bool multiInternetEnabled: MultiInternetController.enableMultiInternet
    // Asked once: neither answer announces a change, and both hold while the page lives.
    property bool isNDISActive: AppController.getDivertDriver() === "winpkf"
    property var multiInternetListModel: []
    property bool shouldShowRefreshToast: false
    property bool isMultiInternetAvailable: AppController.isNfsdkAvailable()
    property int activeInterfaces: MultiInternetController.numActiveInterfaces

    // The window and its page stack, as the shell gives every page.
    readonly property var shell: main // qmllint disable unqualified
    readonly property var pageStack: pagesLoader
    readonly property bool online: shell.hasInternet

    property alias modalPrimaryConfirmationLoader: modalPrimaryConfirmationLoader
    property alias interfacesPopupItem: interfacesPopupItem
    property alias modalMultiInternet: modalMultiInternet

    // Which of the page's looks is showing, named for the tests and the pictures.
    readonly property string pageState: !online ? "offline"
        : !isMultiInternetAvailable ? (!isLoadingConnections && multiInternetListModel.length === 0 ? "blocked" : "")
        : isNDISActive && (!multiInternetEnabled || isLoadingConnections) ? "ndis"
        : !multiInternetEnabled ? "off"
        : isLoadingConnections ? "discovering"
        : multiInternetListModel.length === 0 ? "empty" : "on"

    function trackEnabledInterfacesCount() {
        if (multiInternetListModel.length > 1)
            AppController.track("multi_internet_network", { "active_networks": activeInterfaces })
    }
    function successToast() {
        shell.showToast(qsTr("Network priority set!"), "success", 5, true, "",
                        qsTr("Your connections have been prioritized as selected. Multi Internet is active."))
    }

    title: qsTr("Multi Internet")
    headerImage: "MultiInternet.png"
    scrollEnabled: contentLayout.height + 24 > (parent ? parent.height : 0)
    headerButtons: MultiInternetHeader { page: root }
    content: MultiInternetBody {
        id: contentLayout
        page: root
        width: parent ? parent.width : 0
    }

    Component.onCompleted: {
        if (multiInternetEnabled)
            MultiInternetController.restartInterfacesDiscovery()
    }

    Connections {
        target: MultiInternetController
        // The argument is read from the property so that the list is the one just announced.
        function onNetworkInterfacesModelChanged() {
            root.multiInternetListModel = MultiInternetController.networkInterfacesModel
        }
        function onFinished() {
            if (!root.shouldShowRefreshToast)
                return
            root.shouldShowRefreshToast = false
            root.shell.showToast(qsTr("Networks refreshed"), "success", 5, true, "",
                                 qsTr("All available networks for Multi Internet have been listed."))
        }
    }

    // The loaders' components see nothing of this file: what they need is handed over once
    // loaded, and what they report comes back through the Connections beside each.
    Loader {
        id: modalPrimaryConfirmationLoader
        objectName: "modalPrimaryConfirmationLoader"
        active: false
        visible: active
        width: root.width
        height: root.height
        sourceComponent: ModalComponent {
            objectName: "primaryChangedConfirmation"
            dialogWidth: 545
            headerText: qsTr("Network priorities changed")
            bodyText: qsTr("Your internet will briefly disconnect for the changes to take effect.") + "\n"
                      + qsTr("If you choose not to apply now, the settings will take effect the next time you restart your PC.")
            subBodyText: qsTr("Do you want to continue?")
            buttonLeftText: qsTr("I\u2019ll do it later")
            buttonRightText: qsTr("Yes, restart connections")
            isLeftButtonFocused: false
            // Only its two buttons close it: neither Escape nor a click outside.
            shouldCloseOnEscape: false
            focus: true
        }
        onLoaded: {
            root.shell.overlay = true
            root.confirmation.open()
        }
    }
    readonly property ModalComponent confirmation: modalPrimaryConfirmationLoader.item as ModalComponent
    readonly property MultiInternetErrorModal errorDialog: modalMultiInternet.item as MultiInternetErrorModal
    readonly property InterfacesPopup drawer: interfacesPopupItem.item as InterfacesPopup
    Connections {
        target: root.confirmation
        ignoreUnknownSignals: true
        function onLeftButtonClicked() {
            root.successToast()
            root.confirmation.close()
        }
        function onRightButtonClicked() {
            MultiInternetController.renewIpAddresses()
            root.successToast()
            root.confirmation.close()
        }
        function onClosed() {
            root.shell.overlay = false
            modalPrimaryConfirmationLoader.active = false
        }
    }

    Loader {
        id: interfacesPopupItem
        objectName: "interfacesPopupItem"
        active: false
        visible: active
        width: root.width
        height: root.height
        sourceComponent: InterfacesPopup {}
        onLoaded: {
            root.shell.overlay = true
            root.drawer.open()
        }
    }
    Connections {
        target: root.drawer
        ignoreUnknownSignals: true
        function onRequestPrimaryConfirmation() { modalPrimaryConfirmationLoader.active = true }
        function onNoticeAsked(message, severity, detail) { root.shell.showToast(message, severity, 5, true, "", detail) }
        function onClosed() {
            interfacesPopupItem.active = false
            // The confirmation, once asked for, keeps the cover for itself.
            if (!modalPrimaryConfirmationLoader.active)
                root.shell.overlay = false
        }
    }

    Loader {
        id: modalMultiInternet
        objectName: "modalMultiInternet"
        active: false
        visible: active
        anchors.centerIn: parent
        sourceComponent: MultiInternetErrorModal {}
        // Created means shown: the dialog opens at once, and the window's cover follows it.
        onLoaded: root.errorDialog.open()
    }
    Connections {
        target: root.errorDialog
        ignoreUnknownSignals: true
        function onOpenedChanged() { root.shell.overlay = root.errorDialog.opened }
        function onHelpAsked() {
            root.pageStack.navigate("../content/views/Help/Help.qml", Pages.help)
            root.shell.overlay = false
        }
        function onClosed() { modalMultiInternet.active = false }
    }
}
