import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import morvane

// The client's own settings: preferences, behaviour, notifications, route optimisation and the
// advanced options. Every value lives in a controller and takes effect when written; the page
// keeps none, and "Reset to default" puts the page's settings back.
Morvane_Page {
    id: generalSettingsScreen
    objectName: "generalSettingsPage"

    // The settings controller as the page's bindings see it.
    property var controller: GeneralSettingsController
    // Set by an opener: glide to the redirection method, and offer the NDIS driver's installation.
    property bool scrollToPacketsRedirection: false
    property bool openNdisInstallModal: false
    // A network reset the page treats as running.
    property bool isResetNetworkLoading: false

    // The window, as the shell gives every page.
    readonly property var shell: main

    // A modal's opening or closing dims the window, unless the window's cover blurs it already.
    function followModal(opened) {
        if (!shell.blur)
            shell.setOverlay(opened)
    }
    function showRestartRequired() {
        shell.showToast(qsTr("Restart required"), "info", 0, false, qsTr("Restart"),
                        qsTr("After restarting, the NDIS driver will be activated."), "",
                        function () { FpsBoostController.restartComputer() }, true)
    }
    function restoreDefaults() {
        GeneralSettingsController.startAutomatically = true
        GeneralSettingsController.minimizeMorvane = true
        GeneralSettingsController.realTimeOptimization = false
        GeneralSettingsController.smartOptimization = true
        GeneralSettingsController.allowDualRoutes = true
        optimizationCard.accuracyComboBox.selectedId = "high"
        optimizationCard.protocolComboBox.selectedId = "auto"
        optimizationCard.ipVersionComboBox.selectedId = "auto"
        GeneralSettingsController.displayNotification = false
        GeneralSettingsController.serverUnavailableAlerts = true
        SysMonController.enabled = false
        GeneralSettingsController.hotkeyToStop = false
        redirectionRow.packetsComboBox.selectedId = "auto"
        AppController.track("settings_reset_default")
        shell.showToast(qsTr("Settings reset!"), "success", 5, true, "", qsTr("All settings have been reset to default."))
    }
    function endNetworkReset() {
        isResetNetworkLoading = false
        resetNetworkTimer.stop()
        modalResetNetworkSettings.active = false
        shell.setOverlay(false)
    }
    function confirmNetworkReset() {
        showResetProgress()
        GeneralSettingsController.accuracyInRoute = undefined
        GeneralSettingsController.upperProtocolForRoutes = undefined
        GeneralSettingsController.lowerProtocolForRoutes = undefined
        GeneralSettingsController.packetRedirectionMethod = undefined
        isResetNetworkLoading = true
        GeneralSettingsController.resetNetwork()
        resetNetworkTimer.start()
        AppController.track("settings_win_network_reset")
    }
    function installNdis() {
        if (!GeneralSettingsController.installNdisDriver()) {
            shell.showToast(qsTr("Something went wrong!"), "error", 5, true, "",
                            qsTr("Unable to install the NDIS driver. Please try again or contact support."))
            return
        }
        AppController.track("settings_routes_ndis_install")
    }
    function showResetProgress() {
        shell.showToast(qsTr("Reset in progress..."), "info", 5, true, "",
                        qsTr("We'll notify you once your reset Windows network settings is completed."))
    }

    title: qsTr("General Settings")
    headerImage: "GeneralSettings.png"
    scrollEnabled: true
    newFeature: controller.newFeatureAvailable

    Component.onCompleted: {
        if (GeneralSettingsController.ndisRequiresReboot)
            showRestartRequired()
        if (scrollToPacketsRedirection)
            scrollStarter.start()
        if (openNdisInstallModal)
            modalNdisInstall.active = true
    }
    Component.onDestruction: controller.newFeatureAvailable = false

    NumberAnimation {
        id: scrollAnimation
        target: generalSettingsScreen.flickable
        property: "contentY"
        duration: 600
        easing.type: Easing.InOutQuad
    }
    Connections {
        target: GeneralSettingsController
        function onNdisInstallFinished(success) {
            modalNdisInstall.active = false
            generalSettingsScreen.shell.setOverlay(false)
            if (success) {
                AppController.track("settings_routes_ndis")
                generalSettingsScreen.shell.showToast(qsTr("Installation successful!"), "success", 5, true, "",
                                                      qsTr("You need to restart your PC to use the NDIS driver."))
                generalSettingsScreen.showRestartRequired()
            } else {
                generalSettingsScreen.shell.showToast(qsTr("Something went wrong!"), "error", 5, true, "",
                                                      qsTr("Unable to install the NDIS driver. Please try again or contact support."))
            }
        }
    }
    // The timer starts once the page is complete, after the event that made it.
    Timer {
        id: scrollStarter
        interval: 0
        onTriggered: scrollTimer.start()
    }
    Timer {
        id: scrollTimer
        objectName: "scrollTimer"
        interval: 500
        repeat: false
        onTriggered: {
            var flick = generalSettingsScreen.flickable
            scrollAnimation.to = flick.contentHeight - flick.height
            scrollAnimation.start()
        }
    }

    // The modals' texts are their own; what they do to the page is wired when they are loaded.
    Loader {
        id: modalResetNetworkSettings
        objectName: "modalResetNetworkSettings"
        active: false
        visible: active
        sourceComponent: ModalComponent {
            objectName: "resetNetworkModal"
            width: 500
            headerText: qsTr("Reset Windows network settings")
            bodyText: qsTr("Your internet connection will be temporarily restarted to apply these changes. ")
            subBodyText: qsTr("Do you want to continue?")
            buttonLeftText: qsTr("Cancel")
            buttonRightText: qsTr("Yes, reset")
            isLeftButtonFocused: false
            focus: true
            closePolicy: Popup.NoAutoClose
            onLeftButtonClicked: close()
        }
        onLoaded: {
            var modal = item
            modal.isRightButtonLoading = Qt.binding(function () { return generalSettingsScreen.isResetNetworkLoading })
            modal.openedChanged.connect(function () { generalSettingsScreen.followModal(modal.opened === true) })
            // A modal taken away by its Loader closes on the way out: that is no "Cancel".
            modal.closed.connect(function () {
                if (!modalResetNetworkSettings.active)
                    return
                modalResetNetworkSettings.active = false
                generalSettingsScreen.isResetNetworkLoading = false
                resetNetworkTimer.stop()
            })
            modal.rightButtonClicked.connect(generalSettingsScreen.confirmNetworkReset)
            modal.open()
        }
    }
    Loader {
        id: modalRestoreDefaultSettings
        objectName: "modalRestoreDefaultSettings"
        active: false
        visible: active
        sourceComponent: ModalComponent {
            id: dialogSettings
            objectName: "restoreDefaultsModal"
            headerText: qsTr("Reset all settings to default")
            bodyText: qsTr("Are you sure you want to reset all settings to default?")
            buttonLeftText: qsTr("Cancel")
            buttonRightText: qsTr("Yes, reset")
            width: 500
            onLeftButtonClicked: close()
        }
        onLoaded: {
            var modal = item
            modal.openedChanged.connect(function () { generalSettingsScreen.shell.setOverlay(modal.opened === true) })
            modal.closed.connect(function () { modalRestoreDefaultSettings.active = false })
            modal.rightButtonClicked.connect(function () {
                generalSettingsScreen.restoreDefaults()
                modal.close()
            })
            modal.open()
        }
    }
    Timer {
        id: resetNetworkTimer
        objectName: "resetNetworkTimer"
        interval: 3000
        repeat: false
        onTriggered: {
            if (!generalSettingsScreen.isResetNetworkLoading)
                return
            modalResetNetworkSettings.active = false
            generalSettingsScreen.shell.setOverlay(false)
            generalSettingsScreen.showResetProgress()
        }
    }
    Connections {
        target: GeneralSettingsController
        function onNetworkResetProgress() {
            if (!generalSettingsScreen.isResetNetworkLoading)
                generalSettingsScreen.isResetNetworkLoading = true
        }
        function onNetworkResetSuccess() {
            generalSettingsScreen.endNetworkReset()
            generalSettingsScreen.shell.showToast(qsTr("Restart your PC to apply the changes"), "info", 0, false, qsTr("Restart"),
                                                  qsTr("After restarting, the reset of your Windows network settings will be fully applied."),
                                                  "", function () { FpsBoostController.restartComputer() })
        }
        function onNetworkResetError(error) {
            generalSettingsScreen.endNetworkReset()
            generalSettingsScreen.shell.showToast(qsTr("Something went wrong!"), "error", 5, true, "",
                                                  qsTr("Unable to reset Windows network settings. Please try again or contact support."))
        }
    }

    headerButtons: Button {
        id: resetToDefautsButton
        objectName: "resetToDefautsButton"
        width: contentItem.implicitWidth + 28
        height: 44
        anchors.right: parent ? parent.right : undefined
        HoverHandler {
            id: resetToDefautsButtonHoverHandler
            cursorShape: Qt.PointingHandCursor
        }
        background: Rectangle {
            id: resetToDefautsButtonBackground
            radius: Theme.radiusSmall
            border.width: 1
            border.color: Theme.line
            color: resetToDefautsButtonHoverHandler.hovered ? Theme.surfaceRaised : "transparent"
        }
        contentItem: MorvaneText {
            text: qsTr("Reset to default")
            color: Theme.textPrimary
            textStyle: Theme.textCardTitle
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        onClicked: modalRestoreDefaultSettings.active = true
    }

    content: ColumnLayout {
        id: contentColumn
        width: parent ? parent.width : 0
        spacing: 0

        PreferencesCard {
            shell: generalSettingsScreen.shell
            Layout.fillWidth: true
            Layout.preferredHeight: 96
            Layout.topMargin: 24
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: 24
            spacing: 24

            // Two equal columns: the widths come from the row, never from the cards' texts, which
            // wrap to whatever width they are given.
            ColumnLayout {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.alignment: Qt.AlignTop
                spacing: 24
                SettingsCard {
                    title: qsTr("Application behavior")
                    Morvane_ConfigLine {
                        title: qsTr("Launch on Windows startup")
                        auxText: qsTr("Morvane starts automatically when you boot up\nyour PC.")
                        key: "startAutomatically"
                        isToggle: true
                        checkPermission: true
                        shell: generalSettingsScreen.shell
                        Layout.fillWidth: true
                        Layout.preferredHeight: 44
                    }
                    MenuSeparatorCustom { Layout.fillWidth: true }
                    Morvane_ConfigLine {
                        title: qsTr("Minimize to tray on close")
                        auxText: qsTr("Closing the window keeps Morvane running\nin the background.")
                        key: "minimizeMorvane"
                        isToggle: true
                        checkPermission: true
                        isLastItem: true
                        Layout.fillWidth: true
                        Layout.preferredHeight: 44
                    }
                }
                OptimizationCard {
                    id: optimizationCard
                    shell: generalSettingsScreen.shell
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.fillHeight: true
                spacing: 24
                SettingsCard {
                    title: qsTr("Notifications")
                    Morvane_ConfigLine {
                        title: qsTr("Receive an alert when a connection starts")
                        auxText: qsTr("Get notified when an Morvane connection starts.")
                        key: "displayNotification"
                        isToggle: true
                        checkPermission: true
                        Layout.fillWidth: true
                        Layout.preferredHeight: 44
                    }
                    MenuSeparatorCustom { Layout.fillWidth: true }
                    Morvane_ConfigLine {
                        title: qsTr("Receive server unavailable alerts")
                        auxText: qsTr("Get notified if your server goes down.")
                        key: "serverUnavailableAlerts"
                        isToggle: true
                        checkPermission: true
                        recommended: true
                        isLastItem: true
                        Layout.fillWidth: true
                        Layout.preferredHeight: 44
                    }
                }
                SettingsCard {
                    id: advancedOptions
                    title: qsTr("Advanced options")
                    Item {
                        Layout.fillWidth: true
                        Layout.preferredHeight: 44
                        ToggleSwitch {
                            id: sysMonToggleSwitch
                            objectName: "sysMonToggleSwitch"
                            width: 52
                            anchors.left: parent.left
                            anchors.verticalCenter: parent.verticalCenter
                            checked: SysMonController.enabled
                            // The flip wrote the switch's own value; the binding comes back, so that
                            // "Reset to default" and the game page move the switch again.
                            onChange: {
                                var on = checked
                                SysMonController.enabled = on
                                checked = Qt.binding(function () { return SysMonController.enabled })
                                AppController.track("settings_hardware_monitoring", { status: on ? "on" : "off" })
                            }
                        }
                        MorvaneText {
                            id: hardwareMonitoringLabel
                            anchors.left: sysMonToggleSwitch.right
                            anchors.leftMargin: 8
                            anchors.verticalCenter: parent.verticalCenter
                            width: Math.min(implicitWidth, parent.width - 52 - hardwareMonitoringInfoIcon.width - 24)
                            text: qsTr("Hardware data monitoring")
                            textStyle: Theme.textBodyBold
                            color: Theme.textPrimary
                            wrapMode: Text.WordWrap
                        }
                        InfoIcon {
                            id: hardwareMonitoringInfoIcon
                            anchors.left: hardwareMonitoringLabel.left
                            anchors.leftMargin: hardwareMonitoringLabel.contentWidth + 8
                            anchors.verticalCenter: parent.verticalCenter
                            tip: qsTr("Show the PC performance on the home page\n(CPU, GPU, RAM).")
                        }
                    }
                    MenuSeparatorCustom { Layout.fillWidth: true }
                    HotkeyRow {
                        shell: generalSettingsScreen.shell
                        Layout.fillWidth: true
                        Layout.preferredHeight: 44
                    }
                    MenuSeparatorCustom { Layout.fillWidth: true }
                    RedirectionRow {
                        id: redirectionRow
                        shell: generalSettingsScreen.shell
                        Layout.fillWidth: true
                        Layout.preferredHeight: 44
                        onNdisInstallRequested: modalNdisInstall.active = true
                    }
                    MenuSeparatorCustom { Layout.fillWidth: true }
                    NetworkResetRow {
                        Layout.fillWidth: true
                        Layout.preferredHeight: 44
                        onResetRequested: modalResetNetworkSettings.active = true
                    }
                }
                Item { Layout.fillHeight: true }
            }
        }
        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: 32
        }
    }

    Loader {
        id: modalNdisInstall
        objectName: "modalNdisInstall"
        active: false
        visible: active
        sourceComponent: ModalComponent {
            objectName: "ndisInstallModal"
            width: 500
            headerText: qsTr("The NDIS is currently not installed")
            bodyText: qsTr("The NDIS is a legacy driver and doesn’t support some features.\nWe recommend the use of WFP, our modern driver.\nOnly install the NDIS if you’re having issues with WFP.")
            subBodyText: qsTr("Do you want to continue with the NDIS installation?")
            buttonLeftText: qsTr("Cancel")
            buttonRightText: GeneralSettingsController.ndisInstallInProgress ? qsTr("Installing NDIS") : qsTr("Install NDIS")
            isRightButtonLoading: GeneralSettingsController.ndisInstallInProgress
            focus: true
            closePolicy: Popup.NoAutoClose
            onLeftButtonClicked: close()
        }
        onLoaded: {
            var modal = item
            modal.openedChanged.connect(function () { generalSettingsScreen.followModal(modal.opened === true) })
            modal.closed.connect(function () { modalNdisInstall.active = false })
            modal.rightButtonClicked.connect(generalSettingsScreen.installNdis)
            modal.open()
        }
    }
}
