import QtQuick
import morvane

// The game page's place for the proxy-disabled dialog: opened on demand, keeping the
// window's dimming in step with it, gone when closed.
Item {
    property alias placer: placer

    Loader {
        id: placer
        active: false
        sourceComponent: ModalProxyDisabled {
            openFtueCompletionModalAfterSuccess: main.pendingFtueCompletionModalAfterApplySuccess
            Component.onCompleted: open()
            onOpenedChanged: main.overlay = opened
            onClosed: placer.active = false
        }
    }
}
