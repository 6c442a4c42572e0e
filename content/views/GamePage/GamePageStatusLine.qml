import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import morvane

// The game page's "Server" line: the in-game overlay switch, the session timer and the
// power button that turns the game's optimisation off.
RowLayout {
    id: firstLineHeader
    // The window, as the shell gives every part of it: the only read of the document that loads
    // it, which the linter cannot see from here.
    readonly property var shell: main // qmllint disable unqualified
    objectName: "firstLineHeader"

    property alias overlayToggleSwitch: overlayToggleSwitch

    Layout.fillWidth: true
    Layout.preferredHeight: 44
    spacing: 8

    function overlayFlipped() {
        AppController.track("TL_overlay_click", { enabled: overlayToggleSwitch.checked })
        if (!overlayToggleSwitch.checked) {
            GamePageController.overlayEnabled = false
        } else if (SysMonController.enabled) {
            GamePageController.overlayEnabled = true
        } else {
            overlayToggleSwitch.checked = false
            modalOverlayConfirm.active = true
        }
    }

    function powerClicked() {
        if (!backgroundDisableRectangle.enabled || firstLineHeader.shell.isTutorialRunning)
            return
        const disableRoutes = function () {
            GamePageController.toggleApp(false)
            gamePageItem.showDisableButton = false
            firstLineHeader.shell.showToast(qsTr("Routes disabled successfully."), "success", 5, true)
        }
        if (firstLineHeader.shell.isAppActive(gamePageItem.gameName)) {
            const loader = firstLineHeader.shell.modalDisconnectionWarningDialog
            loader.active = true
            loader.appName = gamePageItem.gameName
            loader.acceptCb = disableRoutes
        } else {
            disableRoutes()
        }
    }

    Label {
        text: qsTr("Server")
        color: Theme.textPrimary
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontSizeSubtitle
        font.bold: true
        Layout.alignment: Qt.AlignVCenter
    }

    MorvaneText {
        id: helpIconText
        text: "\uf059"
        textStyle: Theme.textIcon
        color: helpIconTextHoverHandler.hovered ? Theme.textPrimary : Theme.line
        Layout.alignment: Qt.AlignVCenter
        HoverHandler {
            id: helpIconTextHoverHandler
            cursorShape: Qt.PointingHandCursor
        }
        MorvaneToolTip {
            title: qsTr("Choose the continent or region closest to the game server for best performance.")
            visible: helpIconTextHoverHandler.hovered
        }
    }

    Item { Layout.fillWidth: true }

    ToggleSwitch {
        id: overlayToggleSwitch
        objectName: "overlayToggleSwitch"
        visible: GamePageController.supportsOverlay
        isChecked: GamePageController.overlayEnabled && SysMonController.available
        Layout.preferredWidth: Theme.px(40)
        Layout.preferredHeight: Theme.px(20)
        Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
        onChange: firstLineHeader.overlayFlipped()
        Component.onCompleted: Qt.callLater(function () {
            overlayToggleSwitch.checked = GamePageController.overlayEnabled
        })
    }

    MorvaneText {
        textStyle: Theme.textDetail
        text: "Overlay"
        visible: GamePageController.supportsOverlay
        font.weight: Font.Bold
        color: Theme.textBright
        Layout.leftMargin: 8
        Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
    }

    Rectangle {
        visible: GamePageController.supportsOverlay
        Layout.preferredHeight: Theme.px(24)
        Layout.preferredWidth: betaLabel.width + Theme.px(20)
        Layout.leftMargin: 4
        radius: height / 2
        color: Qt.rgba(34 / 255, 108 / 255, 235 / 255, 0.1)
        MorvaneText {
            id: betaLabel
            textStyle: Theme.textDetail
            anchors.centerIn: parent
            text: "Beta"
            color: Theme.blue
            font.weight: Font.Bold
        }
    }

    Text {
        id: overlayInfo
        visible: GamePageController.supportsOverlay
        text: "\uf059"
        font.family: Theme.iconFont
        font.bold: true
        font.pixelSize: Math.max(Theme.px(18), 16)
        color: overlayInfoHoverHandler.hovered ? Theme.textPrimary : Theme.line
        Layout.leftMargin: 4
        Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
        HoverHandler {
            id: overlayInfoHoverHandler
            cursorShape: Qt.PointingHandCursor
        }
        MorvaneToolTip {
            title: qsTr("Show connection and hardware performance data")
            description: qsTr("Activate the Game overlay to display real-time ping and hardware performance stats directly on your screen while gaming. Keep track of your connection speed and system usage without leaving the game.")
            visible: overlayInfoHoverHandler.hovered
        }
    }

    // Square right corners: a second rectangle covers the rounded ones.
    Rectangle {
        id: timerButton
        objectName: "timerButton"
        visible: GamePageController.appSessionTime !== "" || GamePageController.serverUnavailable
        Layout.preferredWidth: 95
        Layout.preferredHeight: 44
        Layout.leftMargin: 24
        Layout.rightMargin: -7
        Layout.alignment: Qt.AlignRight | Qt.AlignTop
        color: Theme.surfaceRaised
        radius: Theme.radiusSmall
        Rectangle {
            width: parent.radius
            height: parent.height
            anchors.right: parent.right
            color: parent.color
        }
        HoverHandler { cursorShape: Qt.ArrowCursor }

        Text {
            id: indicatorDot
            objectName: "indicatorDot"
            x: 16
            anchors.verticalCenter: parent.verticalCenter
            text: "\uf111"
            font.family: Theme.iconFont
            font.pixelSize: Theme.fontSizeTiny
            color: GamePageController.serverUnavailable ? Theme.orange : Theme.green
        }
        MorvaneText {
            id: textTimer
            objectName: "textTimer"
            textStyle: Theme.textBodyMedium
            anchors.left: indicatorDot.right
            anchors.leftMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            text: firstLineHeader.shell.isTutorialRunning
                  ? Qt.formatTime(new Date(gamePageItem.fakeSessionTime * 1000), "mm:ss")
                  : GamePageController.serverUnavailable ? qsTr("Paused") : GamePageController.appSessionTime
            color: Theme.textPrimary
        }
    }

    Rectangle {
        id: backgroundDisableRectangle
        objectName: "backgroundDisableRectangle"
        // A flag of its own: hover and clicks still arrive while the server is unavailable.
        property bool enabled: !GamePageController.serverUnavailable
        visible: firstLineHeader.shell.isTutorialRunning ? true : gamePageItem.showDisableButton
        Layout.preferredWidth: 40
        Layout.preferredHeight: 44
        Layout.alignment: Qt.AlignRight | Qt.AlignTop
        radius: Theme.radiusSmall
        color: !enabled ? Theme.surfaceHighlight : disableButtonMouseArea.containsMouse ? Theme.surfaceRaisedHover : Theme.surfaceRaised
        Rectangle {
            objectName: "squareLeftCorners"
            visible: timerButton.visible
            width: parent.radius
            height: parent.height
            color: parent.color
        }

        MorvaneText {
            id: disableButton
            textStyle: Theme.textIconSmall
            anchors.centerIn: parent
            text: "\uf011"
            color: backgroundDisableRectangle.enabled ? Theme.textPrimary : Theme.textDim
        }
        MouseArea {
            id: disableButtonMouseArea
            objectName: "disableButtonMouseArea"
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: backgroundDisableRectangle.enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
            onClicked: firstLineHeader.powerClicked()
        }
        MorvaneToolTip {
            objectName: "powerToolTip"
            visible: disableButtonMouseArea.containsMouse
            title: backgroundDisableRectangle.enabled
                   ? qsTr("Disables the optimization setting. May cause disconnection.")
                   : qsTr("Server unavailable")
        }
    }
}
