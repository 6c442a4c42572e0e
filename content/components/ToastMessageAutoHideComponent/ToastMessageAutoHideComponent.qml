import QtQuick
import morvane

// The self-hiding toast: after its time it reports itself hidden and fades out.
ToastMessageComponent {
    id: toast
    property int autohideTimeoutSec: 0
    signal hidden()

    Timer {
        objectName: "autoHideTimer"
        running: toast.autohideTimeoutSec > 0
        interval: toast.autohideTimeoutSec * 1000
        onTriggered: {
            main.isToastAutoHideVisible = false
            fadeOut.start()
        }
    }
    NumberAnimation {
        id: fadeOut
        target: toast
        property: "opacity"
        to: 0
        duration: 1000
        onFinished: toast.hidden()
    }
}
