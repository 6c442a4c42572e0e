import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import morvane

// Laid over a control whose value lives in a slow controller: the control shows the
// controller's property, a click writes the opposite on a worker thread, and a spinner
// shows when the write has not shown its effect within 200 ms. The controller finds this
// area by its object name and hides the spinner when its writes end.
MouseArea {
    id: changeHandler
    objectName: "AsyncChangeHandler"

    property var controller
    property string propertyVar: ""
    property var modalRef
    property bool operationCompleted: false
    property alias loadIndicator: loadIndicator

    enabled: parent instanceof Switch

    function handleDialogConfirmation() {
        timerHandler.start()
        controller.asyncSetProperty(propertyVar, !parent.checked, parent)
    }

    onClicked: {
        loadIndicator.visible = false
        operationCompleted = false
        if (modalRef)
            modalRef.open()
        else
            handleDialogConfirmation()
    }

    Component.onCompleted: {
        // Without a controller the parent keeps its own binding (a plain switch follows
        // its page), rather than losing it to a binding that cannot be read.
        if (!parent || !controller || propertyVar === "")
            return
        var handler = this
        var target = parent
        if (target instanceof Switch) {
            target.checked = Qt.binding(function () {
                var value = handler.controller ? handler.controller[handler.propertyVar] : undefined
                if (value === undefined)
                    return null
                handler.operationCompleted = true
                return target.enabled ? value : false
            })
        } else if (target instanceof ComboBox) {
            target.currentTextChanged.connect(function () {
                handler.controller.asyncSetProperty(handler.propertyVar, target.currentText, target)
            })
            target.currentIndex = Qt.binding(function () {
                return target.model.indexOf(handler.controller[handler.propertyVar])
            })
        }
    }

    Timer {
        id: timerHandler
        interval: 200
        repeat: false
        onTriggered: if (!changeHandler.operationCompleted) loadIndicator.visible = true
    }

    LoadComponent {
        id: loadIndicator
        objectName: "asyncLoadIndicator"
        visible: false
        imageWidth: 30
        imageHeight: 30
        anchors.centerIn: parent
    }

    HoverHandler { cursorShape: Qt.PointingHandCursor }
}
