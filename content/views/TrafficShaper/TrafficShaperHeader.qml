import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import morvane

// The traffic shaper page's header bar: the help icon, "Turn off", the Smart Mode toggle with
// its help, and "Reset priorities". The page says what is shown and hears the actions.
RowLayout {
    id: headerBar

    // The shaper is on and its limits were set: the switches show.
    property bool switchesShown: false
    property bool smartMode: false
    property bool resetEnabled: false

    signal turnOffClicked()
    signal smartModeToggled(bool checked)
    signal resetClicked()

    height: 44
    spacing: 0

    MorvaneText {
        id: helpIconText
        objectName: "helpIconText"
        textStyle: Theme.textIcon
        text: "\uf059"
        color: Theme.line
        Layout.leftMargin: 10
        Layout.alignment: Qt.AlignVCenter
        HoverHandler {
            id: toolButtonServerButtonHandler
            cursorShape: Qt.PointingHandCursor
        }
        MorvaneToolTip {
            visible: toolButtonServerButtonHandler.hovered
            title: qsTr("Limits speed for connections outside Morvane")
        }
    }

    MorvaneButton {
        id: turnOffButton
        objectName: "turnOffButton"
        visible: headerBar.switchesShown
        kind: MorvaneButton.Flat
        padding: 12
        implicitHeight: turnOffRow.implicitHeight + 2 * padding
        implicitWidth: turnOffRow.implicitWidth + 2 * padding
        Layout.leftMargin: 24
        background: Rectangle {
            radius: height / 2
            border.width: 2
            border.color: Theme.powerEdge
            gradient: PowerGradient {
                pressedIn: true
                hovered: turnOffButton.hovered
            }
        }
        contentItem: RowLayout {
            id: turnOffRow
            spacing: 12
            MorvaneText {
                textStyle: Theme.textCaptionStrong
                text: qsTr("Turn off")
                color: Theme.textPrimary
            }
            MorvaneText {
                textStyle: Theme.textIconSmall
                font.pixelSize: Theme.fontSizeBodyPlus
                text: "\uf011"
                color: Theme.textPrimary
            }
        }
        onClicked: headerBar.turnOffClicked()
    }

    Item { Layout.fillWidth: true }

    RowLayout {
        visible: headerBar.switchesShown
        spacing: 8
        Layout.fillHeight: true
        Layout.rightMargin: 16
        ToggleSwitch {
            id: smartModeToggle
            objectName: "smartModeToggle"
            message: qsTr("Smart Mode")
            text: qsTr("Smart Mode")
            isChecked: headerBar.smartMode
            disableAutoToggle: true
            Layout.alignment: Qt.AlignVCenter
            onToggled: headerBar.smartModeToggled(!headerBar.smartMode)
        }
        MorvaneText {
            objectName: "smartModeHelp"
            textStyle: Theme.textIconSmall
            text: "\uf059"
            color: handleSmartToggle.hovered ? Theme.textDim : Theme.line
            Layout.alignment: Qt.AlignVCenter
            HoverHandler {
                id: handleSmartToggle
                cursorShape: Qt.PointingHandCursor
            }
            MorvaneToolTip {
                visible: handleSmartToggle.hovered
                title: qsTr("Dynamically limits traffic based on your bandwidth usage, activating only when the proxy is slow.")
            }
        }
    }

    MorvaneButton {
        id: buttonResetToDefault
        objectName: "buttonResetToDefault"
        visible: headerBar.switchesShown
        enabled: headerBar.resetEnabled
        kind: MorvaneButton.Outline
        implicitHeight: 44
        implicitWidth: resetToDefaultText.implicitWidth + 20
        Layout.rightMargin: 11
        Layout.alignment: Qt.AlignRight
        contentItem: MorvaneText {
            id: resetToDefaultText
            textStyle: Theme.textBodyMedium
            text: qsTr("Reset priorities")
            color: buttonResetToDefault.enabled ? Theme.textPrimary : Theme.line
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            padding: 6
        }
        onClicked: headerBar.resetClicked()
    }
}
