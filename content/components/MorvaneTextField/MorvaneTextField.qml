import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import morvane

// A form's single-line input: the caption floats to the top edge on focus or content,
// and validation runs once the user has stopped typing for debounceMs.
TextField {
    id: root

    required property string labelText
    property string errorMessage: ""
    property var validatorRegex: null
    property int debounceMs: 400
    property bool required: false
    property bool valid: false
    property bool error: false
    property color bgDefault: Theme.surfaceRaised
    property color bgDisabled: Theme.line
    property color bgHover: Theme.surfaceHighlight

    readonly property bool floating: activeFocus || text !== ""

    signal validationChanged(bool valid)

    function validateNow() {
        var trimmed = text.trim()
        if (validatorRegex) {
            validatorRegex.lastIndex = 0
            valid = validatorRegex.test(trimmed)
            error = !valid
        } else {
            valid = !required || trimmed.length > 0
            error = required && !valid
        }
        validationChanged(valid)
    }

    Layout.preferredHeight: 48
    Layout.fillWidth: true
    implicitWidth: 0
    topPadding: floating ? 16 : 0
    verticalAlignment: TextInput.AlignVCenter
    color: enabled ? Theme.textPrimary : Theme.fieldTextDisabled
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontSizeBody

    onTextChanged: validateTimer.restart()

    Timer {
        id: validateTimer
        interval: root.debounceMs
        repeat: false
        onTriggered: root.validateNow()
    }

    background: Rectangle {
        objectName: "textFieldBackground"
        radius: Theme.radiusMedium
        color: !root.enabled ? root.bgDisabled
             : root.activeFocus ? root.bgDefault
             : hoverHandler.hovered ? root.bgHover : root.bgDefault
        border.color: root.error ? Theme.orange : root.activeFocus ? Theme.textDim : "transparent"
        border.width: root.activeFocus || root.error ? 1 : 0

        Text {
            objectName: "textFieldCaption"
            text: root.labelText
            anchors.left: parent.left
            anchors.leftMargin: 12
            anchors.top: parent.top
            anchors.topMargin: root.floating ? 6 : 16
            font.family: Theme.fontFamily
            font.pixelSize: root.floating ? 10 : 14
            color: !root.enabled ? Theme.surface
                 : root.activeFocus ? Theme.fieldBorderFocus
                 : root.text !== "" ? Theme.textDim : Theme.fieldTextDisabled
            Behavior on anchors.topMargin { NumberAnimation { duration: 120 } }
            Behavior on font.pixelSize { NumberAnimation { duration: 120 } }
            Behavior on color { ColorAnimation { duration: 120 } }
        }

        HoverHandler {
            id: hoverHandler
            cursorShape: Qt.IBeamCursor
        }
    }

    MorvaneText {
        objectName: "textFieldError"
        textStyle: Theme.textCaption
        visible: root.error
        text: root.errorMessage
        color: Theme.orange
        leftPadding: 4
        anchors.top: parent.bottom
        anchors.topMargin: 4
        width: root.width
        wrapMode: Text.Wrap
    }
}
