import QtQuick
import morvane
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Window
import Qt.labs.platform as Platform

// The one main window: frame, shared state, page area and the notices above it.
ApplicationWindow {
    id: main

    enum OnboardingState { NotStarted, InProgress, Finished }

    flags: Qt.Window | Qt.FramelessWindowHint
    color: "transparent"
    visible: true
    title: "Morvane"
    width: 1440 * resizeAspectRatio
    height: width * 9 / 16

    readonly property alias fontAwesome: fontAwesomeSolid.name
    readonly property alias fontAwesomeCustomMorvane: fontAwesomeCustom.name
    readonly property alias fontAwesomeClassicRegular: fontAwesomeRegular.name
    readonly property alias fontAwesomeBrandsRegular: fontAwesomeBrands.name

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
    property int radiusWindow: 20
    property string ispName: ProfileController.ispContractName
    property var serversUnavailable: []
    property string sidebarState: sidebar.state
    property bool userClosedBanner: false
    property bool isNetworkmapFinished: false
    property real resizeAspectRatio: scaleFor(windowSizeChoice(), 0.75)
    property real resizeAspectRatioDiagram: scaleFor(windowSizeChoice(), 0.85)
    property int notificationsLength: 0
    property int finalServerId: 0
    property bool autoLoginEnabled: true
    property bool needsUpdate: false
    property string fallbackUrl: ""
    property var xmlHttpRequest: undefined
    property bool hideAuthSnackBar: false
    property int currentTabIndexDiagnosticsPage: 0
    property bool pendingAsiaAutomaticFSDialog: false
    property bool isAnyServerUnavailable: false
    property bool hasNoInternet: false
    property bool showTrafficShaperDisabledDialog: false
    property int miActiveCount: MultiInternetController.numActiveInterfaces
    property bool hasInternet: true
    property bool shouldShowRestartToast: false
    property bool needsRestartToast: false
    property var toastMessage: toastLoader
    property int mainMinimumWidth: 720

    property alias timeoutTimer: timeoutTimer
    property alias tray: tray

    Behavior on resizeAspectRatio { NumberAnimation { duration: 100 } }

    // The stored size choice; automatic while the settings are not there to ask.
    function windowSizeChoice() {
        return typeof AppController === "undefined" ? -1 : AppController.applicationWindowSize
    }

    function scaleFor(choice, compact) {
        if (choice === -1)
            return Screen.width < 1920 ? compact : 1
        return choice === 0 ? 1 : compact
    }

    function makeXMLHttpRequest() {
        xmlHttpRequest = new XMLHttpRequest()
        return xmlHttpRequest
    }

    function startServerUnavailableTimer() { timerServerUnavailable.restart() }
    function showModalRegionRemovedComponent() {}

    function closeToasts() {
        isToastVisible = false
        isToastAutoHideVisible = false
        isSnackBarComponentVisible = false
    }

    function showToast(contentString, severity, autohideTimeoutSec, isSnackBar, buttonMessage, auxMessage,
                       customIcon, onButtonClick, isNoInternetToast, isSequentialToast, isMultiInternetContext) {
        toastLoader.show({ contentString: contentString, severity: severity || "info",
                           buttonMessage: buttonMessage || "", auxMessage: auxMessage || "",
                           customIcon: customIcon || "", onButtonClick: onButtonClick || null,
                           plainText: false }, autohideTimeoutSec || 0, !!isSnackBar)
    }

    function startTutorial() {
        closeToasts()
        if (!isTutorialStarted)
            OnBoardingController.step = 0
        pagesLoader.createFTUE()
    }

    FontLoader { id: ubuntuFont; source: "fonts/Ubuntu-Regular.ttf" }
    FontLoader { id: fontAwesomeCustom; source: "fonts/Font-Awesome-Custom-Morvane.otf" }
    FontLoader { source: "fonts/Ubuntu-Light.ttf" }
    FontLoader { source: "fonts/Ubuntu-Medium.ttf" }
    FontLoader { source: "fonts/Ubuntu-Bold.ttf" }
    FontLoader { id: fontAwesomeSolid; source: "fonts/Font-Awesome-Classic-Pro-Solid-v7.otf" }
    FontLoader { id: fontAwesomeRegular; source: "fonts/Font-Awesome-Classic-Pro-Regular.otf" }
    FontLoader { id: fontAwesomeBrands; source: "fonts/Font-Awesome-Classic-Brands-Regular.otf" }

    font.family: ubuntuFont.name

    Component.onCompleted: {
        if (LoginController.shouldStartMinimized())
            hide()
        if (AppController.applicationWindowSize === -1)
            AppController.applicationWindowSize = resizeAspectRatio === 1 ? 0 : 1
        GeneralSettingsController.enableAutostartByDefault()
    }

    Connections {
        target: LoginController
        function onAppStarted() {
            main.autoLoginEnabled = LoginController.hasSavedCredentials() && LoginController.startAutoLogin()
        }
        function onCheckUpdates(done) {
            main.autoLoginEnabled = !done
            main.needsUpdate = !done
        }
        function onLoggedOut() {
            pagesLoader.onLoggedOut()
            main.isToastVisible = false
            main.isToastAutoHideVisible = false
            toastLoader.active = false
        }
    }

    Connections {
        target: NetworkMapController
        function onNetworkMapStarted() {
            if (pagesLoader.currentPage !== "Login")
                timerNetworkMapShow.start()
        }
        function onNetworkMapCompleted() {
            networkMapScreen.visible = false
            timerNetworkMapShow.stop()
            if (pagesLoader.currentPage !== "GamePage" && pagesLoader.currentPage !== "RegionSelection"
                    && main.serversUnavailable.length > 0)
                timerServerUnavailable.restart()
        }
    }

    Timer { id: timerNetworkMapShow; interval: 50; onTriggered: networkMapScreen.visible = true }
    Timer { id: timerServerUnavailable; interval: 50; onTriggered: main.showModalRegionRemovedComponent() }
    // Reminds of waiting messages after a sign-in finished while minimised; the loading
    // page that asks for it is gone by the time it fires.
    function startTrayReminder() { timerSystemTrayNotification.restart() }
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
    Timer {
        id: timeoutTimer
        interval: 10000
        onTriggered: if (main.xmlHttpRequest) main.xmlHttpRequest.abort()
    }

    Platform.SystemTrayIcon {
        id: tray
        objectName: "tray"
        visible: true
        icon.source: "qrc:/qt/qml/morvane/content/assets/images/icons/logo.svg"
        tooltip: "Morvane"
        onActivated: { main.show(); main.raise(); main.requestActivate() }
    }

    Shortcut {
        sequence: "Ctrl+R"
        onActivated: AppController.applicationWindowSize = main.resizeAspectRatio === 1 ? 1 : 0
    }

    Rectangle {
        id: background
        anchors.fill: parent
        color: "#0B0C0F"
        radius: main.radiusWindow
        clip: true

        Rectangle {
            id: clientGreyBorder
            anchors.fill: parent
            color: "transparent"
            border.width: 1
            border.color: "#212630"
            radius: main.radiusWindow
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
                Layout.preferredWidth: (state === "close" ? 76 : 220) * main.resizeAspectRatio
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
                    sourceComponent: Navbar {}
                }

                PagesLoader {
                    id: pagesLoader
                    objectName: "pagesLoader"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.topMargin: main.hasNoInternet && toastLoader.item
                                      && pagesLoader.currentPage !== "LoadingScreen"
                                      && pagesLoader.currentPage !== "Login" ? toastLoader.height : 0
                }
            }
        }

        ToastLoader {
            id: toastLoader
            z: LayersManager.popupZ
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
    }
}
