import QtQuick
import BlurInterface
import morvane

// The full-window cover native code raises through BlurInterface while an update downloads
// or the proxy starts, stops or the program closes. A dialog always wins over it.
Item {
    id: updateCover
    anchors.fill: parent
    z: LayersManager.coverZ

    property alias blurComponent: blurComponent

    function dialogShown() {
        return main.modalDialog.active || main.modalDialogForAsiaAutomaticFSDialog.active
    }

    Connections {
        target: BlurInterface
        function onDisplayBlur(initialStatusText, initialStatusProgress) {
            if (updateCover.dialogShown()) {
                main.setOverlay(true)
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
                    main.setOverlay(false)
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
            onOpenedChanged: main.setBlur(updateCover.dialogShown() ? true : opened)
            Component.onCompleted: open()
            Component.onDestruction: {
                close()
                if (!updateCover.dialogShown())
                    main.setBlur(false)
            }
        }
    }
}
