import QtQuick
import BlurInterface
import morvane

// The full-window cover native code raises through BlurInterface while an update downloads
// or the proxy starts, stops or the program closes. A dialog always wins over it.
Item {
    id: updateCover
    // The window, as the shell gives every part of it: the only read of the document that loads
    // it, which the linter cannot see from here.
    readonly property var shell: main // qmllint disable unqualified
    anchors.fill: parent
    z: LayersManager.coverZ

    property alias blurComponent: blurComponent

    function dialogShown() {
        return updateCover.shell.modalDialog.active || updateCover.shell.modalDialogForAsiaAutomaticFSDialog.active
    }

    Connections {
        target: BlurInterface
        function onDisplayBlur(initialStatusText, initialStatusProgress) {
            if (updateCover.dialogShown()) {
                updateCover.shell.setOverlay(true)
                return
            }
            blurComponent.statusText = initialStatusText
            blurComponent.statusProgress = initialStatusProgress
            blurComponent.isCompleted = false
            blurComponent.active = true
        }
        function onHideBlur() {
            if (!updateCover.dialogShown())
                blurComponent.active = false
        }
        function onUpdateProgress(newStatusProgress, isFinished) {
            if (isFinished) {
                blurComponent.isCompleted = true
                if (!updateCover.dialogShown())
                    updateCover.shell.setOverlay(false)
            }
            blurComponent.statusProgress = newStatusProgress
        }
    }

    Loader {
        id: blurComponent
        objectName: "blurComponent"
        property string statusText
        property string statusProgress
        property bool isCompleted: false
        active: false
        sourceComponent: BlurComponent {
            statusText: blurComponent.statusText
            statusProgress: blurComponent.statusProgress
            isCompleted: blurComponent.isCompleted
            z: LayersManager.coverZ
            onOpenedChanged: updateCover.shell.setBlur(updateCover.dialogShown() ? true : opened)
            Component.onCompleted: open()
            Component.onDestruction: {
                close()
                if (!updateCover.dialogShown())
                    updateCover.shell.setBlur(false)
            }
        }
    }
}
