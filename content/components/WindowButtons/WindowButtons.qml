import QtQuick
import morvane

// Minimise and close of the frameless window: its only caption buttons. The view that places
// them carries the request to the window.
Row {
    id: actionButtons
    spacing: 25

    signal minimizeClicked()
    signal closeClicked()

    Text {
        id: minimizeIcon
        objectName: "minimizeIcon"
        text: "\uf2d1"
        color: Theme.textPrimary
        font.family: Theme.iconFont
        font.pixelSize: Math.max(Theme.px(20), 16)
        MouseArea {
            objectName: "minimizeButton"
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: {
                actionButtons.minimizeClicked()
                AppController.track("topbar_minimize_client")
            }
        }
    }

    Text {
        id: closeIcon
        objectName: "closeIcon"
        text: "\uf00d"
        color: Theme.textPrimary
        font.family: Theme.iconFont
        font.pixelSize: Math.max(Theme.px(30), 24)
        MouseArea {
            objectName: "closeButton"
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: {
                actionButtons.closeClicked()
                AppController.track("topbar_close_client")
            }
        }
    }
}
