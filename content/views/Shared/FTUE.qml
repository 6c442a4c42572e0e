import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Layouts
import morvane

// The first-time tour over the window's pages: it opens each step's page, frames the step's
// element, and moves on when the page reports the action the step waits for. Created by the page
// loader on demand; it destroys itself when the tour is finished or skipped.
Item {
    id: topItem

    // The step records.
    property var items: ftueSteps.ftueStepsElements
    // The current step's index in items.
    property int currentIndex: 0
    // The current step's element, once found in the loaded page.
    property Item currentObject: null
    // Base delay between attempts to find the element.
    property int retryDelay: 200
    // Attempts since the last fresh or successful search.
    property int currentRetryAttempt: 0
    // The "Advanced options" step ends by itself after a countdown.
    property bool isStepWithAutoNext: currentIndex === 4
    // Length of that countdown, in seconds.
    property int autoNextSeconds: 20
    // Seconds left on the countdown.
    property int autoNextRemaining: autoNextSeconds
    // Suspended while a network-map run is in progress.
    property bool isPausedByNetworkMap: false
    // Whether the auto-advance was running when the tour was suspended.
    property bool stepFiveTimerWasRunning: false
    // The screenUrl of the page last opened for a step.
    property string currentScreenUrl: ""
    // The game captured from the last page event that carried one.
    property var actionPayload: ({})
    // The step dialog's geometry.
    property int dialogMinWidth: 220
    property int dialogMaxWidth: 460
    property int dialogWidthPadding: 48
    property int dialogContentExtraWidth: 8
    property int dialogVerticalSpacing: 18
    property int lowResStepFiveYOffset: -24
    // The wheel reaches the page.
    property bool shouldAllowTutorialScroll: !mainWindow.isTutorialRunning || isPausedByNetworkMap
        || pagesLoader.currentPage === "RegionSelection" || pagesLoader.currentPage === "GamesLibrary"
    // The window the tour runs in (tests hand in theirs).
    property var mainWindow: Window.window
    // The page loader the tour was created under: the pages it opens and searches.
    property var pagesLoader: parent
    // The window is drawn at its reduced size.
    readonly property bool reduced: Theme.scale < 1

    anchors.fill: parent
    z: parent ? parent.z + 1 : 1

    Component.onCompleted: startTutorial()

    Timer {
        id: stepFiveTimer
        interval: topItem.autoNextSeconds * 1000
        repeat: false
        running: topItem.isStepWithAutoNext
        onTriggered: {
            interval = topItem.autoNextSeconds * 1000
            console.log("FTUE: Step5 timeout → advancing")
            topItem.advanceToStep(5)
        }
    }

    FTUEEffect {
        targetItem: topItem.markRectangle
        visible: topItem.mainWindow.isTutorialRunning && !topItem.isPausedByNetworkMap
    }

    WheelHandler {
        enabled: topItem.mainWindow.isTutorialRunning && !topItem.isPausedByNetworkMap && !topItem.shouldAllowTutorialScroll
        acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
        blocking: true
        onWheel: event => event.accepted = true
    }

    FTUESteps { id: ftueSteps }

    Timer {
        id: retryTimer
        interval: topItem.retryDelay * (topItem.currentRetryAttempt + 1)
        repeat: false
        onTriggered: {
            topItem.currentRetryAttempt += 1
            topItem.locateCurrentStep()
        }
    }

    // A search after this pass of the event loop; asking again while one waits adds none.
    Timer {
        id: locateSoon
        interval: 0
        onTriggered: topItem.locateCurrentStep()
    }

    // The frame follows its element one pass later, once the page has laid it out.
    Timer {
        id: placeSoon
        interval: 0
        onTriggered: {
            var element = topItem.currentObject
            var loader = topItem.pagesLoader
            if (!element || !element.parent || !loader || !loader.item)
                return
            var s = loader.settings.spacing
            var p = loader.item.mapFromItem(element.parent, element.x, element.y)
            var frame = topItem.markRectangle
            var x = Math.max(0, p.x - s / 2)
            var y = Math.max(0, p.y - s / 2)
            if (frame.x === x && frame.y === y && frame.width === element.width + s
                    && frame.height === element.height + s)
                return
            frame.x = x
            frame.y = y
            frame.width = element.width + s
            frame.height = element.height + s
            console.log("FTUE: Highlight updated for", topItem.currentStepObjectName(), "at", frame.x, frame.y)
        }
    }

    Timer {
        id: countdownTimer
        interval: 1000
        repeat: true
        onTriggered: {
            if (topItem.autoNextRemaining > 1)
                topItem.autoNextRemaining -= 1
            else
                stop()
        }
    }

    // The element moves and resizes with its page's layout and the window's scale (the window
    // changes scale on another screen or size): the frame is placed again each time. Its
    // ancestors' moves tell it nothing, so the frame is also checked a few times a second.
    Timer {
        interval: 250
        repeat: true
        running: topItem.currentObject !== null && topItem.mainWindow.isTutorialRunning && !topItem.isPausedByNetworkMap
        onTriggered: topItem.placeFrame()
    }
    Connections {
        target: topItem.currentObject
        function onXChanged() { topItem.placeFrame() }
        function onYChanged() { topItem.placeFrame() }
        function onWidthChanged() { topItem.placeFrame() }
        function onHeightChanged() { topItem.placeFrame() }
    }
    Connections {
        target: Theme
        function onScaleChanged() { topItem.placeFrame() }
    }

    Connections {
        // The window passes the network map's runs on.
        target: topItem.mainWindow
        function onNetworkMapRunStarted() { topItem.suspendForNetworkMap() }
        function onNetworkMapRunCompleted(success) { topItem.resumeFromNetworkMap() }
    }

    Connections {
        target: topItem.pagesLoader
        function onLoaded() {
            console.log("FTUE: Page loaded, attempting to locate element for step", topItem.currentIndex)
            topItem.currentRetryAttempt = 0
            topItem.scheduleLocate()
        }
    }

    Connections {
        target: topItem.pagesLoader.item
        ignoreUnknownSignals: true
        function onFtueEvent(event) { topItem.handleFtueEvent(event) }
    }

    FTUEStepDialog { id: stepDialog; tour: topItem }
    property alias markRectangle: stepDialog.markRectangle
    property alias messageDialog: stepDialog.messageDialog
    property alias exitTutorialConfirmationModal: stepDialog.exitTutorialConfirmationModal
    property alias countdownTimer: countdownTimer
    property alias stepFiveTimer: stepFiveTimer
    property alias retryTimer: retryTimer

    // One search after this pass of the event loop, however often it is asked for in the pass.
    function scheduleLocate() { locateSoon.start() }
    function currentStep() {
        if (!items || currentIndex < 0 || currentIndex >= items.length)
            return null
        return items[currentIndex]
    }
    function currentStepObjectName() {
        var step = currentStep()
        return step ? step.object : ""
    }
    function currentStepText() {
        var step = currentStep()
        if (!step)
            return ""
        var name = actionPayload && actionPayload.gameName ? actionPayload.gameName : qsTr("the app")
        return step.text.replace("%1", name)
    }
    function currentStepContent() {
        var step = currentStep()
        return step && step.content ? step.content : []
    }
    function currentStepPosition() {
        var step = currentStep()
        return step ? step.position : "bottom"
    }
    function currentStepDialogWidth() {
        var step = currentStep()
        if (step && step.styles && step.styles.width !== undefined)
            return step.styles.width
        return 220
    }
    function computeStepDialogWidth() {
        var base = currentStepDialogWidth() + dialogWidthPadding
        var dialog = stepDialog.messageDialog
        var content = dialog.contentItem ? dialog.contentItem.implicitWidth + dialog.leftPadding
                                           + dialog.rightPadding + dialogContentExtraWidth : 0
        var preferred = Math.max(base, content)
        if (currentIndex === 0 && reduced)
            return 220
        return Math.min(dialogMaxWidth, Math.max(dialogMinWidth, preferred))
    }
    function computeStepDialogYOffset() {
        return currentIndex === 4 && reduced ? lowResStepFiveYOffset : 0
    }

    function normalizeScreenUrl(screenUrl) {
        if (!screenUrl || screenUrl.indexOf("../content/") !== 0)
            return screenUrl
        return screenUrl.replace("../content/", "")
    }
    function getPageNameFromScreenUrl(screenUrl) {
        var parts = String(normalizeScreenUrl(screenUrl)).split("/")
        return parts[parts.length - 1].split(".")[0]
    }
    function navigateToScreen(screenUrl, props) {
        pagesLoader.navigate(normalizeScreenUrl(screenUrl), getPageNameFromScreenUrl(screenUrl), props)
    }
    // Depth first; a hidden item and all below it are passed over, since a frame around an
    // element nobody sees would leave the tour with nothing to press.
    function findElementByName(parent, objectName) {
        if (!parent || parent.visible === false)
            return null
        if (parent.objectName === objectName)
            return parent
        if (!parent.children)
            return null
        for (var i = 0; i < parent.children.length; ++i) {
            var found = findElementByName(parent.children[i], objectName)
            if (found)
                return found
        }
        return null
    }
    function locateCurrentStep() {
        if (!mainWindow.isTutorialRunning)
            return
        if (!pagesLoader) {
            console.log("FTUE: pagesLoader not available, retrying...")
            retryTimer.start()
            return
        }
        if (!pagesLoader.item) {
            console.log("FTUE: pagesLoader.item not ready (page not loaded yet)")
            retryTimer.start()
            return
        }
        var name = currentStepObjectName()
        var step = currentStep()
        if (!name) {
            console.warn("FTUE: No objectName for step", currentIndex)
            return
        }
        console.log("FTUE: Searching for element:", name, "- Expected screen:", step ? step.screenUrl : "unknown",
                    "- Loaded item type:", String(pagesLoader.item).split("(")[0])
        var element = findElementByName(pagesLoader.item, name)
        if (!element) {
            console.log("FTUE: Element not found:", name, "- Retry attempt", currentRetryAttempt + 1)
            retryTimer.start()
            return
        }
        currentRetryAttempt = 0
        currentObject = element
        console.log("FTUE: Element located successfully:", name)
    }
    onCurrentObjectChanged: placeFrame()
    // The frame follows the element one pass later, once the page has laid it out.
    function placeFrame() {
        if (!currentObject || !currentObject.parent)
            return
        placeSoon.start()
    }
    function gameData() {
        if (!actionPayload || !actionPayload.appId)
            return null
        return { appId: actionPayload.appId, gameName: actionPayload.gameName, gameIcon: actionPayload.gameIcon,
                 category: actionPayload.category }
    }
    function resetTransientUiState() {
        currentObject = null
        currentRetryAttempt = 0
        countdownTimer.stop()
        autoNextRemaining = autoNextSeconds
    }
    function resetControllerState() {
        mainWindow.resetRouteSettings = false
        mainWindow.finalServerId = -1
        mainWindow.shouldShowFtueCompletionModal = false
        mainWindow.pendingFtueCompletionModalAfterApplySuccess = false
    }
    function startTutorial() {
        if (!items || items.length === 0) {
            console.warn("FTUE: No tutorial steps available")
            return
        }
        currentIndex = 0
        OnBoardingController.step = 0
        console.log("FTUE: Tutorial started with", items.length, "steps")
        console.log("FTUE: Starting from step 0")
        if (!pagesLoader) {
            console.warn("FTUE: pagesLoader not available, retrying...")
            Qt.callLater(startTutorial)
            return
        }
        mainWindow.isTutorialRunning = true
        OnBoardingController.isOnboardingInProgress = true
        currentScreenUrl = items[0].screenUrl
        console.log("FTUE: Navigating to screen:", currentScreenUrl)
        if (!AppController.proxyRunning)
            AppController.startProxy()
        var data = gameData()
        if (data)
            console.log("FTUE: Initial navigation with game data:", data.gameName)
        else
            console.log("FTUE: Initial navigation without game data (will be set when game is selected)")
        navigateToScreen(currentScreenUrl, data || {})
        messageDialog.open()
        Qt.callLater(function () {
            console.log("FTUE: Attempting to locate element for step", currentIndex)
            currentRetryAttempt = 0
            locateCurrentStep()
        })
    }
    function restartTutorial() {
        console.log("FTUE: Restarting tutorial")
        resetControllerState()
        resetTransientUiState()
        currentIndex = 0
        OnBoardingController.step = 0
        actionPayload = {}
        isPausedByNetworkMap = false
        stepFiveTimerWasRunning = false
        stepFiveTimer.stop()
        currentScreenUrl = items[0].screenUrl
        navigateToScreen(currentScreenUrl, {})
        messageDialog.open()
        Qt.callLater(function () {
            currentRetryAttempt = 0
            locateCurrentStep()
        })
    }
    function finishTutorial() {
        console.log("FTUE: Tutorial finished")
        mainWindow.isTutorialRunning = false
        OnBoardingController.isOnboardingCompleted = true
        OnBoardingController.isOnboardingInProgress = false
        OnBoardingController.isGuidedTourFinalized = true
        messageDialog.close()
        currentObject = null
        topItem.destroy()
    }
    function skipTutorial() {
        console.log("FTUE: Tutorial skipped by user")
        resetControllerState()
        mainWindow.isTutorialRunning = false
        OnBoardingController.isOnboardingCompleted = false
        OnBoardingController.isOnboardingInProgress = false
        messageDialog.close()
        currentObject = null
        pagesLoader.navigate("views/ConnectionPage/ConnectionPage.qml", "ConnectionPage")
        Qt.callLater(function () { topItem.destroy() })
    }
    function handleFtueEvent(event) {
        if (!mainWindow.isTutorialRunning || isPausedByNetworkMap || !event)
            return
        console.log("FTUE: Received event from application:")
        console.log("  Type:", event.type)
        if (event.game) {
            actionPayload = event.game
            console.log("  Payload captured:")
            console.log("    - appId:", event.game.appId)
            console.log("    - gameName:", event.game.gameName)
            console.log("    - gameIcon:", event.game.gameIcon)
            console.log("    - category:", event.game.category)
        }
        executeStepAction(event.type)
    }
    function executeStepAction(actionName) {
        var step = currentStep()
        if (!step) {
            console.warn("FTUE: No current step")
            return
        }
        if (!step.actions || step.actions.length === 0) {
            console.log("FTUE: Step", currentIndex, "has no actions")
            return
        }
        for (var i = 0; i < step.actions.length; ++i) {
            if (step.actions[i].name === actionName) {
                console.log("FTUE: Action matched:", actionName, "→ Next step:", step.actions[i].next)
                advanceToStep(step.actions[i].next)
                return
            }
        }
        console.log("FTUE: No action matched for:", actionName)
    }
    function suspendForNetworkMap() {
        if (!mainWindow.isTutorialRunning || isPausedByNetworkMap)
            return
        console.log("FTUE: Suspending for NetworkMap (step:", currentIndex, ", autoNextRemaining:", autoNextRemaining, ")")
        isPausedByNetworkMap = true
        stepFiveTimerWasRunning = stepFiveTimer.running
        stepFiveTimer.stop()
        countdownTimer.stop()
        retryTimer.stop()
    }
    function resumeFromNetworkMap() {
        if (!mainWindow.isTutorialRunning || !isPausedByNetworkMap)
            return
        console.log("FTUE: Resuming from NetworkMap (step:", currentIndex, ", autoNextRemaining:", autoNextRemaining, ")")
        isPausedByNetworkMap = false
        var previous = currentObject
        currentObject = null
        Qt.callLater(function () { checkPageAfterResume(previous) })
        if (stepFiveTimerWasRunning) {
            stepFiveTimerWasRunning = false
            stepFiveTimer.interval = Math.max(500, autoNextRemaining * 1000)
            stepFiveTimer.start()
            countdownTimer.start()
        }
    }
    // A resume only ever jumps forward: the user may have gone on while the tour was hidden.
    function checkPageAfterResume(previous) {
        if (!mainWindow.isTutorialRunning)
            return
        var step = currentStep()
        var expected = step ? getPageNameFromScreenUrl(step.screenUrl) : ""
        if (step && expected !== pagesLoader.currentPage) {
            console.log("FTUE: Page mismatch after resume — expected:", expected, "got:", pagesLoader.currentPage,
                        "— searching for forward-matching step")
            for (var i = currentIndex + 1; i < items.length; ++i) {
                if (getPageNameFromScreenUrl(items[i].screenUrl) === pagesLoader.currentPage) {
                    console.log("FTUE: Auto-advancing to step", i, "to match page", pagesLoader.currentPage)
                    currentIndex = i
                    OnBoardingController.step = i
                    currentScreenUrl = items[i].screenUrl
                    currentRetryAttempt = 0
                    locateCurrentStep()
                    return
                }
            }
            console.warn("FTUE: No step found matching page", pagesLoader.currentPage,
                         "— keeping current step and retrying")
        }
        if (previous) {
            currentObject = previous
        } else {
            currentRetryAttempt = 0
            locateCurrentStep()
        }
    }
    function advanceToStep(stepIndex) {
        if (stepIndex === 4) {
            stepFiveTimer.interval = autoNextSeconds * 1000
            stepFiveTimer.restart()
        } else {
            stepFiveTimer.stop()
        }
        if (stepIndex === -1) {
            console.log("FTUE: Final action received — finishing tutorial")
            finishTutorial()
            return
        }
        if (stepIndex < 0 || stepIndex >= items.length) {
            console.warn("FTUE: Invalid step index:", stepIndex)
            return
        }
        if (stepIndex === currentIndex) {
            console.log("FTUE: Already on step", stepIndex)
            return
        }
        var step = items[stepIndex]
        currentIndex = stepIndex
        OnBoardingController.step = stepIndex
        console.log("FTUE: Advanced to step", stepIndex, "- Object name:", step.object, "- Screen:", step.screenUrl)
        currentRetryAttempt = 0
        if (step.screenUrl === currentScreenUrl) {
            Qt.callLater(locateCurrentStep)
            return
        }
        currentScreenUrl = step.screenUrl
        console.log("FTUE: Navigating to screen:", currentScreenUrl)
        var data = gameData()
        if (data) {
            console.log("FTUE: Passing game data to next screen:")
            console.log("  - appId:", data.appId)
            console.log("  - gameName:", data.gameName)
            console.log("  - gameIcon:", data.gameIcon)
            console.log("  - category:", data.category)
        } else {
            console.log("FTUE: No game data to pass (actionPayload not set or missing appId)")
        }
        var pageName = getPageNameFromScreenUrl(step.screenUrl)
        var stack = pagesLoader.pageStack || []
        var below = stack.length >= 2 ? stack[stack.length - 2] : null
        if (below && below.pageName === pageName
                && (!data || (below.data && below.data.appId === data.appId))) {
            console.log("FTUE: Using goBack() to return to", pageName)
            pagesLoader.goBack()
            return
        }
        navigateToScreen(step.screenUrl, data || {})
    }
    onCurrentIndexChanged: {
        if (currentIndex === 4) {
            autoNextRemaining = autoNextSeconds
            countdownTimer.start()
            stepFiveTimer.restart()
        } else {
            countdownTimer.stop()
            stepFiveTimer.stop()
        }
    }
}
