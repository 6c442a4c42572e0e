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
    readonly property var shell: main
    readonly property var pageStack: pagesLoader
    // The window's navigation bar, whose height the drawer climbs over; absent in some windows.
    readonly property var navbar: typeof navbarLoader !== "undefined" ? navbarLoader : null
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

    Loader {
        id: modalPrimaryConfirmationLoader
        objectName: "modalPrimaryConfirmationLoader"
        active: false
        visible: active
        width: root.width
        height: root.height
        sourceComponent: ModalComponent {
            id: primaryChangedConfirmation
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
            Component.onCompleted: {
                root.shell.overlay = true
                open()
            }
            onLeftButtonClicked: {
                root.successToast()
                close()
            }
            onRightButtonClicked: {
                MultiInternetController.renewIpAddresses()
                root.successToast()
                close()
            }
            onClosed: {
                root.shell.overlay = false
                modalPrimaryConfirmationLoader.active = false
            }
        }
    }

    Loader {
        id: interfacesPopupItem
        objectName: "interfacesPopupItem"
        active: false
        visible: active
        width: root.width
        height: root.height
        sourceComponent: InterfacesPopup {
            windowHeight: root.shell.height
            navbarHeight: root.navbar ? root.navbar.height : 0
            showToast: root.shell.showToast
            Component.onCompleted: {
                root.shell.overlay = true
                open()
            }
            onRequestPrimaryConfirmation: modalPrimaryConfirmationLoader.active = true
            onClosed: {
                interfacesPopupItem.active = false
                // The confirmation, once asked for, keeps the cover for itself.
                if (!modalPrimaryConfirmationLoader.active)
                    root.shell.overlay = false
            }
        }
    }

    Loader {
        id: modalMultiInternet
        objectName: "modalMultiInternet"
        active: false
        visible: active
        anchors.centerIn: parent
        sourceComponent: MultiInternetErrorModal {
            anchors.centerIn: parent
            setOverlay: shown => root.shell.overlay = shown
            openHelp: () => root.pageStack.navigate("../content/views/Help/Help.qml", Pages.help)
            onClosed: modalMultiInternet.active = false
        }
    }
}
