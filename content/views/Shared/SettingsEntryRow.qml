import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import morvane

// One setting of a settings card: its switch or check box, its label, the extra control its
// key asks for, a notice when it is unavailable or needs a restart, and a secondary text.
ColumnLayout {
    id: columnRepeaterChildren

    required property var modelData
    required property int index
    property var card
    property int count: 0
    readonly property bool permitted: modelData.checkPermission !== false
    readonly property bool dimmed: card.currentPage === Pages.multiInternet && !checkBoxComponent.enabled

    // The hot key as the field shows it: modifiers in a fixed order, then the key.
    function hotkeyText(value) {
        value = Number(value)
        // No key chosen yet: nothing to show rather than a control character.
        if (!value)
            return ""
        var text = ""
        if (value & Qt.ShiftModifier)
            text += "SHIFT+"
        if (value & Qt.ControlModifier)
            text += "CTRL+"
        if (value & Qt.AltModifier)
            text += "ALT+"
        if (value & Qt.MetaModifier)
            text += "WIN+"
        var key = value & 0x1FFFFFF
        if (key >= Qt.Key_F1 && key <= Qt.Key_F35)
            return text + "F" + (key - Qt.Key_F1 + 1)
        return text + String.fromCharCode(value & 0xFF)
    }

    function isIgnoredKey(key) {
        if ([Qt.Key_Shift, Qt.Key_Control, Qt.Key_Alt, Qt.Key_AltGr, Qt.Key_Meta].indexOf(key) >= 0)
            return true
        return key > 255 && (key < Qt.Key_F1 || key > Qt.Key_F35)
    }

    Layout.fillWidth: true
    Layout.preferredHeight: 84
    spacing: 0

    RowLayout {
        id: rowRepeaterChildren
        Layout.fillWidth: true
        Layout.leftMargin: Theme.px(30)
        Layout.rightMargin: Theme.px(40)

        ToggleSwitch {
            id: toggleSwitchSetting
            objectName: "toggleSwitchSetting_" + columnRepeaterChildren.modelData.key
            visible: card.isToggleVisible && !!columnRepeaterChildren.modelData.isToggle
            controller: card.controller
            propertyAsyncHandler: columnRepeaterChildren.modelData.key
            message: ""
            text: ""
            enabled: columnRepeaterChildren.permitted
            isChecked: columnRepeaterChildren.permitted && !!card.controller
                       && !!card.controller[columnRepeaterChildren.modelData.key]
            onChange: {
                var event = columnRepeaterChildren.modelData.mixpanelEvent
                if (event)
                    AppController.track(event, { "enabled": !isChecked })
            }
        }

        CheckBoxComponent {
            id: checkBoxComponent
            objectName: "checkBoxComponent_" + columnRepeaterChildren.modelData.key
            visible: card.isCheckBoxVisible
            autoToggle: false
            checked: !!columnRepeaterChildren.modelData.enable
            enabled: card.isMultiInternetToggleEnabled
            onClickedImpl: (value) => {
                checked = value
                card.multiInternetInterfaceToggled(columnRepeaterChildren.modelData.key, value)
            }
        }

        Text {
            objectName: "entryLabel"
            Layout.fillWidth: true
            Layout.topMargin: Theme.px(10)
            text: columnRepeaterChildren.modelData.text || ""
            font.family: Theme.fontFamily
            font.styleName: "Bold"
            font.pixelSize: Math.max(Theme.px(16), 14)
            color: Theme.white
            wrapMode: Text.WordWrap
            opacity: columnRepeaterChildren.dimmed ? 0.4 : 1
        }

        ComboBoxComponent {
            id: packetsComboBox
            objectName: "packetsComboBox"
            visible: columnRepeaterChildren.modelData.key === "packetRedirectionMethod"
            Layout.minimumWidth: 150
            Layout.preferredWidth: 10 * displayText.length
            Layout.rightMargin: 0.01 * card.width
            model: [
                { id: "auto", label: qsTr("Automatic (Recommended)") },
                { id: "winpkf", label: qsTr("Legacy - NDIS") },
                { id: "nfsdk", label: qsTr("Beta - WFP") }
            ]
            textRole: "label"
            valueRole: "id"
            checkedColor: Theme.surfaceRaised
            topText: ""
            controller: card.hostView ? card.hostView.controller : null
            selectedId: card.hostView && card.hostView.controller && card.hostView.controller.packetRedirectionMethod
                        ? card.hostView.controller.packetRedirectionMethod : "auto"
            onActivated: {
                var picked = selectedId
                if (card.hostView && card.hostView.controller)
                    card.hostView.controller.packetRedirectionMethod = picked
                // The native side restarts the proxy on the new method; the cover only marks the step.
                card.reloadProxy.open()
                card.reloadProxy.close()
                AppController.track("settings_routes_pktsredir", { "method": picked })
            }
        }

        TextField {
            id: hotkeyTextField
            objectName: "hotkeyTextField"
            property string hotKey: card.hostView && card.hostView.controller
                                    ? columnRepeaterChildren.hotkeyText(card.hostView.controller.hotkeyToStopAllConnections) : ""
            visible: columnRepeaterChildren.modelData.key === "hotkeyToStop"
            Layout.alignment: Qt.AlignVCenter
            Layout.rightMargin: Theme.px(10)
            Layout.preferredWidth: Theme.px(200)
            Layout.preferredHeight: Theme.px(40)
            text: hotKey
            placeholderText: qsTr("Select a key")
            placeholderTextColor: Theme.textDim
            font.family: Theme.fontFamily
            font.styleName: "Regular"
            font.pixelSize: Theme.fontSizeBody
            color: Theme.white
            hoverEnabled: true
            readOnly: true
            background: Rectangle {
                id: textFieldSearchNavbarRectangle
                radius: Theme.radiusMedium
                implicitWidth: Theme.px(100)
                implicitHeight: Theme.px(24)
                color: Theme.surfaceRaised
                border.color: Theme.surfaceRaised
            }
            Keys.onReleased: (event) => {
                if (columnRepeaterChildren.isIgnoredKey(event.key))
                    return
                var value = event.key | event.modifiers
                text = columnRepeaterChildren.hotkeyText(value)
                if (card.hostView && card.hostView.controller)
                    card.hostView.controller.hotkeyToStopAllConnections = value
            }
        }

        Text {
            id: exclamationMarkButton
            objectName: "exclamationMarkButton"
            Layout.preferredWidth: 14
            Layout.preferredHeight: 14
            visible: !columnRepeaterChildren.permitted || !!columnRepeaterChildren.modelData.restartComputer
            text: "\uf06a"
            font.family: Theme.iconFont
            font.pixelSize: Theme.px(14)
            color: columnRepeaterChildren.permitted ? Theme.textDim : Theme.red
        }

        MorvaneText {
            id: exclamationText
            objectName: "exclamationText"
            Layout.alignment: Qt.AlignRight
            Layout.rightMargin: Theme.px(20)
            visible: exclamationMarkButton.visible
            text: columnRepeaterChildren.permitted ? qsTr("You will have to restart your computer")
                                                   : qsTr("Functionality unavailable")
            textStyle: Theme.textCaption
            font.styleName: "Bold"
            color: Theme.textDim
            wrapMode: Text.WordWrap
        }
    }

    Text {
        objectName: "auxText"
        Layout.fillWidth: true
        Layout.leftMargin: card.currentPage === Pages.multiInternet ? Theme.px(54)
                           : toggleSwitchSetting.width + rowRepeaterChildren.spacing + Theme.px(30)
        Layout.bottomMargin: (columnRepeaterChildren.modelData.auxText || "") === "" ? 0 : 25
        Layout.rightMargin: Theme.px(40)
        text: columnRepeaterChildren.modelData.auxText || ""
        font.family: Theme.fontFamily
        font.styleName: "Bold"
        font.pixelSize: Math.max(Theme.px(16), 14)
        color: Theme.textDim
        wrapMode: Text.WordWrap
        opacity: columnRepeaterChildren.dimmed ? 0.4 : 1
    }

    MenuSeparatorCustom {
        objectName: "entrySeparator"
        Layout.fillWidth: true
        Layout.leftMargin: Theme.px(30)
        Layout.rightMargin: Theme.px(30)
        visible: columnRepeaterChildren.index + 1 < columnRepeaterChildren.count && card.sectionPage !== "profile"
    }
}
