import QtQuick
import morvane

// The snack bar in its least form: a narrow notice in the bottom-right corner.
ToastMessageComponent {
    id: snackBar
    property string bgColor: "#101826"
    property int autohideTimeoutSec: 0

    width: 313
    color: bgColor
    borderColor: iconColor

    Timer {
        running: snackBar.autohideTimeoutSec > 0
        interval: snackBar.autohideTimeoutSec * 1000
        onTriggered: main.isSnackBarComponentVisible = false
    }
}
