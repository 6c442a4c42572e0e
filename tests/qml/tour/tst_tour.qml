import QtQuick
import QtQuick.Controls
import QtTest
import morvane

// The tour engine over stand-in pages that emit the tour's events, and the real onboarding
// controller: where each event leads, what is stored, and how the dialog and spotlight sit.
TestMain {
    id: main
    width: 1280
    height: 800

    // The window's page loader, reduced to what the tour uses of it.
    Loader {
        id: pagesLoader
        width: main.width
        height: main.height
        property string currentPage: ""
        property var pageStack: []
        property var navigations: []
        property int goBacks: 0
        property QtObject settings: QtObject { property int spacing: 10 }

        function navigate(pageSource, pageName, data) {
            navigations.push({ pageSource: pageSource, pageName: pageName, data: data })
            pageStack = pageStack.concat([{ pageName: pageName, data: data }])
            show(pageName)
        }
        function goBack() {
            goBacks += 1
            pageStack = pageStack.slice(0, pageStack.length - 1)
            show(pageStack[pageStack.length - 1].pageName)
        }
        function show(pageName) {
            currentPage = pageName
            sourceComponent = pages[pageName] || null
        }
        readonly property var pages: ({ GamesLibrary: libraryPage, GamePage: gamePage,
                                        RegionSelection: regionPage, ConnectionPage: connectionPage })
    }

    Component {
        id: libraryPage
        Item {
            signal ftueEvent(var payload)
            Rectangle { objectName: "step1"; x: 300; y: 40; width: 600; height: 500 }
        }
    }
    Component {
        id: gamePage
        Item {
            signal ftueEvent(var payload)
            Rectangle { objectName: "step2"; x: 40; y: 100; width: 200; height: 40 }
            Rectangle { objectName: "step5"; x: 700; y: 300; width: 400; height: 60 }
            Rectangle { objectName: "step6"; x: 1000; y: 700; width: 160; height: 40 }
        }
    }
    Component {
        id: regionPage
        Item {
            signal ftueEvent(var payload)
            property alias automaticVisible: automatic.visible
            Rectangle { objectName: "step3"; x: 40; y: 80; width: 300; height: 400 }
            Rectangle { id: automatic; objectName: "step4"; x: 500; y: 80; width: 500; height: 300 }
            Rectangle { objectName: "step4"; x: 500; y: 400; width: 500; height: 300 }
        }
    }
    Component {
        id: connectionPage
        Item { signal ftueEvent(var payload) }
    }
    Component {
        id: tourComponent
        FTUE {}
    }

    readonly property var game: ({ appId: 730, gameName: "Nova Strike", gameIcon: "icon.png", category: ["Game"] })

    TestCase {
        id: tc
        name: "Tour"
        when: windowShown

        property var tour: null

        function init() {
            OnBoardingController.reset()
            main.isTutorialRunning = false
            main.resizeAspectRatio = 1
            Theme.scale = 1
            pagesLoader.pageStack = [{ pageName: "HomePage", data: null }]
            pagesLoader.navigations = []
            pagesLoader.goBacks = 0
            pagesLoader.show("HomePage")
            AppController.proxyRunning = false
            AppController.clear()
            tour = tourComponent.createObject(pagesLoader, { mainWindow: main })
            verify(tour)
        }
        function cleanup() {
            if (tour && main.isTutorialRunning)
                tour.finishTutorial()
            tour = null
            wait(0)
        }

        function emit(event) { pagesLoader.item.ftueEvent(event) }
        function located(name) {
            return tour && tour.currentObject && tour.currentObject.objectName === name
        }
        function frameOn(name) {
            verify(tryPass(function () { return located(name) }), "no frame on " + name)
            waitForRendering(pagesLoader)
        }
                function tryPass(f) {
            for (var i = 0; i < 60; ++i) {
                if (f())
                    return true
                wait(50)
            }
            return false
        }
        function record() { return JSON.parse(TourProbe.storedOnboarding() || "{}") }
        function toStep(index) {
            var events = [{ type: "gameSelected", game: main.game }, { type: "routeSelectionClicked" },
                          { type: "routeTypeSelected", routeType: "manual" }, { type: "routeSelected", serverId: 3 }]
            for (var i = 0; i < index; ++i) {
                if (i === 4) {
                    tour.advanceToStep(5)
                    continue
                }
                var wanted = tour.items[i].object
                frameOn(wanted)
                emit(events[i])
            }
            compare(tour.currentIndex, index)
        }

        function test_start_opens_the_library_and_stores_progress() {
            frameOn("step1")
            verify(main.isTutorialRunning)
            compare(OnBoardingController.isOnboardingInProgress, true)
            compare(OnBoardingController.step, 0)
            compare(record().onboardingInProgress, true)
            compare(pagesLoader.navigations[0].pageSource, "views/GamesLibrary/GamesLibrary.qml")
            compare(pagesLoader.navigations[0].pageName, "GamesLibrary")
            compare(AppController.callsTo("startProxy").length, 1)
            compare(tour.currentStepText(), "Choose the game or app to optimize")
            verify(tour.messageDialog.opened)
        }

        // Each step's event, where it leads, what it hands the next page and what is stored.
        function test_engine_table_data() {
            return [
                { tag: "game selected", from: 0, event: { type: "gameSelected", game: main.game }, to: 1,
                  page: "GamePage", appId: 730 },
                { tag: "route selection", from: 1, event: { type: "routeSelectionClicked" }, to: 2,
                  page: "RegionSelection", appId: 730 },
                { tag: "route type stays on the page", from: 2, event: { type: "routeTypeSelected" }, to: 3,
                  page: "RegionSelection", appId: undefined },
                { tag: "route selected goes back", from: 3, event: { type: "routeSelected" }, to: 4,
                  page: "GamePage", back: true },
                { tag: "wrong event keeps the step", from: 1, event: { type: "routeSelected" }, to: 1,
                  page: "GamePage" },
            ]
        }
        function test_engine_table(data) {
            toStep(data.from)
            frameOn(tour.items[data.from].object)
            var navigations = pagesLoader.navigations.length
            emit(data.event)
            compare(tour.currentIndex, data.to)
            compare(OnBoardingController.step, data.to)
            compare(pagesLoader.currentPage, data.page)
            compare(record().step, data.to)
            if (data.back) {
                compare(pagesLoader.goBacks, 1)
            } else if (data.appId !== undefined && data.to !== data.from) {
                compare(pagesLoader.navigations.length, navigations + 1)
                compare(pagesLoader.navigations[navigations].data.appId, data.appId)
                compare(pagesLoader.navigations[navigations].data.gameName, "Nova Strike")
            } else {
                compare(pagesLoader.navigations.length, navigations)
            }
            frameOn(tour.items[data.to].object)
        }

        function test_title_names_the_game() {
            frameOn("step1")
            tour.currentIndex = 1
            compare(tour.currentStepText(), "Select a region or server for the app")
            tour.currentIndex = 0
            emit({ type: "gameSelected", game: main.game })
            compare(tour.currentStepText(), "Select a region or server for Nova Strike")
        }

        function test_retries_wait_longer_each_time() {
            frameOn("step1")
            tour.currentIndex = 5
            tour.currentRetryAttempt = 0
            tour.locateCurrentStep()
            compare(tour.retryTimer.interval, 200)
            verify(tour.retryTimer.running)
            tryCompare(tour, "currentRetryAttempt", 1, 1000)
            compare(tour.retryTimer.interval, 400)
            tryCompare(tour, "currentRetryAttempt", 3, 2000)
            compare(tour.retryTimer.interval, 800)
            tour.suspendForNetworkMap()
            verify(!tour.retryTimer.running)
        }

        // Mend: entering the "Advanced options" step arms the auto-advance for the whole countdown.
        function test_countdown_and_auto_advance() {
            toStep(4)
            compare(tour.autoNextRemaining, 20)
            verify(tour.countdownTimer.running)
            verify(tour.stepFiveTimer.running)
            compare(tour.stepFiveTimer.interval, 20000)
            main.networkMapRunStarted()
            verify(tour.isPausedByNetworkMap)
            verify(!tour.stepFiveTimer.running)
            verify(!tour.countdownTimer.running)
            tour.autoNextRemaining = 17
            main.networkMapRunCompleted(false)
            compare(tour.stepFiveTimer.interval, 17000)
            verify(tour.stepFiveTimer.running)
            verify(tour.countdownTimer.running)
            tour.autoNextRemaining = 1
            tour.countdownTimer.triggered()
            compare(tour.autoNextRemaining, 1)
            tour.stepFiveTimer.triggered()
            compare(tour.currentIndex, 5)
            compare(tour.stepFiveTimer.interval, 20000)
        }

        function test_resume_only_jumps_forward_data() {
            return [
                { tag: "later step on the loaded page", at: 1, page: "RegionSelection", to: 2 },
                { tag: "page of earlier steps only", at: 3, page: "GamesLibrary", to: 3 },
            ]
        }
        function test_resume_only_jumps_forward(data) {
            toStep(data.at)
            tour.suspendForNetworkMap()
            verify(tour.isPausedByNetworkMap)
            emit({ type: "routeSelectionClicked" })   // dropped while suspended
            compare(tour.currentIndex, data.at)
            pagesLoader.show(data.page)
            tour.resumeFromNetworkMap()
            tryCompare(tour, "currentIndex", data.to, 1000)
            wait(50)
            compare(tour.currentIndex, data.to)
            compare(OnBoardingController.step, data.to)
            compare(pagesLoader.currentPage, data.page)
        }

        function test_scroll_rule_data() {
            return [
                { tag: "library", page: "GamesLibrary", paused: false, allowed: true },
                { tag: "region selection", page: "RegionSelection", paused: false, allowed: true },
                { tag: "game page", page: "GamePage", paused: false, allowed: false },
                { tag: "game page suspended", page: "GamePage", paused: true, allowed: true },
            ]
        }
        function test_scroll_rule(data) {
            frameOn("step1")
            pagesLoader.show(data.page)
            if (data.paused)
                tour.suspendForNetworkMap()
            compare(tour.shouldAllowTutorialScroll, data.allowed)
        }

        function test_restart_forgets_the_game() {
            toStep(4)
            tour.restartTutorial()
            compare(tour.currentIndex, 0)
            compare(OnBoardingController.step, 0)
            verify(!tour.countdownTimer.running)
            compare(pagesLoader.currentPage, "GamesLibrary")
            tour.currentIndex = 1
            compare(tour.currentStepText(), "Select a region or server for the app")
        }

        function test_finish_and_skip_data() {
            return [
                { tag: "finish", run: function (t) { t.advanceToStep(-1) }, completed: true, finalized: true,
                  page: "GamesLibrary" },
                { tag: "dialog closed", run: function (t) { t.messageDialog.close() }, completed: true,
                  finalized: true, page: "GamesLibrary" },
                { tag: "skip", run: function (t) { t.skipTutorial() }, completed: false, finalized: false,
                  page: "ConnectionPage" },
            ]
        }
        function test_finish_and_skip(data) {
            frameOn("step1")
            main.shouldShowFtueCompletionModal = true
            main.resetRouteSettings = true
            var instance = tour
            data.run(instance)
            wait(0)
            verify(!main.isTutorialRunning)
            compare(OnBoardingController.isOnboardingCompleted, data.completed)
            compare(OnBoardingController.isOnboardingInProgress, false)
            compare(OnBoardingController.isGuidedTourFinalized, data.finalized)
            var stored = record()
            compare(stored.onboardingCompleted, data.completed, TourProbe.storedOnboarding())
            compare(stored.onboardingInProgress, false)
            compare(!!stored.guidedTourFinalized, data.finalized)
            compare(pagesLoader.currentPage, data.page)
            compare(main.shouldShowFtueCompletionModal, data.tag !== "skip")
            compare(main.resetRouteSettings, data.tag === "skip" ? false : true)
            tryVerify(function () { return tc.tourGone(instance) }, 1000)
            main.shouldShowFtueCompletionModal = false
            main.resetRouteSettings = false
            tour = null
        }
        function tourGone(instance) {
            try { return instance.objectName === undefined || instance.parent === null } catch (e) { return true }
        }

        function test_next_control_moves_on_at_once() {
            toStep(4)
            var next = findChild(tour.messageDialog.contentItem, "ftueNextLabel")
            verify(next.visible)
            compare(next.text, "Next (20)")
            mouseClick(next)
            compare(tour.currentIndex, 5)
            verify(!tour.stepFiveTimer.running)
            verify(!tour.countdownTimer.running)
            verify(!next.visible)
        }

        function test_close_glyph_asks_before_leaving_data() {
            return [
                { tag: "continue", answer: "leftButtonClicked", running: true },
                { tag: "exit", answer: "rightButtonClicked", running: false },
            ]
        }
        function test_close_glyph_asks_before_leaving(data) {
            frameOn("step1")
            mouseClick(findChild(tour.messageDialog.contentItem, "ftueCloseButton"))
            var confirm = tour.exitTutorialConfirmationModal
            tryVerify(function () { return confirm.opened })
            verify(tour.messageDialog.opened)
            verify(main.overlay)
            confirm[data.answer]()
            tryVerify(function () { return !confirm.visible })
            compare(main.isTutorialRunning, data.running)
            if (!data.running) {
                compare(pagesLoader.currentPage, "ConnectionPage")
                tour = null
            }
            main.overlay = false
        }

        // Each step at both scales into artefacts/tour-*.png, for a person to look at; drawn
        // only on a real screen (the pictures run of this folder), where the spotlight renders.
        function test_step_pictures_data() {
            return [{ tag: "full", scale: 1 }, { tag: "reduced", scale: 0.75 }]
        }
        function test_step_pictures(data) {
            if (Qt.platform.pluginName === "offscreen")
                skip("the step pictures are drawn on a real screen (qml_tour_shots_test)")
            main.resizeAspectRatio = data.scale
            for (var i = 0; i < 6; ++i) {
                if (i > 0)
                    toStep(i)
                frameOn(tour.items[i].object)
                wait(450)
                grabImage(main).save("artefacts/tour-step" + (i + 1) + "-" + data.tag + ".png")
                var d = tour.messageDialog
                verify(d.x >= 0 && d.x + d.width <= tour.width + 1, "step " + i + " dialog inside")
                verify(d.y >= 0 && d.y + d.height <= tour.height + 1, "step " + i + " dialog inside")
                if (i < 5) {
                    tour.finishTutorial()
                    wait(0)
                    init()
                    main.resizeAspectRatio = data.scale
                }
            }
        }

        // Mend: the search passes over hidden elements, so the visible selector is framed.
        function test_hidden_selector_is_passed_over() {
            toStep(3)
            frameOn("step4")
            compare(tour.currentObject.y, 80)
            pagesLoader.item.automaticVisible = false
            tour.currentObject = null
            tour.locateCurrentStep()
            frameOn("step4")
            compare(tour.currentObject.y, 400)
            verify(tour.currentObject.visible)
        }

        // Frame = element + 10, never past the page's top-left corner.
        function test_frame_geometry() {
            frameOn("step1")
            tryCompare(tour.markRectangle, "x", 295)
            compare(tour.markRectangle.y, 35)
            compare(tour.markRectangle.width, 610)
            compare(tour.markRectangle.height, 510)
            var corner = Qt.createQmlObject("import QtQuick; Rectangle { objectName: 'step1'; width: 50; height: 20 }",
                                            pagesLoader.item)
            tour.currentObject = corner
            tryCompare(tour.markRectangle, "x", 0)
            compare(tour.markRectangle.y, 0)
            compare(tour.markRectangle.width, 60)
            compare(tour.markRectangle.height, 30)
            // The frame follows the element as its page's layout or the window's scale moves it.
            corner.x = 100
            corner.width = 80
            tryCompare(tour.markRectangle, "x", 95)
            compare(tour.markRectangle.width, 90)
            // Also when only what holds it moves.
            var holder = Qt.createQmlObject("import QtQuick; Item { x: 40; y: 50 }", pagesLoader.item)
            corner.parent = holder
            holder.x = 140
            tryCompare(tour.markRectangle, "x", 235)
            compare(tour.markRectangle.y, 45)
            corner.destroy()
            holder.destroy()
        }

        function test_dialog_width_data() {
            return [
                { tag: "base 220", index: 0, scale: 1, width: 268 },
                { tag: "base 280", index: 2, scale: 1, width: 328 },
                { tag: "base 355", index: 4, scale: 1, width: 403 },
                { tag: "first step reduced", index: 0, scale: 0.75, width: 220 },
                { tag: "base 500", index: 0, scale: 1, base: 500, width: 460 },
                { tag: "base 100", index: 0, scale: 1, base: 100, width: 220 },
            ]
        }
        function test_dialog_width(data) {
            frameOn("step1")
            Theme.scale = data.scale
            var items = tour.items
            if (data.base !== undefined) {
                var copy = JSON.parse(JSON.stringify(items))
                copy[data.index].styles.width = data.base
                copy[data.index].content = []
                tour.items = copy
            }
            tour.currentIndex = data.index
            compare(tour.computeStepDialogWidth(), data.width)
        }

        // The dialog stays inside the tour's area, and where the step's side has no room for it,
        // it goes to the first side that has, clear of the frame it points from.
        function test_dialog_place_data() {
            return [
                { tag: "left", side: "left", frame: [600, 200, 100, 50], x: 600 - 10, y: 200, fromRight: true },
                { tag: "right", side: "right", frame: [100, 200, 100, 50], x: 210, y: 200 },
                { tag: "top", side: "top", frame: [300, 500, 100, 50], x: 300, y: 500 - 18, fromBottom: true },
                { tag: "bottom", side: "bottom", frame: [300, 100, 100, 50], x: 300, y: 168 },
                { tag: "left past the edge", side: "left", frame: [20, 200, 100, 50], x: 130, y: 200 },
                { tag: "right past the edge", side: "right", frame: [1200, 200, 60, 50], x: 1200 - 10, y: 200,
                  fromRight: true },
                { tag: "top past the edge", side: "top", frame: [300, 10, 100, 50], x: 300, y: 78 },
                { tag: "bottom past the edge", side: "bottom", frame: [300, 780, 100, 20], x: 300, y: 780 - 18,
                  fromBottom: true },
                { tag: "left and right past the edges", side: "left", frame: [100, 200, 1100, 50], x: 100, y: 268 },
                { tag: "step 5 reduced", side: "left", frame: [800, 300, 100, 50], x: 800 - 10, y: 276,
                  fromRight: true, index: 4, scale: 0.75 },
            ]
        }
        function test_dialog_place(data) {
            frameOn("step1")
            var copy = JSON.parse(JSON.stringify(tour.items))
            var index = data.index !== undefined ? data.index : 1
            copy[index].position = data.side
            copy[index].object = "nothing"
            tour.items = copy
            tour.currentIndex = index
            Theme.scale = data.scale !== undefined ? data.scale : 1
            tour.retryTimer.stop()
            // The frame is placed by hand below: no element moves it back.
            tour.currentObject = null
            var f = tour.markRectangle
            f.x = data.frame[0]; f.y = data.frame[1]; f.width = data.frame[2]; f.height = data.frame[3]
            var d = tour.messageDialog
            wait(400)
            var x = data.x === "max" ? tour.width - d.width : data.fromRight ? data.x - d.width : data.x
            var y = data.y === "max" ? tour.height - d.height : data.fromBottom ? data.y - d.height : data.y
            fuzzyCompare(d.x, x, 1)
            fuzzyCompare(d.y, y, 1)
            verify(d.x >= 0 && d.x + d.width <= tour.width + 1)
            verify(d.y >= 0 && d.y + d.height <= tour.height + 1)
            var apart = d.x + d.width <= f.x + 1 || d.x >= f.x + f.width - 1
                        || d.y + d.height <= f.y + 1 || d.y >= f.y + f.height - 1
            verify(apart, "the dialog lies over its frame")
        }

        function test_spotlight_data() {
            return [
                { tag: "no target", target: null, top: [1280, 0], bottom: [1280, 0], left: [0, 0], right: [0, 0] },
                { tag: "zero size at origin", target: [0, 0, 0, 0], top: [1280, 0], bottom: [1280, 800],
                  left: [0, 0], right: [1280, 0] },
                { tag: "hole", target: [100, 50, 200, 100], top: [1280, 50], bottom: [1280, 650], left: [100, 100],
                  right: [980, 100] },
                { tag: "past the right edge", target: [1200, 50, 200, 100], top: [1280, 50], bottom: [1280, 650],
                  left: [1200, 100], right: [-120, 100] },
            ]
        }
        function test_spotlight(data) {
            var holder = Qt.createQmlObject("import QtQuick; Item { width: 1280; height: 800 }", main)
            var target = data.target ? Qt.createQmlObject("import QtQuick; Item {}", holder) : null
            if (target) {
                target.x = data.target[0]; target.y = data.target[1]
                target.width = data.target[2]; target.height = data.target[3]
            }
            var effect = spotlight.createObject(holder, { targetItem: target })
            var shades = { top: "topBlur", bottom: "bottomBlur", left: "leftBlur", right: "rightBlur" }
            for (var side in shades) {
                var shade = findChild(effect, shades[side])
                compare(shade.width, data[side][0], side + " width")
                compare(shade.height, data[side][1], side + " height")
            }
            holder.destroy()
        }
    }

    Component {
        id: spotlight
        FTUEEffect {}
    }
}
