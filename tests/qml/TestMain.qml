import QtQuick
import morvane

// The window as components see it in tests: the shared properties of `main`, with the
// window's calls recorded. load() makes a fresh Loader per case.
Item {
    id: main

    width: 1440
    height: 810

    // The window as its pages, dialogs and notices see it: the members of content/Main.qml's
    // group of that name, in its order (fakes_test checks it), with values for the tests.
    property bool blur: false
    property bool overlay: false
    property bool isToastVisible: false
    property bool isToastAutoHideVisible: false
    property bool isSnackBarComponentVisible: false
    property bool isLogged: false
    property bool isSidebarNavbarVisible: true
    readonly property bool isUiVisible: isLogged && isSidebarNavbarVisible
    property bool isTutorialStarted: false
    property bool isTutorialRunning: false
    property bool shouldShowFtueCompletionModal: false
    property bool pendingFtueCompletionModalAfterApplySuccess: false
    property bool isAnimationRunning: false
    property bool bannerCarouselVisible: true
    property bool resetRouteSettings: false
    property var serversUnavailable: []
    property string sidebarState: "close"
    property bool isNetworkmapFinished: false
    property real resizeAspectRatio: 1
    property int finalServerId: 0
    // Signed-out cases start on the form rather than on the automatic sign-in.
    property bool autoLoginEnabled: false
    property bool needsUpdate: false
    property string fallbackUrl: ""
    property var xmlHttpRequest: undefined
    property bool hideAuthSnackBar: false
    property bool pendingAsiaAutomaticFSDialog: false
    property bool isAnyServerUnavailable: false
    property bool hasNoInternet: !hasInternet
    property bool showTrafficShaperDisabledDialog: false
    property int miActiveCount: MultiInternetController.numActiveInterfaces
    property bool hasInternet: true
    property bool shouldShowRestartToast: false
    property bool needsRestartToast: false
    property int mainMinimumWidth: 720
    property string websiteUrl: "https://morvane.test"
    property alias modalDialog: modalDialog
    property alias modalDialogForAsiaAutomaticFSDialog: modalDialogForAsiaAutomaticFSDialog
    property alias modalDisconnectionWarningDialog: modalDisconnectionWarningDialog
    property alias timeoutTimer: timeoutTimer
    readonly property bool updateCoverActive: false
    property int currentTabIndexDiagnosticsPage: 0

    function makeXMLHttpRequest() {
        xmlHttpRequest = new XMLHttpRequest()
        return xmlHttpRequest
    }
    function showToast(contentString, severity, autohideTimeoutSec, isSnackBar, buttonMessage, auxMessage,
                       customIcon, onButtonClick) {
        toasts.push({ contentString: contentString, severity: severity, autohideTimeoutSec: autohideTimeoutSec,
                      isSnackBar: isSnackBar, buttonMessage: buttonMessage, auxMessage: auxMessage,
                      customIcon: customIcon })
    }
    function setOverlay(shown) { overlay = shown }
    function setBlur(shown) { blur = shown }
    function followDialog(opened) {
        overlay = opened
        if (!blur)
            isToastAutoHideVisible = false
    }
    function startServerUnavailableTimer() {}
    function isAppActive(name) { return activeApps.indexOf(name) >= 0 }
    function deactivateUpdateCover() {}
    // The network map's runs, as the window passes them on.
    signal networkMapRunStarted()
    signal networkMapRunCompleted(bool success)
    function startTutorial() { tutorialStarts++ }
    function openGuidedTourModal() { guidedTourOpens++ }
    function openWaitingGuidedTour() {}
    function openGuidedTourWelcome() { openGuidedTourModal() }
    function openPopOverCSAT(connectionId, appName, appIcon, expanded) {
        csatOpens.push([connectionId, appName, appIcon, expanded])
    }
    function sendMixpanelProfileProperties() { profileSends++ }
    function startTrayReminder() { trayReminders++ }

    // The window's scale reaches the files through the theme, as the window writes it.
    property real resizeAspectRatioDiagram: 1
    onResizeAspectRatioChanged: Theme.scale = resizeAspectRatio
    onResizeAspectRatioDiagramChanged: Theme.diagramScale = resizeAspectRatioDiagram

    // What the window type has and an Item lacks.
    property int minimumWidth: 0
    property int minimumHeight: 0
    property int visibility: Window.Windowed
    function hide() {}
    function close() {}
    function showMinimized() {}

    // The window's restart offer, which pages ask to recompute after raising its flag.
    property int restartToastRecomputes: 0
    function recomputeRestartToast() { restartToastRecomputes++ }

    // The window's objects that the files reach.
    property alias pagesLoader: pagesLoader
    property alias sidebar: sidebar
    property alias popOverCSAT: popOverCSAT
    property alias tray: tray
    QtObject {
        id: sidebar
        property string state: main.sidebarState
    }
    QtObject {
        id: popOverCSAT
        property var connectionId
        property bool answered: false
        property int chosenRating: 0
    }
    QtObject {
        id: modalDisconnectionWarningDialog
        property bool active: false
        property string appName: ""
        property var acceptCb: null
        property var rejectCb: null
    }
    QtObject {
        id: modalDialog
        property bool active: false
    }
    QtObject {
        id: modalDialogForAsiaAutomaticFSDialog
        property bool active: false
    }
    // What the notices end with, wired by the tests that place them as the window does.
    function cancelPendingRequest() {
        timeoutTimer.stop()
        if (xmlHttpRequest)
            xmlHttpRequest.abort()
    }

    // What the tests set and read.
    property var activeApps: []
    property int tutorialStarts: 0
    property var csatOpens: []
    property int guidedTourOpens: 0
    property int profileSends: 0
    property var toasts: []
    property int trayReminders: 0
    property Item loaded: loaderHolder.children.length > 0 ? loaderHolder.children[0].item : null

    // A fresh Loader for each case, so nothing of one case survives into the next; a page that
    // takes the window and its page stack gets this window and its page stack, as the window's
    // page stack gives them.
    function load(url, props) {
        unload()
        var loader = loaderComponent.createObject(loaderHolder)
        var properties = Object.assign({}, props || {})
        if (Pages.takesShell(Pages.nameOf(url))) {
            properties.shell = main
            properties.pageStack = pagesLoader
        }
        loader.setSource(url, properties)
        return loader.item
    }
    function unload() {
        for (var i = loaderHolder.children.length - 1; i >= 0; --i)
            loaderHolder.children[i].destroy()
        toasts = []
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
        function open(pageName, data, popLast) { navigate(Pages.file(pageName), pageName, data, popLast) }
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
