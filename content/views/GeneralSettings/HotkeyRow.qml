import QtQuick
import QtQuick.Controls.Basic
import morvane

// The shortcut that restarts the foreground application's connections: a switch that asks
// before turning it on, and a field that records the combination from the released key.
Item {
    id: hotkeyRow
    objectName: "hotkeyRow"

    // The window's notices and dimming.
    required property var shell

    // The combination's name: modifiers in a fixed order, then F1 to F35 or the key's character.
    function hotkeyName(value) {
        var name = ""
        if (value & Qt.ShiftModifier)
            name += "SHIFT+"
        if (value & Qt.ControlModifier)
            name += "CTRL+"
        if (value & Qt.AltModifier)
            name += "ALT+"
        if (value & Qt.MetaModifier)
            name += "WIN+"
        var key = value & 0x01FFFFFF
        if (key >= Qt.Key_F1 && key <= Qt.Key_F35)
            return name + "F" + (key - Qt.Key_F1 + 1)
        return name + String.fromCharCode(value & 0xFF)
    }
    // The combination a released key gives, or -1 for a key the shortcut does not take:
    // a modifier alone, or a special key other than the function keys.
    function captured(key, modifiers) {
        if (key === Qt.Key_Shift || key === Qt.Key_Control || key === Qt.Key_Alt || key === Qt.Key_AltGr
                || key === Qt.Key_Meta)
            return -1
        if (key > 255 && (key < Qt.Key_F1 || key > Qt.Key_F35))
            return -1
        return key | modifiers
    }

    // The confirmation comes before any write: the switch's handler opens it, and only
    // "Yes, apply" writes, so the key is never held while the question is open.
    ToggleSwitch {
        id: hotkeyToggleSwitch
        objectName: "hotkeyToggleSwitch"
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        width: 52
        controller: GeneralSettingsController
        propertyAsyncHandler: "hotkeyToStop"
        isChecked: GeneralSettingsController.hotkeyToStop
        enabled: true
        confirmationHeaderText: qsTr("Apply shortcut to restart all connections")
        confirmationMessage: checked ? "" : qsTr("Are you sure you want to create a shortcut to quickly restart all Morvane connections?")
        confirmationRightButtonText: qsTr("Yes, apply")
        confirmationCancelFocused: true
        onConfirmationOpenedChanged: opened => { if (!hotkeyRow.shell.blur) hotkeyRow.shell.setOverlay(opened) }
        // Off needs no question; on arrives here only after "Yes, apply", the switch still off.
        onChange: {
            if (checked)
                return
            AppController.track("settings_shortcut_restart_connections")
            hotkeyRow.shell.showToast(qsTr("Shortcut applied!"), "success", 5, true, "",
                                      qsTr("A shortcut has been created to restart all Morvane connections."))
        }
    }
    MorvaneText {
        id: hotkeyLabel
        anchors.left: hotkeyToggleSwitch.right
        anchors.leftMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(implicitWidth, parent.width - 52 - hotkeyInfoIcon.width - 121 - 32)
        text: qsTr("Shortcut to restart all connections")
        textStyle: Theme.textBodyBold
        color: Theme.textPrimary
        wrapMode: Text.WordWrap
        // Every line beside the switch, as the settings lines' titles: a wrapped right-to-left
        // title left to align by itself puts its lines against its box's far side.
        horizontalAlignment: Text.AlignLeft
    }
    InfoIcon {
        id: hotkeyInfoIcon
        anchors.left: hotkeyLabel.left
        anchors.leftMargin: hotkeyLabel.contentWidth + 8
        anchors.verticalCenter: parent.verticalCenter
        tip: qsTr("When you press the shortcut, the connection\nwill quickly restart.")
    }
    TextField {
        id: hotkeyTextField
        objectName: "hotkeyTextField"
        property string hotKey: GeneralSettingsController ? hotkeyRow.hotkeyName(GeneralSettingsController.hotkeyToStopAllConnections) : ""
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: 121
        height: 44
        leftPadding: 10
        enabled: hotkeyToggleSwitch.isChecked
        text: hotKey
        placeholderText: qsTr("Select a key")
        placeholderTextColor: Theme.textDim
        verticalAlignment: TextInput.AlignVCenter
        font.family: Theme.textBody.family
        font.pixelSize: Theme.textBody.pixelSize
        font.styleName: "Regular"
        color: enabled ? Theme.textPrimary : Theme.line
        hoverEnabled: enabled
        background: Rectangle {
            radius: Theme.radiusMedium
            implicitWidth: 100
            implicitHeight: 24
            color: Theme.surfaceRaised
            border.color: Theme.surfaceRaised
        }
        Keys.onReleased: event => {
            var combination = hotkeyRow.captured(event.key, event.modifiers)
            if (combination < 0)
                return
            text = hotkeyRow.hotkeyName(combination)
            GeneralSettingsController.hotkeyToStopAllConnections = combination
        }
    }
}
