import QtQuick
import morvane

// The window's toast and snack bar: one notice at a time, optionally hiding itself.
Loader {
    id: toastLoader
    objectName: "toastLoader"
    property var notice: ({})
    property bool snackBar: false

    anchors.horizontalCenter: parent.horizontalCenter
    anchors.top: snackBar ? undefined : parent.top
    anchors.bottom: snackBar ? parent.bottom : undefined
    anchors.topMargin: 16
    anchors.bottomMargin: 24
    active: false

    function show(notice, autohideSeconds, isSnackBar) {
        toastLoader.notice = notice
        snackBar = isSnackBar
        main.isSnackBarComponentVisible = isSnackBar
        main.isToastAutoHideVisible = !isSnackBar && autohideSeconds > 0
        main.isToastVisible = !isSnackBar && autohideSeconds <= 0
        active = false
        active = true
        if (autohideSeconds > 0) {
            hideTimer.interval = autohideSeconds * 1000
            hideTimer.restart()
        } else {
            hideTimer.stop()
        }
    }

    function hide() {
        hideTimer.stop()
        active = false
        main.isToastVisible = false
        main.isToastAutoHideVisible = false
        main.isSnackBarComponentVisible = false
    }

    Timer { id: hideTimer; onTriggered: toastLoader.hide() }

    sourceComponent: ToastMessage {
        contentString: toastLoader.notice.contentString || ""
        severity: toastLoader.notice.severity || "info"
        buttonMessage: toastLoader.notice.buttonMessage || ""
        auxMessage: toastLoader.notice.auxMessage || ""
        customIcon: toastLoader.notice.customIcon || ""
        onButtonClick: toastLoader.notice.onButtonClick || null
        plainText: !!toastLoader.notice.plainText
        onCloseRequested: toastLoader.hide()
    }
}
