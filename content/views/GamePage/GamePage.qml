import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import morvane

// The page of one game: how its traffic is routed, the route choice applied or reset,
// and the route diagram or the reason there is none.
Morvane_Page {
    id: gamePageItem
    // The window, as the shell gives every part of it: the only read of the document that loads
    // it, which the linter cannot see from here.
    readonly property var shell: main // qmllint disable unqualified
    objectName: "gamePage"

    property int appId: -1
    property string gameName: ""
    property string gameIcon: ""
    property string category: ""
    property int communityServerId: 0
    property bool isConnected: gamePageItem.shell.isTutorialRunning || GamePageController.appEnabled
    property bool showDisableButton: isConnected && !gamePageItem.shell.resetRouteSettings
    property bool movingGradientAnimation: gamePageItem.shell.resetRouteSettings || !showDisableButton
    readonly property bool enableApplyButton: gamePageItem.shell.isTutorialRunning || GamePageController.enableApplyRoutes
    readonly property var diagramVisible: GamePageController.diagramVisible
    readonly property string routeText: !gamePageItem.shell.isTutorialRunning && GamePageController.routeText !== ""
                                        ? GamePageController.routeText : qsTr("Choose a region or server")
    property int fakeSessionTime: 4320
    property bool isOptimizeRoutesNetworkMap: false
    property bool preventCsPreselection: false

    signal ftueEvent(var event)

    title: gameName
    headerImage: "Connections.png"
    isSubpage: true
    subpageGameIcon: gameIcon
    scrollEnabled: containerRoot.height + 40 > (parent ? parent.height : 0)
    onBackButtonClicked: {
        if (gamePageItem.shell.resetRouteSettings)
            dialogConfirmation.active = true
        else
            pagesLoader.goBack()
    }

    function openRegionSelection() {
        pagesLoader.open(Pages.regionSelection, { appId: appId, gameName: gameName, category: category })
    }

    function applyRoutes() {
        const shouldShowFtueCompletionAfterApplySuccess = gamePageItem.shell.isTutorialRunning
        if (gamePageItem.shell.isTutorialRunning)
            ftueEvent({ type: "applyRoutesClicked" })
        if (gamePageItem.shell.isTutorialRunning)
            return
        if (!AppController.proxyRunning) {
            gamePageItem.shell.pendingFtueCompletionModalAfterApplySuccess = shouldShowFtueCompletionAfterApplySuccess
            modalProxyDisabled.active = true
            return
        }
        const unapplied = gamePageItem.shell.resetRouteSettings
        const continentSet = GamePageController.continentSet
        gamePageItem.shell.resetRouteSettings = false
        GamePageController.continentSet = false
        if (!GamePageController.applyRoutes()) {
            // Nothing was applied: the choice stays unapplied and the user stays to change it.
            gamePageItem.shell.resetRouteSettings = unapplied
            GamePageController.continentSet = continentSet
            gamePageItem.shell.pendingFtueCompletionModalAfterApplySuccess = false
            gamePageItem.shell.showToast(qsTr("Routes could not be applied."), "error", 5, true, "",
                           qsTr("Choose another region or server and try again."))
            return
        }
        if (shouldShowFtueCompletionAfterApplySuccess)
            gamePageItem.shell.shouldShowFtueCompletionModal = true
        pagesLoader.open(Pages.connectionPage)
        if (!shouldShowFtueCompletionAfterApplySuccess)
            gamePageItem.shell.showToast(qsTr("Routes applied successfully!"), "success", 5, true, "",
                           qsTr("Start the game and enjoy a stable connection."))
        gamePageItem.shell.pendingFtueCompletionModalAfterApplySuccess = false
        if (GamePageController.automaticFs)
            AppController.trackApp("gamepage_autoroutes_applied", appId,
                                   { continent: GamePageController.autoFsContinent || "World" })
        else
            AppController.trackApp("gamepage_manualroutes_applied", appId,
                                   { fs_id: gamePageItem.shell.finalServerId, fs_name: GamePageController.fsName })
    }

    function resetSettings() {
        modalConfirmation.close()
        preventCsPreselection = true
        GamePageController.resetSettings()
        GamePageController.continentSet = false
        gamePageItem.shell.resetRouteSettings = false
        GamePageController.toggleApp(false)
        showDisableButton = false
        routeBar.popupAdvConfigs.resetComboBoxValues()
        gamePageItem.shell.showToast(qsTr("Settings reset sucessfully."), "success", 5, true)
        AppController.trackApp("gamepage_resetconfig_click", appId)
        GamePageController.overlayEnabled = false
        statusLine.overlayToggleSwitch.checked = false
    }

    function confirmOverlay() {
        SysMonController.enabled = true
        if (FpsBoostController.disableWinPerfCounters) {
            FpsBoostController.disableWinPerfCounters = false
            FpsBoostController.restartComputer()
        } else {
            gamePageItem.shell.showToast(qsTr("Overlay enabled!"), "success", 4, true, "", qsTr("Open the game and view the data."))
        }
        GamePageController.overlayEnabled = true
        statusLine.overlayToggleSwitch.checked = true
        modalOverlayConfirm.active = false
        gamePageItem.shell.setOverlay(false)
    }

    Loader {
        id: modalOverlayConfirm
        objectName: "modalOverlayConfirm"
        active: false
        visible: active
        sourceComponent: ModalComponent {
            objectName: "overlayConfirmDialog"
            dialogWidth: 581
            focus: true
            isLeftButtonFocused: false
            closePolicy: Popup.NoAutoClose
            headerText: qsTr("Activate in-game overlay")
            bodyText: qsTr("To enable this feature, we will need to change some settings for you.")
            subBodyText: qsTr("This can include:<br> • Turning on \"Hardware data monitoring\" in <i>General Settings</i>; and/or<br> • Turn off the \"Turn off Windows Performance Counters\" setting in <i>System Tweaks</i>.<br><br> Otherwise the overlay won't work.")
            buttonLeftText: qsTr("Cancel")
            buttonRightText: FpsBoostController.disableWinPerfCounters ? qsTr("Restart PC to apply changes")
                                                                       : qsTr("Apply changes")
            Component.onCompleted: {
                dialogSubBodyText.textFormat = Text.RichText
                open()
            }
            onOpenedChanged: gamePageItem.shell.setOverlay(opened)
            onLeftButtonClicked: {
                modalOverlayConfirm.active = false
                gamePageItem.shell.setOverlay(false)
            }
            onRightButtonClicked: gamePageItem.confirmOverlay()
        }
    }

    Loader {
        id: modalProxyDisabled
        objectName: "modalProxyDisabled"
        active: false
        visible: active
        sourceComponent: ModalProxyDisabled {
            openFtueCompletionModalAfterSuccess: gamePageItem.shell.pendingFtueCompletionModalAfterApplySuccess
        }
        // Opened once the loader holds it, so that the overlay follows from the first change.
        onLoaded: (item as ModalProxyDisabled).open()
        Connections {
            target: modalProxyDisabled.item
            function onOpenedChanged() {
                const opened = (modalProxyDisabled.item as ModalProxyDisabled).opened
                gamePageItem.shell.setOverlay(opened)
                if (!opened)
                    Qt.callLater(function () { modalProxyDisabled.active = false })
            }
        }
    }

    headerButtons: RowLayout {
        id: headerRowLayout
        visible: gamePageItem.shell.hasInternet
        anchors.right: parent ? parent.right : undefined
        spacing: 0

        MorvaneButton {
            id: buttonResetConfigs
            objectName: "buttonResetConfigs"
            kind: MorvaneButton.Outline
            Layout.preferredHeight: 44
            Layout.preferredWidth: label.implicitWidth + 30
            Layout.alignment: Qt.AlignRight
            Layout.rightMargin: 11
            Layout.topMargin: 5
            text: qsTr("Reset settings")
            font.pixelSize: Theme.fontSizeBody
            font.weight: Font.Medium
            fade: 100
            onClicked: modalConfirmation.open()
        }

        ApplyRoutesButton {
            id: applyRoutesButton
            Layout.alignment: Qt.AlignRight
            Layout.topMargin: 5
            applyEnabled: gamePageItem.enableApplyButton
            moving: gamePageItem.movingGradientAnimation
            onClicked: gamePageItem.applyRoutes()
        }
    }

    ModalComponent {
        id: modalConfirmation
        objectName: "modalConfirmation"
        width: 500
        headerText: qsTr("Reset app settings")
        bodyText: qsTr("This will reset the route settings for this application, clearing any applied routes and advanced configurations.")
        subBodyText: qsTr("Do you want to continue? ")
        buttonLeftText: qsTr("Cancel")
        buttonRightText: qsTr("Yes, reset")
        onOpenedChanged: gamePageItem.shell.setOverlay(opened)
        onLeftButtonClicked: close()
        onRightButtonClicked: gamePageItem.resetSettings()
    }

    Loader {
        id: dialogConfirmation
        objectName: "dialogConfirmation"
        active: false
        sourceComponent: ModalComponentSetRoutesConfirmation {
            Component.onCompleted: if (!opened) open()
            onOpenedChanged: gamePageItem.shell.followDialog(opened)
            onClosed: Qt.callLater(function () { dialogConfirmation.active = false })
            onLeftButtonClicked: close()
            onRightButtonSetRoutesClicked: {
                GamePageController.continentSet = false
                gamePageItem.shell.resetRouteSettings = false
                close()
                pagesLoader.goBack()
            }
        }
    }

    content: ColumnLayout {
        id: containerRoot
        width: parent ? parent.width : 0
        spacing: 0

        Loader {
            id: offlineLoader
            objectName: "offlineLoader"
            active: !gamePageItem.shell.hasInternet
            visible: active
            Layout.fillWidth: true
            Layout.preferredHeight: Theme.px(450)
            Layout.alignment: Qt.AlignHCenter
            sourceComponent: Item {
                OfflineCardSurface {
                    width: Theme.px(380)
                    height: Theme.px(480)
                    anchors.centerIn: parent
                    OfflineAnimation {
                        imageWidth: 251
                        imageHeight: 214
                        textWidth: parent.width
                    }
                }
            }
        }

        Rectangle {
            objectName: "headerCard"
            visible: gamePageItem.shell.hasInternet
            color: Theme.surface
            radius: Theme.radiusSmall
            Layout.preferredWidth: parent.width
            Layout.preferredHeight: 160
            Layout.topMargin: 5
            Layout.bottomMargin: 24
            Layout.alignment: Qt.AlignTop

            ColumnLayout {
                id: columnHeader
                anchors.fill: parent
                anchors.margins: 24
                spacing: 0

                GamePageStatusLine { id: statusLine }
                GamePageRouteBar { id: routeBar; page: gamePageItem }
            }
        }

        GamePageBody { id: mainlyRect; page: gamePageItem }
    }

    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true
    }

    Connections {
        target: NetworkMapController
        function onNetworkMapCompleted(success) {
            if (gamePageItem.isOptimizeRoutesNetworkMap) {
                if (success)
                    gamePageItem.shell.showToast(qsTr("Successfully optimized routes."), "success", 5, true)
                else
                    gamePageItem.shell.showToast(qsTr("Routes could not be optimized."), "error", 5, true, "",
                                   qsTr("Please try again in a few moments."))
            }
            gamePageItem.isOptimizeRoutesNetworkMap = false
        }
    }

    Connections {
        id: preSelectCommunityServer
        target: GamePageController
        function onFsInfoLoaded() {
            if (gamePageItem.communityServerId > 0 && !gamePageItem.preventCsPreselection) {
                if (GamePageController.communityServerId !== gamePageItem.communityServerId) {
                    GamePageController.communityServerId = gamePageItem.communityServerId
                    gamePageItem.shell.resetRouteSettings = true
                }
                preSelectCommunityServer.enabled = false
            }
            gamePageItem.preventCsPreselection = false
        }
    }

    Component.onCompleted: GamePageController.recheckIPv6Availability()
}
