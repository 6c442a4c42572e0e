import QtQuick
import QtTest
import BlurInterface
import morvane

// The main window as a whole: dialogs, notices, tray and keys, with the real message hub.
Item {
    id: root
    width: 10
    height: 10

    QtObject {
        id: hud
        property bool visible: false
        function show() { visible = true }
        function hide() { visible = false }
    }

    Component {
        id: mainComponent
        Main {}
    }

    TestCase {
        name: "MainWindow"
        when: windowShown
        property var win: null

        function init() {
            AppController.clear()
            AppController.shortcutsEnabled = true
            AppController.applicationWindowSize = 1
            AppController.applicationLanguage = "en_US"
            AppController.generalOnboardingState = 1
            LoginController.clear()
            LoginController.startMinimized = false
            LoginController.appAlreadyStarted = false
            LoginController.savedCredentials = false
            GeneralSettingsController.minimizeMorvane = false
            MultiInternetController.enableMultiInternet = false
            MultiInternetController.numActiveInterfaces = 0
            win = createTemporaryObject(mainComponent, root)
            verify(win)
            win.show()
            waitForRendering(win.contentItem)
        }

        function cleanup() {
            // Leave the process-wide hub idle for the next case.
            var dialog = win.modalDialog
            while (dialog.active) {
                dialog.item.close()
                tryCompare(dialog, "active", false)
            }
        }

        // The pages these cases open are not under test: one small page stands in for each.
        readonly property url standIn: Qt.resolvedUrl("StandInPage.qml")

        function findIn(objectName) { return findChild(win.contentItem, objectName) }

        function test_window_size_follows_the_stored_choice() {
            compare(win.width, 1080)
            compare(win.height, 607)
            AppController.applicationWindowSize = 0
            tryCompare(win, "width", 1440)
        }

        // A window made once the application has started (the start's signal long gone) acts
        // on the start at once: the form without saved credentials, else the automatic sign-in.
        function test_window_made_after_the_start_data() {
            return [
                { tag: "no saved credentials", saved: false, autoLogin: false, attempts: 0 },
                { tag: "saved credentials", saved: true, autoLogin: true, attempts: 1 }
            ]
        }
        function test_window_made_after_the_start(data) {
            compare(win.autoLoginEnabled, true)
            LoginController.appAlreadyStarted = true
            LoginController.savedCredentials = data.saved
            var late = createTemporaryObject(mainComponent, root)
            verify(late)
            compare(late.autoLoginEnabled, data.autoLogin)
            compare(LoginController.callsTo("startAutoLogin").length, data.attempts)
        }

        function test_starts_on_sign_in_page_without_signed_in_parts() {
            var pages = findIn("pagesLoader")
            compare(pages.pageStack[0].pageName, "Login")
            verify(!findIn("sidebar").visible)
            verify(!findIn("networkMapScreen").active)
        }

        function test_onboarding_replaces_the_page_area() {
            AppController.generalOnboardingState = 0
            verify(findIn("modalGeneralOnboarding").active)
            verify(!findIn("pagesLoader").active)
            AppController.generalOnboardingState = 1
            verify(findIn("pagesLoader").active)
        }

        function test_hub_dialogs_wait_their_turn() {
            var first = HubProbe.request("First", "one", "", "")
            var second = HubProbe.request("<b>Second</b>", "two", "Left", "Right")
            var dialog = win.modalDialog
            tryCompare(dialog, "active", true)
            compare(dialog.headerText, "First")
            compare(dialog.buttonRightText, "OK", "no button texts give a single OK")
            verify(win.overlay)
            dialog.item.close()
            tryCompare(dialog, "headerText", "<b>Second</b>")
            compare(HubProbe.dismissed(first), 1)
            compare(HubProbe.dismissed(second), 0)
            compare(dialog.item.textFormat, Text.PlainText, "hub texts are not markup")
            dialog.item.leftButtonClicked()
            tryCompare(dialog, "active", false)
            compare(HubProbe.left(second), 1)
            compare(HubProbe.dismissed(second), 1)
            compare(HubProbe.dismissed(first), 1)
            verify(!win.overlay)
        }

        // The window's dialogs take turns, each over its cover: the hub's error waits for the
        // welcome, keeps its cover when another dialog takes the dimming down, and the welcome
        // asked for meanwhile waits for it.
        function test_dialogs_take_turns_each_over_its_cover() {
            var tour = findIn("guidedTourModalLoader")
            var cover = findIn("overlayLoader")
            win.openGuidedTourModal()
            tryCompare(tour, "active", true)
            HubProbe.request("Proxy error", "No packet redirection methods available", "", "")
            verify(!win.modalDialog.active, "the hub's dialog waits for the welcome")
            tour.item.close()
            tryCompare(tour, "active", false)
            tryCompare(win.modalDialog, "active", true)
            verify(cover.active)
            win.setOverlay(false)
            verify(cover.active, "the hub's dialog keeps its cover")
            win.openGuidedTourModal()
            verify(!tour.active, "the welcome waits for the hub's dialog")
            win.modalDialog.item.close()
            tryCompare(win.modalDialog, "active", false)
            tryCompare(tour, "active", true)
            tour.item.close()
            tryCompare(tour, "active", false)
        }

        function test_dialog_waits_for_the_disconnection_warning() {
            var warning = findIn("modalDisconnectionWarningDialog")
            var rejected = 0
            warning.rejectCb = function () { rejected++ }
            warning.appName = "Game"
            warning.active = true
            HubProbe.request("Later", "", "", "")
            verify(!win.modalDialog.active)
            warning.item.leftButtonClicked()
            tryCompare(win.modalDialog, "active", true)
            compare(rejected, 1)
            compare(win.modalDialog.headerText, "Later")
        }

        function test_app_active_without_connections_is_false() {
            verify(!win.isAppActive("Game"))
        }

        function test_toast_kinds_data() {
            return [{ tag: "unknown severity is info", args: ["x", "bogus"], toast: true, auto: false, snack: false, colour: "#4083FF" },
                    { tag: "self-hiding", args: ["x", "warning", 3], toast: false, auto: true, snack: false, colour: "#EB8322" },
                    { tag: "snack bar", args: ["x", "success", 4, true], toast: false, auto: false, snack: true, colour: "#22EBA3" }]
        }
        function test_toast_kinds(data) {
            win.showToast.apply(win, data.args)
            compare(win.isToastVisible, data.toast)
            compare(win.isToastAutoHideVisible, data.auto)
            compare(win.isSnackBarComponentVisible, data.snack)
            var loader = findIn(data.snack ? "snackBarComponent" : data.auto ? "toastMessageAutoHide" : "toastMessage")
            tryVerify(function () { return loader.item !== null })
            verify(Qt.colorEqual(loader.item.iconColor, data.colour), loader.item.iconColor + " is not " + data.colour)
        }

        function test_snack_bar_keeps_toast_but_toast_removes_snack_bar() {
            win.showToast("persistent", "info")
            win.showToast("snack", "info", 5, true)
            verify(win.isToastVisible && win.isSnackBarComponentVisible)
            win.showToast("another", "error")
            verify(win.isToastVisible)
            verify(!win.isSnackBarComponentVisible)
        }

        function test_self_hiding_toast_hides_itself() {
            win.showToast("short", "info", 1)
            verify(win.isToastAutoHideVisible)
            tryCompare(win, "isToastAutoHideVisible", false, 3000)
        }

        function test_latest_callback_is_the_one_kept() {
            var calls = []
            win.showToast("first", "info", 0, false, "Go", "", "", function () { calls.push("first") })
            win.showToast("second", "info", 5, false, "Go", "", "", function () { calls.push("second") })
            var auto = findIn("toastMessageAutoHide")
            tryVerify(function () { return auto.item !== null })
            mouseClick(findChild(auto.item, "toastButtonArea"))
            compare(calls, ["second"])
        }

        function test_hub_toast_is_plain_text() {
            ErrorInterface.displayToast("<img src=x>Title", "<b>body</b>", "error")
            var toast = findIn("toastMessage")
            tryVerify(function () { return toast.item !== null })
            compare(toast.item.plainText, true)
            compare(findChild(toast.item, "toastText").textFormat, Text.PlainText)
        }

        // The service's alert, a lasting toast, takes room above the page: the page's title and its
        // header button stay in sight below it, at both scales and in windows taller than the usual,
        // and go back up once the toast is closed.
        function test_toast_leaves_the_page_heading_clear_data() {
            return [{ tag: "compact", size: 1, height: 0 },
                    { tag: "full", size: 0, height: 0 },
                    { tag: "compact-tall", size: 1, height: 1040 },
                    { tag: "full-tall", size: 0, height: 1400 }]
        }
        function test_toast_leaves_the_page_heading_clear(data) {
            AppController.applicationWindowSize = data.size
            tryCompare(win, "resizeAspectRatio", data.size === 0 ? 1 : 0.75)
            if (data.height > 0)
                win.height = data.height
            win.isLogged = true
            win.isNetworkmapFinished = true
            // The first sign-in's welcome lies over everything; the user closes it first.
            var tour = findIn("guidedTourModalLoader")
            if (tour.active) {
                tour.item.close()
                tryCompare(tour, "active", false)
            }
            var pages = findIn("pagesLoader")
            pages.navigate("views/Profile/Profile.qml", "Profile")
            var title = null, button = null
            tryVerify(function () {
                title = findChild(pages.item, "titleText")
                button = findChild(pages.item, "moreDetailsButton")
                return title !== null && button !== null && pages.x === 0
            })
            waitForRendering(win.contentItem)
            function topOf(item) { return item.mapToItem(win.contentItem, 0, 0).y }
            var titleBefore = topOf(title)

            ErrorInterface.displayToast("Local service", "You are connected to the local development service.", "info")
            var toast = findIn("toastMessage")
            tryVerify(function () { return toast.item !== null && toast.visible })
            tryVerify(function () { return topOf(title) > titleBefore }, 1000, "the page makes room")
            waitForRendering(win.contentItem)
            var toastBottom = topOf(toast) + toast.height
            verify(topOf(title) >= toastBottom && topOf(button) >= toastBottom,
                   "title at " + topOf(title) + ", button at " + topOf(button) + ", toast down to " + toastBottom)

            mouseClick(findChild(toast.item, "closeMark"))
            tryCompare(win, "isToastVisible", false)
            tryVerify(function () { return topOf(title) === titleBefore })
        }

        function test_internet_loss_and_return() {
            AppController.hasInternetConnectionChanged(false)
            verify(win.hasNoInternet)
            verify(win.isToastVisible)
            AppController.hasInternetConnectionChanged(true)
            verify(!win.isToastVisible, "the no-internet toast goes away")
            AppController.hasInternetConnectionChanged(false)
            win.showToast("other", "info")
            AppController.hasInternetConnectionChanged(true)
            verify(win.isToastVisible, "another toast stays")
        }

        // The first-run onboarding's language picker and buttons stay clear of toasts: the
        // no-internet notice waits for the onboarding's end, then shows, at both scales.
        function test_onboarding_keeps_toasts_away_data() {
            return [{ tag: "compact", size: 1 }, { tag: "full", size: 0 }]
        }
        function test_onboarding_keeps_toasts_away(data) {
            AppController.applicationWindowSize = data.size
            AppController.generalOnboardingState = 0
            var onboarding = findIn("modalGeneralOnboarding")
            tryVerify(function () { return onboarding.item !== null })
            var toast = findIn("toastMessage")
            var auto = findIn("toastMessageAutoHide")
            win.showToast("other", "info", 5)
            verify(auto.item !== null)
            compare(auto.visible, false)
            AppController.hasInternetConnectionChanged(false)
            verify(win.isToastVisible)
            compare(toast.visible, false)
            AppController.generalOnboardingState = 1
            win.isLogged = true
            win.isNetworkmapFinished = true
            var tour = findIn("guidedTourModalLoader")
            if (tour.active) {
                tour.item.close()
                tryCompare(tour, "active", false)
            }
            findIn("pagesLoader").navigate("views/Profile/Profile.qml", "Profile")
            tryVerify(function () { return toast.visible && toast.item !== null })
            compare(toast.notice.isNoInternetToast, true)
        }

        function test_restart_reminder_waits_for_internet_and_no_toast() {
            AppController.hasInternetConnectionChanged(false)
            win.needsRestartToast = true
            win.recomputeRestartToast()
            compare(findIn("toastMessage").notice.isNoInternetToast, true)
            AppController.hasInternetConnectionChanged(true)
            verify(win.isToastVisible)
            compare(findIn("toastMessage").notice.message, "Restart your computer to apply the changes.")
        }

        function test_multi_internet_drop_data() {
            return [{ tag: "two left", active: 2, shown: false }, { tag: "one left", active: 1, shown: true }]
        }
        function test_multi_internet_drop(data) {
            MultiInternetController.enableMultiInternet = true
            MultiInternetController.numActiveInterfaces = data.active
            MultiInternetController.interfaceDisconnected("<b>Wi-Fi</b>")
            compare(AppController.callsTo("showNotification").length, data.shown ? 1 : 0)
            compare(win.isSnackBarComponentVisible, data.shown)
            if (data.shown)
                verify(findIn("snackBarComponent").notice.auxMessage.indexOf("&lt;b&gt;Wi-Fi") >= 0)
        }

        function test_close_sends_to_the_tray_or_asks_the_program() {
            GeneralSettingsController.minimizeMorvane = true
            win.close()
            // No tray here to come back from: the window goes to the taskbar instead of out of reach.
            verify(!win.tray.available)
            verify(win.visible)
            compare(win.visibility, Window.Minimized)
            compare(LoginController.callsTo("onCloseRequested").length, 0)
            win.showNormal()
            GeneralSettingsController.minimizeMorvane = false
            win.close()
            verify(win.visible)
            compare(LoginController.callsTo("onCloseRequested").length, 1)
        }

        function test_tray_icon_is_up_with_a_picture() {
            verify(win.tray.visible)
            var picture = createTemporaryQmlObject("import QtQuick; Image {}", root)
            picture.source = win.tray.icon.source
            tryCompare(picture, "status", Image.Ready)
            verify(picture.implicitWidth > 0 && picture.implicitHeight > 0)
        }

        function test_tray_double_click_and_message() {
            win.hide()
            win.tray.activated(3)
            verify(!win.visible, "a single click does nothing")
            win.tray.activated(2)
            verify(win.visible)
            win.hide()
            win.tray.messageClicked()
            verify(win.visible)
        }

        function test_size_key() {
            keyClick(Qt.Key_R, Qt.ControlModifier)
            compare(AppController.applicationWindowSize, 0)
            tryCompare(win, "resizeAspectRatio", 1)
            keyClick(Qt.Key_R, Qt.ControlModifier)
            compare(AppController.applicationWindowSize, 1)
        }

        function test_keys_need_the_option() {
            AppController.shortcutsEnabled = false
            var other = createTemporaryObject(mainComponent, root)
            other.show()
            other.requestActivate()
            waitForRendering(other.contentItem)
            keyClick(Qt.Key_R, Qt.ControlModifier)
            compare(AppController.applicationWindowSize, 1)
        }

        function test_language_key_data() {
            return [{ tag: "next", from: "en_US", to: "pt_BR" }, { tag: "wraps", from: "vi_VN", to: "en_US" },
                    { tag: "outside the cycle", from: "ar_SA", to: "en_US" }]
        }
        function test_language_key(data) {
            AppController.applicationLanguage = data.from
            keyClick(Qt.Key_L, Qt.ControlModifier)
            compare(AppController.applicationLanguage, data.to)
            verify(win.isSnackBarComponentVisible || win.isToastAutoHideVisible)
        }

        function test_hud_key() {
            hud.visible = false
            keyClick(Qt.Key_O, Qt.ControlModifier)
            verify(hud.visible)
            keyClick(Qt.Key_O, Qt.ControlModifier)
            verify(!hud.visible)
        }

        function test_update_cover_gives_way_to_dialogs() {
            BlurInterface.displayBlur("Updating", "10%")
            var cover = win.contentItem ? findIn("blurComponent") : null
            tryVerify(function () { return cover.active })
            BlurInterface.hideBlur()
            verify(!cover.active)
            HubProbe.request("Dialog", "", "", "")
            tryCompare(win.modalDialog, "active", true)
            BlurInterface.displayBlur("Updating", "10%")
            verify(!cover.active, "a dialog wins over the cover")
            verify(win.overlay)
            BlurInterface.updateProgress("100%", true)
            verify(win.overlay, "the overlay stays while the dialog is open")
        }

        function test_csat_dropped_while_dialog_open() {
            HubProbe.request("Dialog", "", "", "")
            tryCompare(win.modalDialog, "active", true)
            ErrorInterface.displayCsat("c1", "Game", "icon")
            verify(!findIn("popOverCSAT").openCSAT)
        }

        function test_second_csat_changes_nothing() {
            win.openPopOverCSAT("c1", "First", "", false)
            win.openPopOverCSAT("c2", "Second", "", true)
            compare(findIn("popOverCSAT").appName, "First")
        }

        function test_profile_properties() {
            AppController.applicationWindowSize = -1
            win.sendMixpanelProfileProperties()
            var props = AppController.callsTo("profileSet")[0][1]
            compare(props["Client Resolution"], "Minimum")
            compare(props["Client Driver"], "Automatic")
        }

        function test_asia_question_waits_for_home() {
            var pages = findIn("pagesLoader")
            pages.navigate(standIn, "GamePage", { appId: 1 })
            ErrorInterface.displayAsiaAutomaticFSDialog()
            var asia = win.modalDialogForAsiaAutomaticFSDialog
            verify(!asia.active)
            verify(win.pendingAsiaAutomaticFSDialog)
            pages.navigate(standIn, "HomePage")
            tryCompare(asia, "active", true)
            verify(win.blur)
            asia.item.leftButtonClicked()
            tryCompare(asia, "active", false)
            compare(AppController.callsTo("migrateAppsFromAsiaToOceania").length, 1)
            verify(!win.blur)
        }

        function test_server_notices_one_after_another() {
            ErrorInterface.displayFsUnavailable(1, "First", "Game", "Paris", "FR")
            ErrorInterface.displayFsRemoved(2, "Second", "Game", "Tokyo", "JP")
            var notice = findIn("modalRegionRemovedDialog")
            verify(!notice.active, "queued only")
            findIn("pagesLoader").navigate(standIn, "Help")
            tryCompare(notice, "active", true)
            compare(notice.appName, "First")
            verify(win.isAnyServerUnavailable)
            compare(win.serversUnavailable.length, 1)
            notice.item.doItLater()
            tryCompare(notice, "active", false)
            verify(!win.isAnyServerUnavailable)
        }

        // Whether the module holds a page's document yet.
        function built(document) {
            return Qt.createComponent("qrc:/qt/qml/morvane/content/" + document).status === Component.Ready
        }

        function test_switch_to_ndis_data() {
            return [{ tag: "driver missing", installed: false, page: "GeneralSettings", method: "",
                      document: "views/GeneralSettings/GeneralSettings.qml" },
                    { tag: "driver there", installed: true, page: "Login", method: "winpkf" }]
        }
        function test_switch_to_ndis(data) {
            // A page still to come leaves the window on the page it shows, and says why.
            var page = data.page
            if (data.document && !built(data.document)) {
                ignoreWarning(new RegExp("\\[PagesLoader\\] Cannot open the page " + data.page + ": "))
                page = "Login"
            }
            GeneralSettingsController.ndisInstalled = data.installed
            GeneralSettingsController.packetRedirectionMethod = ""
            AppController.winDivertRunning = true
            win.isNetworkmapFinished = true
            var dialog = win.modalDialog
            tryCompare(dialog, "active", true)
            compare(dialog.buttonLeftText, "Switch to NDIS")
            dialog.item.leftButtonClicked()
            tryCompare(dialog, "active", false)
            var pages = findIn("pagesLoader")
            compare(pages.pageStack[pages.pageStack.length - 1].pageName, page)
            compare(GeneralSettingsController.packetRedirectionMethod, data.method)
            AppController.winDivertRunning = false
            var tour = findIn("guidedTourModalLoader")
            if (tour.active)
                tour.item.close()
        }

        function test_logout_returns_to_sign_in_and_closes_toasts() {
            var pages = findIn("pagesLoader")
            pages.navigate(standIn, "HomePage")
            win.showToast("x", "info")
            LoginController.loggedOut(false, false)
            compare(pages.pageStack.length, 1)
            compare(pages.pageStack[0].pageName, "Login")
            verify(!win.isToastVisible)
            verify(!win.isSidebarNavbarVisible)
        }

        function test_network_map_cover_after_sign_in() {
            win.isLogged = true
            var cover = findIn("networkMapScreen")
            verify(cover.active && !cover.visible)
            findIn("pagesLoader").navigate(standIn, "HomePage")
            NetworkMapController.networkMapStarted()
            tryCompare(cover, "visible", true)
            NetworkMapController.networkMapCompleted(true)
            verify(!cover.visible)
        }

        function test_password_expiry() {
            AppController.passwordExpired()
            var dialog = findIn("modalPasswordExpired")
            tryCompare(dialog, "active", true)
            tryVerify(function () { return win.blur && win.overlay })
            dialog.item.rightButtonClicked()
            tryCompare(dialog, "active", false)
            compare(AppController.callsTo("openUrl")[0][1], "https://portal.invalid/password/reset")
            compare(LoginController.callsTo("logout")[0][1], true)
            verify(!win.blur && !win.overlay)
        }

        function test_hub_snack_bar_hides_itself() {
            ErrorInterface.displaySnackbar("Saved", "<i>done</i>", "success")
            verify(win.isSnackBarComponentVisible)
            compare(findIn("snackBarComponent").notice.plainText, true)
            compare(findIn("snackBarComponent").notice.autohideTimeoutSec, 5)
        }

        function test_tour_instances() {
            var pages = findIn("pagesLoader")
            win.startTutorial()
            var first = pages.ftueInstance
            verify(first)
            win.startTutorial()
            verify(pages.ftueInstance !== first, "a second call makes another tour")
            first.destroy()
            pages.ftueInstance.destroy()
        }
    }
}
