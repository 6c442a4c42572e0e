import QtQuick
import morvane

// The window as components see it in tests: the shared properties of `main`, with the
// window's calls recorded. load() makes a fresh Loader per case.
Item {
    id: main

    width: 1440
    height: 810
    property real resizeAspectRatio: 1
    property real resizeAspectRatioDiagram: 1
    // The window's scale reaches the files through the theme, as the window writes it.
    onResizeAspectRatioChanged: Theme.scale = resizeAspectRatio
    onResizeAspectRatioDiagramChanged: Theme.diagramScale = resizeAspectRatioDiagram
    property bool isTutorialRunning: false
    property string sidebarState: "close"
    property bool isToastAutoHideVisible: false
    property int mainMinimumWidth: 720
    property int minimumWidth: 0
    property bool blur: false
    property bool overlay: false
    property bool isLogged: false
    property bool isNetworkmapFinished: false
    property bool isSidebarNavbarVisible: true
    property bool isAnyServerUnavailable: false
    property bool resetRouteSettings: false
    property bool pendingAsiaAutomaticFSDialog: false
    property bool hideAuthSnackBar: false
    property var serversUnavailable: []
    property bool hasInternet: true
    property string websiteUrl: "https://morvane.test"
    property bool pendingFtueCompletionModalAfterApplySuccess: false
    property bool shouldShowFtueCompletionModal: false
    property int finalServerId: 0
    property int tutorialStarts: 0
    property var activeApps: []
    property alias modalDisconnectionWarningDialog: modalDisconnectionWarningDialog
    // The home and help pages' view of the window.
    property bool hasNoInternet: !hasInternet
    property bool isTutorialStarted: false
    property bool isAnimationRunning: false
    property bool bannerCarouselVisible: true
    property string fontAwesomeBrandsRegular: "Morvane Icons Brands"
    property var csatOpens: []
    function openPopOverCSAT(connectionId, appName, appIcon, expanded) {
        csatOpens.push([connectionId, appName, appIcon, expanded])
    }
    property alias popOverCSAT: popOverCSAT
    QtObject {
        id: popOverCSAT
        property var connectionId
        property bool answered: false
        property int chosenRating: 0
    }
    property alias sidebar: sidebar
    QtObject {
        id: sidebar
        property string state: main.sidebarState
    }
    function isAppActive(name) { return activeApps.indexOf(name) >= 0 }
    QtObject {
        id: modalDisconnectionWarningDialog
        property bool active: false
        property string appName: ""
        property var acceptCb: null
        property var rejectCb: null
    }
    property int guidedTourOpens: 0
    function openGuidedTourModal() { guidedTourOpens++ }
    function openGuidedTourWelcome() { openGuidedTourModal() }
    property int notificationsLength: 0
    // The notices', dialogs' and sign-in page's view of the window. Signed-out cases start on
    // the form rather than on the automatic sign-in, so autoLoginEnabled starts false.
    property bool autoLoginEnabled: false
    property bool needsUpdate: false
    readonly property bool isUiVisible: isLogged && isSidebarNavbarVisible
    property bool isToastVisible: false
    property bool isSnackBarComponentVisible: false
    property bool shouldShowRestartToast: false
    property bool needsRestartToast: false
    property bool showTrafficShaperDisabledDialog: false
    property int miActiveCount: MultiInternetController.numActiveInterfaces
    readonly property bool updateCoverActive: false
    property int minimumHeight: 0
    property alias modalDialog: modalDialog
    property alias modalDialogForAsiaAutomaticFSDialog: modalDialogForAsiaAutomaticFSDialog
    QtObject {
        id: modalDialog
        property bool active: false
    }
    QtObject {
        id: modalDialogForAsiaAutomaticFSDialog
        property bool active: false
    }
    property int profileSends: 0
    function sendMixpanelProfileProperties() { profileSends++ }
    function deactivateUpdateCover() {}
    property string fallbackUrl: ""
    property var xmlHttpRequest: undefined
    property int visibility: Window.Windowed
    property string fontAwesome: "Morvane Icons Solid"
    property string fontAwesomeCustomMorvane: "Morvane Icons Custom"
    property alias timeoutTimer: timeoutTimer
    property alias pagesLoader: pagesLoader
    property alias tray: tray
    property Item loaded: loaderHolder.children.length > 0 ? loaderHolder.children[0].item : null

    property var toasts: []
    property int systemMoves: 0
    property int trayReminders: 0

    function showToast(contentString, severity, autohideTimeoutSec, isSnackBar, buttonMessage, auxMessage,
                       customIcon, onButtonClick) {
        toasts.push({ contentString: contentString, severity: severity, autohideTimeoutSec: autohideTimeoutSec,
                      isSnackBar: isSnackBar, buttonMessage: buttonMessage, auxMessage: auxMessage,
                      customIcon: customIcon })
    }
    function startSystemMove() { systemMoves++ }
    function setOverlay(shown) { overlay = shown }
    function followDialog(opened) {
        overlay = opened
        if (!blur)
            isToastAutoHideVisible = false
    }
    function startTrayReminder() { trayReminders++ }
    function startTutorial() { tutorialStarts++ }
    function startServerUnavailableTimer() {}
    function hide() {}
    function close() {}
    function showMinimized() {}
    function makeXMLHttpRequest() {
        xmlHttpRequest = new XMLHttpRequest()
        return xmlHttpRequest
    }
    function cancelPendingRequest() {
        timeoutTimer.stop()
        if (xmlHttpRequest)
            xmlHttpRequest.abort()
    }

    // A fresh Loader for each case, so nothing of one case survives into the next.
    function load(url, props) {
        unload()
        var loader = loaderComponent.createObject(loaderHolder)
        loader.setSource(url, props || {})
        return loader.item
    }
    function unload() {
        for (var i = loaderHolder.children.length - 1; i >= 0; --i)
            loaderHolder.children[i].destroy()
        toasts = []
        systemMoves = 0
        trayReminders = 0
    }

    Component {
        id: loaderComponent
        Loader { anchors.fill: parent }
    }
    Item { id: loaderHolder; anchors.fill: parent }

    Timer {
        id: timeoutTimer
        interval: 10000
        onTriggered: if (main.xmlHttpRequest) main.xmlHttpRequest.abort()
    }

    QtObject {
        id: pagesLoader
        property string currentPage: "HomePage"
        property var navigations: []
        function navigate(pageSource, pageName, data, popLast) {
            navigations.push({ pageSource: pageSource, pageName: pageName, data: data, popLast: popLast })
        }
        property int backs: 0
        property var pageStack: []
        function goBack() { backs++ }
    }

    QtObject {
        id: tray
        property var messages: []
        function showMessage(title, message) { messages.push({ title: title, message: message }) }
    }
}
