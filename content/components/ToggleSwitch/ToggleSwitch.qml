import QtQuick
import QtQuick.Window
import QtQuick.Controls.Basic
import morvane

// The on/off switch. Plain: it flips itself and reports the click. Over a controller
// with asyncSetProperty it shows the controller's property and writes it on a worker
// thread, optionally after a confirmation.
Switch {
    id: control

    property string message: ""
    property var controller
    property bool isChecked: true
    property string propertyAsyncHandler: ""
    readonly property bool isAsync: !!(control.controller?.asyncSetProperty)
    property bool disableAutoToggle: false
    property string confirmationMessage: ""
    property string confirmationSubMessage: ""
    property string confirmationHeaderText: ""
    property string confirmationRightButtonText: ""
    // Whether "Cancel" rather than the confirming button holds the keyboard focus when asked.
    property bool confirmationCancelFocused: false

    readonly property bool loading: asyncHandlerToggle.loadIndicator.visible

    signal change(string action, bool value)
    // The confirmation opened or closed: the view that places a switch with a confirmation
    // passes this on to the window's dimming.
    signal confirmationOpenedChanged(bool opened)

    function test() { toggled() }

    checked: control.isChecked
    text: qsTr("Keep me logged in.")
    font.weight: 600
    font.pixelSize: Math.max(Theme.px(14), 12)

    onToggled: {
        if (disableAutoToggle)
            checked = control.isChecked
        if (!isAsync)
            change(null, false)
    }
    onIsCheckedChanged: if (disableAutoToggle) checked = control.isChecked

    AsyncChangeHandler {
        id: asyncHandlerToggle
        anchors.fill: parent
        visible: control.isAsync
        controller: control.controller
        propertyVar: control.propertyAsyncHandler
        modalRef: control.confirmationMessage !== "" ? dialogConfirmation : null
        onClicked: if (control.confirmationMessage === "") control.change(null, false)
    }

    ModalComponent {
        id: dialogConfirmation
        objectName: "toggleConfirmation"
        headerText: control.confirmationHeaderText
        width: 500
        bodyText: control.confirmationMessage
        subBodyText: control.confirmationSubMessage
        buttonLeftText: qsTr("Cancel")
        buttonRightText: control.confirmationRightButtonText
        isLeftButtonFocused: control.confirmationCancelFocused
        focus: true
        closePolicy: Popup.NoAutoClose
        onLeftButtonClicked: close()
        onRightButtonClicked: {
            asyncHandlerToggle.handleDialogConfirmation()
            control.change(null, false)
            close()
        }
        onOpenedChanged: control.confirmationOpenedChanged(opened)
    }

    indicator: Rectangle {
        objectName: "switchTrack"
        implicitWidth: 36
        implicitHeight: 20
        width: 36
        height: control.loading ? 0 : 20
        x: 0
        y: control.height / 2 - height / 2
        radius: 13
        border.width: 1
        color: !control.enabled ? Theme.textDim : control.checked ? Theme.green : Theme.surfaceHighlight
        border.color: control.checked ? Theme.green : Theme.line

        Rectangle {
            objectName: "switchKnob"
            width: 16
            height: control.loading ? 0 : 16
            radius: height
            anchors.verticalCenter: parent.verticalCenter
            x: control.checked ? parent.width - width - 2 : 2
            color: !control.enabled ? Theme.textSecondary : control.pressed ? Theme.textPressed : Theme.white
            Behavior on x { NumberAnimation { duration: 50 } }
        }

        HoverHandler { cursorShape: Qt.PointingHandCursor }
    }

    contentItem: Text {
        objectName: "switchLabel"
        text: control.message
        font: control.font
        color: Theme.white
        verticalAlignment: Text.AlignVCenter
        leftPadding: control.indicator.width + control.spacing
    }
}
