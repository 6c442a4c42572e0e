import QtQuick
import morvane

// The window's short messages: the persistent toast, the self-hiding toast and the snack
// bar, and the events of the program that become such messages.
Item {
    id: notices
    // The window, as the shell gives every part of it: the only read of the document that loads
    // it, which the linter cannot see from here.
    readonly property var shell: main // qmllint disable unqualified
    anchors.fill: parent

    property alias toastMessage: toastMessage
    property alias toastMessageAutoHide: toastMessageAutoHide
    property alias snackBarComponent: snackBarComponent
    property string helpUrl: "/knowledge-base/3"
    // While the guided tour runs, the notices' actions wait.
    property bool tutorialRunning: false
    // The first-run onboarding takes the sign-in view's place, where no toast shows either: its
    // language picker and buttons stay clear, and a lasting toast waits for the onboarding's end.
    readonly property bool onboardingShown: AppController.generalOnboardingState === 0

    // What the notices end, for the window to clear the flags it keeps for them.
    signal autoHideToastExpired()
    signal snackBarDismissed()
    signal pendingRequestCancelled()

    readonly property var styles: ({
        "success": { main: Theme.green, background: Theme.successBackground, icon: "\uf00c" },
        "warning": { main: Theme.orange, background: Theme.warningBackground, icon: "\uf06a" },
        "error": { main: Theme.orange, background: Theme.errorBackground, icon: "\uf057" },
        "info": { main: Theme.blue, background: Theme.infoBackground, icon: "\uf05a" }
    })

    function styleOf(severity) { return styles.hasOwnProperty(severity) ? styles[severity] : styles["info"] }

    function showToast(contentString, severity, autohideTimeoutSec, isSnackBar, buttonMessage, auxMessage,
                       customIcon, onButtonClick, isNoInternetToast, isSequentialToast, isMultiInternetContext,
                       plainText) {
        autohideTimeoutSec = autohideTimeoutSec || 0
        buttonMessage = buttonMessage || ""
        auxMessage = auxMessage || ""
        customIcon = customIcon || ""
        onButtonClick = onButtonClick || null
        var style = styleOf(severity)
        var icon = customIcon !== "" ? customIcon : style.icon
        var notice = { message: contentString, buttonMessage: buttonMessage, iconSource: icon,
                       iconColor: style.main, borderColor: style.main, color: style.background,
                       severity: severity, auxMessage: auxMessage, plainText: !!plainText }
        if (isSnackBar)
            isSequentialToast = true
        if (!isSequentialToast)
            closeToasts()
        if (isSnackBar) {
            notice.bgColor = style.background
            notice.autohideTimeoutSec = autohideTimeoutSec
            notice.isMultiInternetContext = !!isMultiInternetContext
            snackBarComponent.notice = notice
            notices.shell.isSnackBarComponentVisible = true
        } else if (autohideTimeoutSec > 0) {
            notice.autohideTimeoutSec = autohideTimeoutSec
            toastMessageAutoHide.notice = notice
            toastMessageAutoHide.opacity = 1
            toastMessage.buttonClicked = onButtonClick
            notices.shell.isToastAutoHideVisible = true
            toastMessageAutoHide.active = false
            toastMessageAutoHide.active = true
        } else {
            notice.isNoInternetToast = !!isNoInternetToast
            toastMessage.notice = notice
            toastMessage.auxMessage = auxMessage
            toastMessageAutoHide.auxMessage = auxMessage
            toastMessage.buttonClicked = onButtonClick
            notices.shell.isToastVisible = true
            toastMessage.active = false
            toastMessage.active = true
        }
    }

    function closeToasts() {
        notices.shell.isToastAutoHideVisible = false
        toastMessageAutoHide.active = false
        notices.shell.isToastVisible = false
        toastMessage.active = false
        notices.shell.isSnackBarComponentVisible = false
    }

    function closePersistentToast() {
        var wasNoInternet = !!toastMessage.notice.isNoInternetToast
        notices.shell.isToastVisible = false
        toastMessage.active = false
        if (!wasNoInternet)
            notices.shell.needsRestartToast = false
    }

    function recomputeRestartToast() {
        if (notices.shell.needsRestartToast && notices.shell.hasInternet && !notices.shell.isToastVisible && !notices.shell.isToastAutoHideVisible)
            notices.shell.shouldShowRestartToast = true
    }

    function internetChanged(connected) {
        notices.shell.hasNoInternet = !connected
        notices.shell.hasInternet = connected
        if (connected) {
            if (notices.shell.isToastVisible && toastMessage.notice.isNoInternetToast) {
                notices.shell.isToastVisible = false
                toastMessage.active = false
            }
            recomputeRestartToast()
            return
        }
        showToast(qsTr("No internet connection detected."), "warning", 0, false, qsTr("Help center"),
                  qsTr("Check your connection or contact your internet provider. If your internet is working, please reach out to our support team."),
                  "", function () { pagesLoader.open(Pages.help) }, true)
    }

    function handleMultiInternetDisconnectedInterface(disconnectedInterface) {
        if (notices.shell.miActiveCount !== 1 || !MultiInternetController.enableMultiInternet)
            return
        var title = qsTr("Multi Internet needs attention — inactive status.")
        AppController.showNotification(title, qsTr("The %1 interface disconnected; only %2 active interface remains. <br><br>Open Multi Internet to check.")
                                       .arg(disconnectedInterface).arg(notices.shell.miActiveCount))
        showToast(title, "warning", 0, true, "",
                  qsTr("The %1 interface disconnected; only %2 active interface remains. ")
                  .arg(Scripts.escapeHtml(disconnectedInterface)).arg(notices.shell.miActiveCount)
                  + qsTr("<a href=\"mi\">Open Multi Internet</a> to check."), "", null, false, true, true)
    }

    function openRateLimitUrl() {
        Scripts.openWebUrl(notices.shell.websiteUrl + helpUrl)
    }

    function gameRequestCompleted(status) {
        if (status === 0)
            showToast(qsTr("Game requested!"), "success", 4, true, "", qsTr("We'll take a look at your request soon."))
        else if (status === 1)
            showToast(qsTr("Request limit reached"), "error", 4, true, "", qsTr("You've hit the limit. Try again in 24 hours."))
        else
            showToast(qsTr("Something went wrong!"), "error", 4, true, "",
                      qsTr("Unable to send the request. Please try again or contact support."))
    }

    Connections {
        target: notices.shell
        function onShouldShowRestartToastChanged() {
            if (!notices.shell.shouldShowRestartToast)
                return
            notices.showToast(qsTr("Restart your computer to apply the changes."), "info", 0, false, qsTr("Restart"),
                              qsTr("Some system tweaks require a restart to take effect."), "\uf06a", function () {
                                  notices.shell.needsRestartToast = false
                                  notices.shell.shouldShowRestartToast = false
                                  FpsBoostController.restartComputer()
                              }, false, true)
            notices.shell.shouldShowRestartToast = false
        }
    }

    // Hub texts come from outside the window: shown as plain text.
    Connections {
        target: ErrorInterface
        function onDisplayToast(titleString, contentString, severity) {
            notices.showToast(titleString, severity, 0, false, "", contentString, "", null, false, false, false, true)
        }
        function onDisplaySnackbar(title, message, severity) {
            notices.showToast(title, severity, 5, true, "", message, "", null, false, false, false, true)
        }
        function onDisplayNotification(titleString, contentString, severity) { tray.showMessage(titleString, contentString) }
    }
    Connections {
        target: AppController
        function onHasInternetConnectionChanged(connected) { notices.internetChanged(connected) }
    }
    Connections {
        target: MultiInternetController
        function onInterfaceDisconnected(name) { notices.handleMultiInternetDisconnectedInterface(name) }
    }
    Connections {
        target: NetworkMapController
        function onRateLimitError() {
            notices.showToast(qsTr("Could not discover network by using all available methods"), "error", 0, false,
                              qsTr("Get in touch"), qsTr("Morvane may work improperly. Please contact the support."),
                              "\uf06a", notices.openRateLimitUrl)
        }
    }
    Connections {
        target: GameRequestController
        function onRequestCompleted(status, errorString) { notices.gameRequestCompleted(status) }
    }

    component NoticeLoader: Loader {
        property var notice: ({})
        active: false
    }

    NoticeLoader {
        id: toastMessage
        objectName: "toastMessage"
        property string auxMessage
        property var buttonClicked: null
        x: sidebar.width + 36
        y: notices.shell.height * 0.1
        width: notices.width - x - 36
        visible: notices.shell.isToastVisible && !notices.shell.blur && pagesLoader.currentPage !== Pages.login
                 && pagesLoader.currentPage !== Pages.loadingScreen && !notices.onboardingShown
        sourceComponent: ToastMessageComponent {
            message: toastMessage.notice.message || ""
            buttonMessage: toastMessage.notice.buttonMessage || ""
            iconSource: toastMessage.notice.iconSource || ""
            color: toastMessage.notice.color || Theme.infoBackground
            borderColor: toastMessage.notice.borderColor || Theme.blue
            iconColor: toastMessage.notice.iconColor || Theme.blue
            severity: toastMessage.notice.severity || "info"
            auxMessage: toastMessageAutoHide.auxMessage !== "" ? toastMessageAutoHide.auxMessage : toastMessage.auxMessage
            isNoInternetToast: !!toastMessage.notice.isNoInternetToast
            plainText: !!toastMessage.notice.plainText
            tutorialRunning: notices.tutorialRunning
            onButtonAction: if (typeof toastMessage.buttonClicked === "function") toastMessage.buttonClicked()
            onButtonClose: notices.closePersistentToast()
        }
    }

    NoticeLoader {
        id: toastMessageAutoHide
        objectName: "toastMessageAutoHide"
        property string auxMessage
        x: sidebar.width + 36
        y: notices.shell.height * 0.1
        width: notices.width - x - 36
        height: Theme.px(84)
        visible: opacity > 0 && !notices.onboardingShown
        sourceComponent: ToastMessageAutoHideComponent {
            message: toastMessageAutoHide.notice.message || ""
            buttonMessage: toastMessageAutoHide.notice.buttonMessage || ""
            iconSource: toastMessageAutoHide.notice.iconSource || ""
            color: toastMessageAutoHide.notice.color || Theme.infoBackground
            borderColor: toastMessageAutoHide.notice.borderColor || Theme.blue
            iconColor: toastMessageAutoHide.notice.iconColor || Theme.blue
            severity: toastMessageAutoHide.notice.severity || "info"
            auxMessage: toastMessageAutoHide.notice.auxMessage || ""
            autohideTimeoutSec: toastMessageAutoHide.notice.autohideTimeoutSec || 0
            plainText: !!toastMessageAutoHide.notice.plainText
            tutorialRunning: notices.tutorialRunning
            onExpired: notices.autoHideToastExpired()
            onButtonAction: if (typeof toastMessage.buttonClicked === "function") toastMessage.buttonClicked()
            onButtonClose: {
                notices.shell.isToastAutoHideVisible = false
                toastMessageAutoHide.active = false
            }
        }
    }

    NoticeLoader {
        id: snackBarComponent
        objectName: "snackBarComponent"
        property real slide: notices.shell.isSnackBarComponentVisible ? 0 : 100
        Behavior on slide { NumberAnimation { id: slideAnimation; duration: 300; easing.type: Easing.OutCubic } }
        active: notices.shell.isSnackBarComponentVisible || slideAnimation.running
        anchors.right: parent.right
        anchors.rightMargin: 24
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 24 - slide
        sourceComponent: SnackBarComponent {
            message: snackBarComponent.notice.message || ""
            iconSource: snackBarComponent.notice.iconSource || ""
            iconColor: snackBarComponent.notice.iconColor || Theme.blue
            bgColor: snackBarComponent.notice.bgColor || Theme.infoBackground
            severity: snackBarComponent.notice.severity || "info"
            buttonMessage: snackBarComponent.notice.buttonMessage || ""
            auxMessage: snackBarComponent.notice.auxMessage || ""
            autohideTimeoutSec: snackBarComponent.notice.autohideTimeoutSec || 0
            isMultiInternetContext: !!snackBarComponent.notice.isMultiInternetContext
            plainText: !!snackBarComponent.notice.plainText
            tutorialRunning: notices.tutorialRunning
            onButtonClose: notices.shell.isSnackBarComponentVisible = false
            onDismissed: notices.snackBarDismissed()
            onPendingRequestCancelled: notices.pendingRequestCancelled()
        }
    }
}
