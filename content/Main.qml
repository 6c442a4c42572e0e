import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Window
import Qt.labs.platform as Platform
import morvane

// The one main window: frame, shared state, page area and the notices above it.
ApplicationWindow {
    id: main

    enum OnboardingState { NotShown = 0, SurveyDone = 1, SurveySent = 2 }

    flags: Qt.Window | Qt.FramelessWindowHint
    color: "transparent"
    visible: true
    title: "Morvane"
    // Both sides follow the scale, never each other: a height bound to the width answers the
    // window system's late report of a size the scale has already left by asking for that size
    // again, and a busy machine's window then stays there.
    width: 1440 * resizeAspectRatio
    height: 810 * resizeAspectRatio

    // The window as its pages, dialogs and notices see it: all they read, write and call of main.
    // tests/qml/TestMain.qml declares these members in this order for the QML tests. Beside them
    // the files use the window type's own (width, visibility, minimumWidth, showMinimized()…)
    // and the ids pagesLoader, sidebar, notices and popOverCSAT. The shared flags overlay and
    // blur are written through setOverlay() and setBlur().
    property bool blur: false
    property bool overlay: false
    property bool isToastVisible: false
    property bool isToastAutoHideVisible: false
    property bool isSnackBarComponentVisible: false
    property bool isLogged: false
    property bool isSidebarNavbarVisible: true
    readonly property bool isUiVisible: isLogged && isSidebarNavbarVisible
    property bool isTutorialStarted: OnBoardingController.isOnboardingInProgress
    property bool isTutorialRunning: false
    property bool shouldShowFtueCompletionModal: false
    property bool pendingFtueCompletionModalAfterApplySuccess: false
    property bool isAnimationRunning: pagesLoader.progress < 1
    property bool bannerCarouselVisible: true
    property bool resetRouteSettings: false
    property var serversUnavailable: []
    property string sidebarState: sidebar.state
    property bool isNetworkmapFinished: false
    property real resizeAspectRatio: scaleFor(windowSizeChoice(), 0.75)
    property int finalServerId: 0
    property bool autoLoginEnabled: true
    property bool needsUpdate: false
    property string fallbackUrl: ""
    property var xmlHttpRequest: undefined
    property bool hideAuthSnackBar: false
    property bool pendingAsiaAutomaticFSDialog: false
    property bool isAnyServerUnavailable: false
    property bool hasNoInternet: false
    property bool showTrafficShaperDisabledDialog: false
    property int miActiveCount: MultiInternetController.numActiveInterfaces
    property bool hasInternet: true
    property bool shouldShowRestartToast: false
    property bool needsRestartToast: false
    property int mainMinimumWidth: 720
    // The service's web site, for the pages the window opens by path.
    readonly property string websiteUrl: Scripts.portalOrigin()
    property alias modalDialog: connectionsMessage.modalDialog
    property alias modalDialogForAsiaAutomaticFSDialog: connectionsMessage.modalDialogForAsiaAutomaticFSDialog
    property alias modalDisconnectionWarningDialog: connectionsMessage.modalDisconnectionWarningDialog
    property alias timeoutTimer: timeoutTimer
    readonly property bool updateCoverActive: updateCoverLoader.item ? (updateCoverLoader.item as UpdateCover).blurComponent.active : false
    // The Network Analyzer's tab last pressed in this run, which a new instance of the page opens on.
    property int currentTabIndexDiagnosticsPage: 0

    function makeXMLHttpRequest() {
        xmlHttpRequest = new XMLHttpRequest()
        return xmlHttpRequest
    }
    function showToast(contentString, severity, autohideTimeoutSec, isSnackBar, buttonMessage, auxMessage,
                       customIcon, onButtonClick, isNoInternetToast, isSequentialToast, isMultiInternetContext) {
        notices.showToast(contentString, severity, autohideTimeoutSec, isSnackBar, buttonMessage, auxMessage,
                          customIcon, onButtonClick, isNoInternetToast, isSequentialToast, isMultiInternetContext)
    }
    // Any dialog's closing takes the dimming down, also while another one is still open:
    // the dialogs have always shared the one flag that way.
    function setOverlay(shown) { overlay = shown }
    // The cover of an update, a sign-in or a page change blurs the window behind it.
    function setBlur(shown) { blur = shown }
    // A dialog over a page dims the window; its opening or closing also takes the self-hiding
    // toast down, unless a cover blurs the window.
    function followDialog(opened) {
        overlay = opened
        if (!blur)
            isToastAutoHideVisible = false
    }
    function startServerUnavailableTimer() { timerServerUnavailable.restart() }
    function isAppActive(name) { return connectionsMessage.isAppActive(name) }
    function deactivateUpdateCover() {
        if (updateCoverLoader.item)
            (updateCoverLoader.item as UpdateCover).blurComponent.active = false
    }
    // The network map's runs, for the views that follow them without the controller's context name.
    signal networkMapRunStarted()
    signal networkMapRunCompleted(bool success)

    function startTutorial() {
        closeToasts()
        if (!isTutorialStarted)
            OnBoardingController.step = 0
        pagesLoader.createFTUE()
    }
    // The welcome waits for the dialogs before it, and the picture messages wait for it.
    function openGuidedTourModal() {
        guidedTourWaiting = true
        openWaitingGuidedTour()
    }
    function openWaitingGuidedTour() {
        if (!guidedTourWaiting || connectionsMessage.isAnyModalActive() || notificationsDialog.opened
                || DialogTurns.any)
            return
        guidedTourWaiting = false
        guidedTourModalLoader.active = true
    }
    function openGuidedTourWelcome() { openGuidedTourModal() }
    function openPopOverCSAT(connectionId, appName, appIcon, expanded) {
        if (popOverCSAT.visible)
            return
        popOverCSAT.connectionId = connectionId
        popOverCSAT.appIcon = appIcon
        popOverCSAT.appName = appName
        popOverCSAT.expanded = expanded
        popOverCSAT.openCSAT = true
    }
    function sendMixpanelProfileProperties() {
        var method = GeneralSettingsController.packetRedirectionMethod
        AppController.profileSet({
            "Client Resolution": AppController.applicationWindowSize === 0 ? "Maximum" : "Minimum",
            "Client Language": AppController.applicationLanguage,
            "Client Driver": method === "nfsdk" ? "WFP" : method === "winpkf" ? "NDIS" : "Automatic",
            "Client Auto Startup": GeneralSettingsController.startAutomatically ? "Enabled" : "Disabled",
            // Builds without the traffic shaper register no controller for it.
            "Client Traffic Shaper": typeof TrafficShaperController !== "undefined" && TrafficShaperController.enabled
                                     ? "Enabled" : "Disabled"
        })
    }
    // Reminds of waiting messages after a sign-in finished while minimised; the loading
    // page that asks for it is gone by the time it fires.
    function startTrayReminder() { timerSystemTrayNotification.restart() }

    // The window's own state.
    property bool guidedTourWaiting: false
    property string ispName: ProfileController.ispContractName
    property bool userClosedBanner: false
    property real resizeAspectRatioDiagram: scaleFor(windowSizeChoice(), 0.85)
    // The count the loading screen's tray reminder reads follows the queue as it is.
    readonly property int notificationsLength: notificationsDialog.notifications.length
    property var toastMessage: notices.toastMessage
    property alias tray: tray
    // The page stack, for the views that reach the window as their Window.window.
    property alias pagesLoader: pagesLoader

    Behavior on resizeAspectRatio { NumberAnimation { duration: 100 } }
    // The theme's scale is this one. Written from the change handler rather than by a Binding:
    // a Binding takes effect only when the window is complete, after the sign-in page it loads
    // was made and laid out at the theme's default, and a layout keeps the widths it saw then.
    onResizeAspectRatioChanged: Theme.scale = resizeAspectRatio
    onResizeAspectRatioDiagramChanged: Theme.diagramScale = resizeAspectRatioDiagram

    // The stored size choice; automatic while the settings are not there to ask.
    function windowSizeChoice() {
        return typeof AppController === "undefined" ? -1 : AppController.applicationWindowSize
    }

    function scaleFor(choice, compact) {
        if (choice === -1)
            return Screen.width < 1920 ? compact : 1
        return choice === 0 ? 1 : compact
    }

    // The request's own error handler then opens the plain address.
    function cancelPendingRequest() {
        timeoutTimer.stop()
        if (xmlHttpRequest)
            xmlHttpRequest.abort()
    }

    function closeToasts() { notices.closeToasts() }
    function recomputeRestartToast() { notices.recomputeRestartToast() }
    function openRateLimitUrl() { notices.openRateLimitUrl() }

    function showModalRegionRemovedComponent() { connectionsMessage.showModalRegionRemovedComponent() }

    function showFromTray() {
        show()
        raise()
        requestActivate()
    }

    // Out of sight with the program still running. A desktop without a tray would leave nothing to
    // bring a hidden window back with, so there it goes to the taskbar instead.
    function sendToTray() {
        if (tray.available)
            hide()
        else
            showMinimized()
    }

    FontLoader { id: ubuntuFont; source: "fonts/Ubuntu-Regular.ttf" }
    FontLoader { source: "fonts/Ubuntu-Light.ttf" }
    FontLoader { source: "fonts/Ubuntu-Medium.ttf" }
    FontLoader { source: "fonts/Ubuntu-Bold.ttf" }

    font.family: ubuntuFont.name

    Component.onCompleted: {
        if (LoginController.shouldStartMinimized())
            sendToTray()
        if (AppController.applicationWindowSize === -1)
            AppController.applicationWindowSize = resizeAspectRatio === 1 ? 0 : 1
        GeneralSettingsController.enableAutostartByDefault()
        // A window loaded after the application started has missed appStarted.
        if (LoginController.isAppStarted())
            applyAppStarted()
    }

    function applyAppStarted() {
        main.autoLoginEnabled = LoginController.hasSavedCredentials() && LoginController.startAutoLogin()
    }

    // The window never closes by itself: it hides to the tray or asks the program to quit.
    onClosing: (close) => {
        close.accepted = false
        if (GeneralSettingsController.minimizeMorvane)
            sendToTray()
        else
            LoginController.onCloseRequested()
    }

    Connections {
        target: LoginController
        function onAppStarted() { main.applyAppStarted() }
        function onCheckUpdates(done) {
            main.autoLoginEnabled = !done
            main.needsUpdate = !done
        }
        function onLoggedOut(credentialsFlushed) {
            pagesLoader.onLoggedOut(credentialsFlushed)
            // Nothing of the ended session stays over the sign-in form, the snack bar included.
            notices.closeToasts()
        }
    }

    Connections {
        target: NetworkMapController
        function onNetworkMapStarted() {
            main.networkMapRunStarted()
            if (pagesLoader.currentPage !== Pages.login)
                timerNetworkMapShow.start()
        }
        function onNetworkMapCompleted(success) {
            main.networkMapRunCompleted(success)
            networkMapScreen.visible = false
            timerNetworkMapShow.stop()
            if (pagesLoader.currentPage !== Pages.gamePage && pagesLoader.currentPage !== Pages.regionSelection
                    && main.serversUnavailable.length > 0)
                timerServerUnavailable.restart()
        }
    }

    Connections {
        target: ErrorInterface
        function onDisplayCsat(connectionId, appName, appIcon) {
            if (main.overlay || main.modalDialog.active || AppController.dontShowCsat)
                return
            main.openPopOverCSAT(connectionId, appName, appIcon, true)
        }
    }

    Timer { id: timerNetworkMapShow; interval: 50; onTriggered: networkMapScreen.visible = true }
    Timer { id: timerServerUnavailable; interval: 50; onTriggered: main.showModalRegionRemovedComponent() }
    Timer {
        id: timerSystemTrayNotification
        interval: 5000
        onTriggered: {
            var count = main.notificationsLength
            if (count === 0)
                return
            tray.showMessage(qsTr("There is a new message for you"),
                             qsTr("%1 new %2").arg(count).arg(count > 1 ? qsTr("messages") : qsTr("message")))
        }
    }
    // Serves only the request in main.xmlHttpRequest: the newest one.
    Timer {
        id: timeoutTimer
        interval: 10000
        onTriggered: if (main.xmlHttpRequest) main.xmlHttpRequest.abort()
    }

    Platform.SystemTrayIcon {
        id: tray
        objectName: "tray"
        tooltip: "Morvane"
        menu: Platform.Menu {
            id: contextMenu
            Platform.MenuItem { text: qsTr("Restore Window"); onTriggered: main.show() }
            Platform.MenuItem {
                text: qsTr("Quit")
                onTriggered: {
                    if (AppController.proxyRunning)
                        main.show()
                    LoginController.onCloseRequested()
                }
            }
        }
        onActivated: (reason) => { if (reason === Platform.SystemTrayIcon.DoubleClick) main.show() }
        onMessageClicked: main.showFromTray()
        // Picture first, then on: declared together, the icon would go up before its picture is
        // loaded, which the tray reports as "No Icon set" although the picture follows at once.
        Component.onCompleted: {
            icon.source = "qrc:/qt/qml/morvane/content/assets/images/icons/logo.svg"
            visible = true
        }
    }

    WindowShortcuts {}

    Rectangle {
        id: background
        anchors.fill: parent
        color: Theme.surfaceDeepest
        radius: Theme.windowRadius
        clip: true

        Rectangle {
            id: clientGreyBorder
            anchors.fill: parent
            color: "transparent"
            border.width: 1
            border.color: Theme.surfaceRaisedHover
            radius: Theme.windowRadius
            z: LayersManager.appBorderZ
        }

        RowLayout {
            id: rowLayoutMain
            anchors.fill: parent
            spacing: 0
            clip: true
            visible: !main.blur

            Sidebar {
                id: sidebar
                objectName: "sidebar"
                visible: main.isUiVisible
                z: LayersManager.sidebarNavbarZ
                Layout.fillHeight: true
                Layout.preferredWidth: visible ? (state === "close" ? 76 : 220) * main.resizeAspectRatio : 0
                Behavior on Layout.preferredWidth { NumberAnimation { duration: 200 } }
                onIconClicked: (qmlDocument, nameInEvent, stackPage) =>
                               pagesLoader.navigate(qmlDocument, stackPage, undefined, true)
            }

            ColumnLayout {
                spacing: 0
                clip: true
                Layout.fillWidth: true
                Layout.fillHeight: true

                Loader {
                    id: navbarLoader
                    objectName: "navbarLoader"
                    Layout.fillWidth: true
                    Layout.leftMargin: 10
                    Layout.preferredHeight: main.isUiVisible ? 70 * main.resizeAspectRatio : 0
                    z: LayersManager.sidebarNavbarZ
                    active: main.isNetworkmapFinished
                    visible: active
                    sourceComponent: Navbar { onDialogOpenedChanged: (opened) => main.followDialog(opened) }
                }

                Loader {
                    id: modalGeneralOnboarding
                    objectName: "modalGeneralOnboarding"
                    Layout.fillWidth: true
                    Layout.fillHeight: active
                    z: LayersManager.coverZ
                    active: AppController.generalOnboardingState === Main.OnboardingState.NotShown
                    visible: active
                    sourceComponent: ModalGeneralOnboarding {
                        onMinimizeClicked: Window.window.showMinimized()
                        onCloseClicked: Window.window.close()
                    }
                }

                PagesLoader {
                    id: pagesLoader
                    objectName: "pagesLoader"
                    onDialogOpenedChanged: (opened) => main.followDialog(opened)
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    active: !modalGeneralOnboarding.active
                    visible: active
                    // A lasting toast takes room above the page rather than lying over its title and
                    // buttons. It hangs at a tenth of the window's height, so in a tall window it
                    // reaches further down than its own height below the navigation bar.
                    Layout.topMargin: notices.toastMessage.item && pagesLoader.currentPage !== Pages.loadingScreen
                                      && pagesLoader.currentPage !== Pages.login
                                      ? Math.max(notices.toastMessage.height,
                                                 notices.toastMessage.y + notices.toastMessage.height
                                                 - (navbarLoader.visible ? navbarLoader.height : 0))
                                      : 0
                }
            }
        }

        Loader {
            id: overlayLoader
            objectName: "overlayLoader"
            anchors.fill: parent
            z: LayersManager.coverZ
            // Every dialog keeps its cover while it is open, whichever other dialog took the shared
            // dimming down on its way out.
            active: main.overlay || connectionsMessage.modalDialog.active || DialogTurns.any
            sourceComponent: Rectangle {
                color: Theme.surfaceDeepest
                opacity: 0.7
                radius: Theme.windowRadius
                MouseArea {
                    objectName: "overlayBlocker"
                    anchors.fill: parent
                    anchors.margins: 3
                    acceptedButtons: Qt.AllButtons
                    onWheel: (wheel) => wheel.accepted = true
                }
            }
        }

        Loader {
            id: multiEffectLoader
            anchors.fill: parent
            z: LayersManager.blurZ
            active: main.blur
            // The page behind the dialog, blurred as much as the fast blur of radius 70 it had
            // (a bell of 20 pixels), and taken again while it shows.
            sourceComponent: RoundedCopy {
                sourceItem: rowLayoutMain
                blurSigma: 20
                radius: 20
                live: true
            }
        }

        Notices {
            id: notices
            z: LayersManager.popupZ
            tutorialRunning: main.isTutorialRunning
            onAutoHideToastExpired: main.isToastAutoHideVisible = false
            onSnackBarDismissed: main.isSnackBarComponentVisible = false
            onPendingRequestCancelled: main.cancelPendingRequest()
        }
        NotificationsComponent {
            id: notificationsDialog
            windowMaximized: main.visibility === Window.Maximized
            held: connectionsMessage.modalDialog.active || guidedTourModalLoader.active || DialogTurns.any
            onOverlayRequested: (shown) => {
                main.setOverlay(shown)
                if (!shown)
                    main.openWaitingGuidedTour()
            }
        }

        DialogHost {
            id: connectionsMessage
            othersOpen: guidedTourModalLoader.active || notificationsDialog.opened
            onUnavailableServersPostponed: main.isAnyServerUnavailable = false
            onIdle: main.openWaitingGuidedTour()
        }

        // Loaded apart: the cover needs the native BlurInterface module, and the window must
        // come up even where that module is missing.
        Loader {
            id: updateCoverLoader
            anchors.fill: parent
            z: LayersManager.coverZ
            source: "UpdateCover.qml"
        }

        Loader {
            id: networkMapScreen
            objectName: "networkMapScreen"
            anchors.fill: parent
            z: LayersManager.coverZ
            active: main.isUiVisible
            visible: false
            sourceComponent: LoadingScreen { isLogin: false }
        }

        Loader {
            id: guidedTourModalLoader
            objectName: "guidedTourModalLoader"
            active: false
            visible: active
            sourceComponent: ModalGuidedTour {
                titleText: qsTr("Welcome to Morvane")
                descriptionText: qsTr("Get the lowest ping and zero packet loss in under 60 seconds.") + "\n"
                                 + qsTr("Pick your game and we handle the rest.")
                primaryButtonText: qsTr("Explore on my own")
                secondaryButtonText: qsTr("Start")
                isFinishVariant: false
                showAnimation: false
                startTutorialOnSecondaryAction: true
                onTutorialStartRequested: main.startTutorial()
                onClosed: guidedTourModalLoader.active = false
                Component.onCompleted: open()
            }
        }

        Loader {
            id: popOverCSAT
            objectName: "popOverCSAT"
            property var connectionId
            property var appName
            property string appIcon: ""
            property bool openCSAT: false
            property bool expanded: false
            property bool answered: false
            property int chosenRating: 0
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 32 * main.resizeAspectRatio
            z: LayersManager.popupZ
            active: openCSAT && !main.blur
            visible: active
            sourceComponent: PopOverCSAT {
                connectionId: popOverCSAT.connectionId
                appName: popOverCSAT.appName
                appIcon: popOverCSAT.appIcon
                expanded: popOverCSAT.expanded
                onCloseClicked: popOverCSAT.openCSAT = false
            }
        }
    }
}
