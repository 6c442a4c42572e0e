import QtQuick
import QtQuick.Controls
import morvane

// The window's modal dialogs: the general dialogs of the message hub, one at a time from a
// queue, and the special dialogs with loaders of their own.
Item {
    id: connectionsMessage
    // The window, as the shell gives every part of it: the only read of the document that loads
    // it, which the linter cannot see from here.
    readonly property var shell: main // qmllint disable unqualified
    anchors.fill: parent

    property var modalQueue: []
    property var currentModalItem: null
    property alias modalDialog: modalDialogForErrorInterface
    property alias modalDialogForAsiaAutomaticFSDialog: modalDialogForAsiaAutomaticFSDialog
    property alias modalDisconnectionWarningDialog: modalDisconnectionWarningDialog
    property alias modalRegionRemovedDialog: modalRegionRemovedDialog
    property alias modalDialogForReuseDetected: modalDialogForReuseDetected
    property alias modalPasswordExpired: modalPasswordExpired

    // The window's other dialogs (the tour's welcome, the service's picture messages) are open:
    // the queue waits for them, so that one dialog at a time stands over the window.
    property bool othersOpen: false

    // The user put off the servers that are no longer offered.
    signal unavailableServersPostponed()
    // Nothing of the host's is open or waiting: another of the window's dialogs may take its turn.
    signal idle()

    onOthersOpenChanged: if (!othersOpen) processModalQueue()

    function isAnyModalActive() {
        return modalDialogForErrorInterface.active || modalDialogForAsiaAutomaticFSDialog.active
                || modalDialogForReuseDetected.active || modalRegionRemovedDialog.active
                || modalDisconnectionWarningDialog.active || modalPasswordExpired.active
    }

    // A dialog of a page (or any other not the host's own) stands over the window.
    function pageDialogOpen() {
        const own = [modalDialogForErrorInterface.item, modalDialogForAsiaAutomaticFSDialog.item,
                     modalDialogForReuseDetected.item, modalRegionRemovedDialog.item,
                     modalDisconnectionWarningDialog.item, modalPasswordExpired.item]
        return DialogTurns.shown.some(dialog => own.indexOf(dialog) === -1)
    }

    function text(value) { return value === undefined || value === null ? "" : String(value) }

    function enqueue(entry) {
        modalQueue.push(entry)
        processModalQueue()
    }

    // A dialog of the host's own that is no message of the hub waits its turn in the same queue:
    // `open` shows it when its turn comes and says whether it did.
    function enqueueOpening(open) { enqueue({ open: open }) }

    function processModalQueue() {
        if (isAnyModalActive() || othersOpen || pageDialogOpen())
            return
        if (modalQueue.length === 0) {
            idle()
            return
        }
        var entry = modalQueue.shift()
        if (entry.open) {
            if (!entry.open())
                processModalQueue()
            return
        }
        var dialog = modalDialogForErrorInterface
        dialog.headerText = text(entry.headerText)
        dialog.bodyText = text(entry.bodyText)
        dialog.subBodyText = text(entry.subBodyText)
        dialog.buttonLeftText = text(entry.buttonLeftText)
        dialog.buttonRightText = entry.buttonRightText || entry.buttonLeftText ? text(entry.buttonRightText) : "OK"
        dialog.isLeftButtonFocused = !!entry.isLeftButtonFocused
        dialog.dialogWidth = entry.dialogWidth || 0
        dialog.plainText = !!entry.fromHub
        currentModalItem = entry
        connectionsMessage.shell.deactivateUpdateCover()
        connectionsMessage.shell.setOverlay(true)
        dialog.active = true
    }

    function isAppActive(name) {
        var model = typeof connectionsModel === "undefined" ? null : connectionsModel
        if (!model)
            return false
        for (var row = 0; row < model.rowCount(); ++row) {
            if (model.data(model.index(row, 0)) === name)
                return true
        }
        return false
    }

    function showModalRegionRemovedComponent() { enqueueOpening(openRegionRemoved) }

    function openRegionRemoved() {
        if (connectionsMessage.shell.serversUnavailable.length === 0)
            return false
        var record = connectionsMessage.shell.serversUnavailable[0]
        var loader = modalRegionRemovedDialog
        loader.appName = record.appName
        loader.category = record.appCategory
        loader.appId = record.appId
        loader.countryCode = record.countryCode
        loader.server = record.server
        loader.active = true
        if ((connectionsMessage.shell.visibility === Window.Minimized || !connectionsMessage.shell.visible) && GeneralSettingsController.serverUnavailableAlerts) {
            AppController.showNotification(qsTr("Your connection to %1 has been paused — select another server").arg(record.appName),
                                           qsTr("The server '%1' is currently unavailable. Change the server to keep your connection optimized.").arg(record.server))
        }
        connectionsMessage.shell.isAnyServerUnavailable = true
        connectionsMessage.shell.serversUnavailable.shift()
        return true
    }

    function showAsiaAutomaticFSDialog() {
        var loader = modalDialogForAsiaAutomaticFSDialog
        loader.headerText = "<font style='font-weight: bold; font-size: 18px;'>" + qsTr("Connection rules have been updated") + "</font>"
        loader.bodyText = "<font color='" + Theme.white + "' style='font-weight: bold; font-size: 16px;'>"
                + qsTr("We have updated our network regions for Asia and Oceania.") + "</font><br><br>"
                + qsTr("With the introduction of Oceania existing rules might need to be updated. You currently have connection rules using Asia, do you wish to change it?")
        loader.buttonLeftText = qsTr("Change to Oceania")
        loader.buttonRightText = qsTr("Keep Asia")
        if (pagesLoader.currentPage === Pages.homePage)
            openAsiaDialog()
        else
            connectionsMessage.shell.pendingAsiaAutomaticFSDialog = true
    }

    function openAsiaDialog() { enqueueOpening(showAsiaDialog) }

    function showAsiaDialog() {
        connectionsMessage.shell.deactivateUpdateCover()
        connectionsMessage.shell.setOverlay(true)
        modalDialogForAsiaAutomaticFSDialog.active = true
        return true
    }

    function openDialogLoader(loader) {
        enqueueOpening(function () {
            loader.active = true
            return true
        })
    }

    // A dialog of a page that closes gives the next its turn.
    Connections {
        target: DialogTurns
        function onShownChanged() { connectionsMessage.processModalQueue() }
    }

    Connections {
        target: ErrorInterface
        function onDisplayDialog(titleString, contentString, severity, buttonLeftText, buttonRightText,
                                 isLeftButtonFocused, subBodyText) {
            connectionsMessage.enqueue({ headerText: titleString, bodyText: contentString, subBodyText: subBodyText,
                                         buttonLeftText: buttonLeftText, buttonRightText: buttonRightText,
                                         isLeftButtonFocused: isLeftButtonFocused, fromHub: true })
        }
        function onDisplayFsUnavailable(appId, appName, appCategory, server, countryCode) {
            connectionsMessage.shell.serversUnavailable.push({ appId: appId, appName: appName, appCategory: appCategory,
                                           server: server, countryCode: countryCode })
        }
        function onDisplayFsRemoved(appId, appName, appCategory, server, countryCode) {
            onDisplayFsUnavailable(appId, appName, appCategory, server, countryCode)
        }
        function onDisplayAsiaAutomaticFSDialog() { connectionsMessage.showAsiaAutomaticFSDialog() }
        function onReuseDetected() { connectionsMessage.openDialogLoader(modalDialogForReuseDetected) }
        function onTrafficShaperDisabledForDrWebConfict() { connectionsMessage.shell.showTrafficShaperDisabledDialog = true }
    }

    Connections {
        target: AppController
        function onPasswordExpired() {
            console.log("Password Expired")
            connectionsMessage.openDialogLoader(modalPasswordExpired)
        }
    }

    Connections {
        target: connectionsMessage.shell
        function onIsNetworkmapFinishedChanged() {
            if (!connectionsMessage.shell.isNetworkmapFinished)
                return
            if (connectionsMessage.shell.showTrafficShaperDisabledDialog) {
                AppController.track("warning_drweb")
                connectionsMessage.enqueue({ headerText: qsTr("Traffic Shaper disabled"),
                    bodyText: qsTr("We detected that the “Dr.Web” software is installed on your system."),
                    subBodyText: qsTr("It causes conflicts with Traffic Shaper, so this feature has been automatically disabled to avoid connection issues. Please uninstall “Dr.Web” to continue using Traffic Shaper."),
                    buttonRightText: qsTr("Got it"), dialogWidth: 672 })
            }
            if (AppController.isWinDivertRunning() && AppController.getDivertDriver() !== "winpkf") {
                AppController.track("warning_windvert")
                connectionsMessage.enqueue({ headerText: qsTr("Conflict with WinDivert detected!"),
                    bodyText: qsTr("You are currently using a software that uses \"WinDivert\" driver. This can potentially disrupt all your connections."),
                    subBodyText: qsTr("Please disable other softwares like \"GoodbyeDPI\" to continue using Morvane in WFP mode. You can also switch to the Legacy NDIS mode, but some Morvane features will not be available."),
                    buttonLeftText: qsTr("Switch to NDIS"), buttonRightText: qsTr("Close"), dialogWidth: 672,
                    isLeftButtonFocused: false, actionLeft: "winDivertAction" })
            }
            if (!OnBoardingController.isGuidedTourFinalized && !AppController.hasEnabledApps)
                connectionsMessage.shell.openGuidedTourWelcome()
        }
    }

    component DialogLoader: Loader {
        active: false
        z: LayersManager.popupZ
    }

    DialogLoader {
        id: modalDialogForErrorInterface
        objectName: "modalDialogForErrorInterface"
        property string headerText
        property string bodyText
        property string subBodyText
        property string buttonLeftText
        property string buttonRightText
        property bool isLeftButtonFocused: false
        property int dialogWidth: 0
        property bool plainText: false
        sourceComponent: ModalComponent {
            headerText: modalDialogForErrorInterface.headerText
            bodyText: modalDialogForErrorInterface.bodyText
            subBodyText: modalDialogForErrorInterface.subBodyText
            buttonLeftText: modalDialogForErrorInterface.buttonLeftText
            buttonRightText: modalDialogForErrorInterface.buttonRightText
            isLeftButtonFocused: modalDialogForErrorInterface.isLeftButtonFocused
            dialogWidth: modalDialogForErrorInterface.dialogWidth
            plainText: modalDialogForErrorInterface.plainText
            onOpenedChanged: if (!connectionsMessage.shell.updateCoverActive) connectionsMessage.shell.setOverlay(opened)
            onLeftButtonClicked: {
                var entry = connectionsMessage.currentModalItem
                if (entry && entry.actionLeft === "winDivertAction") {
                    if (!GeneralSettingsController.ndisInstalled) {
                        close()
                        pagesLoader.open(Pages.generalSettings,
                                         { scrollToPacketsRedirection: true, openNdisInstallModal: true })
                    } else {
                        GeneralSettingsController.packetRedirectionMethod = "winpkf"
                    }
                } else {
                    ErrorInterface.leftButtonClicked()
                }
                close()
            }
            onRightButtonClicked: {
                ErrorInterface.rightButtonClicked()
                close()
            }
            onClosed: {
                modalDialogForErrorInterface.active = false
                ErrorInterface.dismissed()
                connectionsMessage.currentModalItem = null
                connectionsMessage.processModalQueue()
            }
            Component.onCompleted: {
                connectionsMessage.shell.setOverlay(true)
                open()
            }
        }
    }

    DialogLoader {
        id: modalDialogForAsiaAutomaticFSDialog
        objectName: "modalDialogForAsiaAutomaticFSDialog"
        property string headerText
        property string bodyText
        property string buttonLeftText
        property string buttonRightText
        onActiveChanged: connectionsMessage.shell.setBlur(active)
        sourceComponent: ModalComponent {
            dialogWidth: 517
            headerText: modalDialogForAsiaAutomaticFSDialog.headerText
            bodyText: modalDialogForAsiaAutomaticFSDialog.bodyText
            buttonLeftText: modalDialogForAsiaAutomaticFSDialog.buttonLeftText
            buttonRightText: modalDialogForAsiaAutomaticFSDialog.buttonRightText
            onOpenedChanged: connectionsMessage.shell.setBlur(opened)
            onLeftButtonClicked: {
                AppController.migrateAppsFromAsiaToOceania()
                close()
            }
            onRightButtonClicked: close()
            onClosed: {
                modalDialogForAsiaAutomaticFSDialog.active = false
                connectionsMessage.shell.setBlur(false)
                connectionsMessage.processModalQueue()
            }
            Component.onCompleted: {
                connectionsMessage.shell.deactivateUpdateCover()
                connectionsMessage.shell.setBlur(true)
                open()
            }
        }
    }

    DialogLoader {
        id: modalDisconnectionWarningDialog
        objectName: "modalDisconnectionWarningDialog"
        property var acceptCb: null
        property var rejectCb: null
        property string appName
        z: 0
        sourceComponent: ModalComponent {
            closePolicy: Popup.NoAutoClose
            plainText: true
            headerText: qsTr("Turn off optimization for [%1]").arg(modalDisconnectionWarningDialog.appName)
            bodyText: qsTr("This connection will be stopped. To optimize it again, you’ll need to turn the toggle back on.")
            subBodyText: qsTr("Do you want to continue?")
            buttonLeftText: qsTr("Cancel")
            buttonRightText: qsTr("Yes, turn off")
            property bool answered: false
            onOpenedChanged: connectionsMessage.shell.setOverlay(opened)
            onRightButtonClicked: {
                answered = true
                if (typeof modalDisconnectionWarningDialog.acceptCb === "function")
                    modalDisconnectionWarningDialog.acceptCb()
                close()
            }
            onLeftButtonClicked: {
                answered = true
                if (typeof modalDisconnectionWarningDialog.rejectCb === "function")
                    modalDisconnectionWarningDialog.rejectCb()
                close()
            }
            onAboutToHide: {
                if (!answered && typeof modalDisconnectionWarningDialog.rejectCb === "function")
                    modalDisconnectionWarningDialog.rejectCb()
                modalDisconnectionWarningDialog.acceptCb = null
                modalDisconnectionWarningDialog.rejectCb = null
            }
            onClosed: {
                modalDisconnectionWarningDialog.active = false
                connectionsMessage.processModalQueue()
            }
            Component.onCompleted: open()
        }
    }

    DialogLoader {
        id: modalRegionRemovedDialog
        objectName: "modalRegionRemovedDialog"
        property string appName
        property string category
        property string server
        property string countryCode
        property int appId: 0
        z: 0
        sourceComponent: ModalRegionRemovedComponent {
            appName: modalRegionRemovedDialog.appName
            category: modalRegionRemovedDialog.category
            server: modalRegionRemovedDialog.server
            countryCode: modalRegionRemovedDialog.countryCode
            appId: modalRegionRemovedDialog.appId
            onPostponed: connectionsMessage.unavailableServersPostponed()
            onOpened: {
                connectionsMessage.shell.resetRouteSettings = false
                connectionsMessage.shell.setOverlay(true)
            }
            onAboutToHide: if (!modalDialogForErrorInterface.active) connectionsMessage.shell.setOverlay(false)
            onClosed: {
                modalRegionRemovedDialog.active = false
                connectionsMessage.processModalQueue()
            }
            Component.onCompleted: open()
        }
    }

    DialogLoader {
        id: modalDialogForReuseDetected
        objectName: "modalDialogForReuseDetected"
        z: 0
        sourceComponent: ModalComponent {
            dialogWidth: 581
            headerText: qsTr("Your session has expired")
            bodyText: "<font color='" + Theme.textPrimary + "'><b>" + qsTr("Please log in again") + "</b></font>"
            buttonRightText: qsTr("Ok, close")
            onOpenedChanged: connectionsMessage.shell.setBlur(opened)
            onRightButtonClicked: close()
            onClosed: {
                modalDialogForReuseDetected.active = false
                connectionsMessage.processModalQueue()
            }
            Component.onCompleted: open()
        }
    }

    DialogLoader {
        id: modalPasswordExpired
        objectName: "modalPasswordExpired"
        sourceComponent: ModalComponent {
            dialogWidth: 500
            closePolicy: Popup.CloseOnPressOutside
            headerText: qsTr("Your password has expired")
            bodyText: qsTr("For security reasons we need you to reset your password.")
            subBodyText: qsTr("You will now be disconnected, your connections will be interrupted.") + "<br>"
                         + qsTr("Login again with your new password to continue using.")
            buttonRightText: qsTr("Reset password")
            onOpened: {
                connectionsMessage.shell.setBlur(true)
                connectionsMessage.shell.setOverlay(true)
            }
            onRightButtonClicked: {
                Scripts.openWebUrl(connectionsMessage.shell.websiteUrl + "/password/reset")
                LoginController.logout(true)
                close()
            }
            onClosed: {
                modalPasswordExpired.active = false
                connectionsMessage.shell.setBlur(false)
                connectionsMessage.shell.setOverlay(false)
                connectionsMessage.processModalQueue()
            }
            Component.onCompleted: open()
        }
    }
}
