import QtQuick
import morvane

// Minimise and close of the frameless window: its only caption buttons.
Row {
    id: actionButtons
    spacing: 25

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
                main.showMinimized()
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
                main.close()
                AppController.track("topbar_close_client")
            }
        }
    }
}
