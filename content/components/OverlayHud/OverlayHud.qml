import QtQuick
import QtQuick.Layouts
import QtQuick.Window
import morvane

// The in-game heads-up display: the logo and four read-outs, centred 5 px below the top of the
// monitor the tracked game fills. The system monitor shows and hides it; the user may drag it,
// after which it stays where it was left.
Window {
    id: overlayHud

    // Where the last press fell inside the window.
    property vector2d clickPos: Qt.vector2d(0, 0)

    // Never the game's rival for the keyboard: the display takes no focus, not when shown nor
    // when clicked for a drag, and the window manager leaves it alone (override-redirect on X11),
    // so it is neither activated nor sunk below a fullscreen game's layer.
    flags: Qt.Window | Qt.FramelessWindowHint | Qt.WindowStaysOnTopHint | Qt.WindowDoesNotAcceptFocus
           | Qt.BypassWindowManagerHint
    // Not modal: a modal window is activated when shown, so the display would take the keyboard
    // from the game and stand as the foreground window, which the tracker passes over: it would
    // outlive the game.
    modality: Qt.NonModal
    color: Theme.clear
    height: 35
    width: Math.trunc(morvaneHudLogo.Layout.preferredWidth + fpsInfoRect.Layout.preferredWidth
                      + pingInfoRect.Layout.preferredWidth + gpuInfoRect.Layout.preferredWidth
                      + cpuInfoRect.Layout.preferredWidth + 4 * rowLayout.spacing)
    x: Math.trunc(SysMonController.overlayScreenX + Screen.width / 2 - width / 2)
    y: SysMonController.overlayScreenY + 5

    // Every start the display makes is followed by exactly one stop.
    onVisibleChanged: {
        if (visible)
            SysMonController.start()
        else
            SysMonController.stop()
    }

    component HudPill: Rectangle {
        property alias text: pillText.text

        Layout.preferredHeight: 19
        Layout.preferredWidth: pillText.width + 24
        Layout.alignment: Qt.AlignVCenter
        color: Theme.hudPill
        opacity: 0.6
        radius: height / 2

        MorvaneText {
            id: pillText
            anchors.centerIn: parent
            textStyle: Theme.textHudFigure
            color: Theme.white
        }
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.clear

        RowLayout {
            id: rowLayout
            anchors.fill: parent
            spacing: 8

            Image {
                id: morvaneHudLogo
                source: "qrc:/qt/qml/morvane/content/assets/images/logo-morvane.png"
                Layout.preferredWidth: 61
                Layout.preferredHeight: 15
                Layout.alignment: Qt.AlignVCenter
            }
            HudPill {
                id: fpsInfoRect
                objectName: "fpsInfoRect"
                text: qsTr("%1 FPS").arg(SysMonController.fps)
            }
            HudPill {
                id: pingInfoRect
                objectName: "pingInfoRect"
                text: SysMonController.overlayPing > 0 ? qsTr("%1 ms").arg(SysMonController.overlayPing) : qsTr("—— ms")
            }
            HudPill {
                id: gpuInfoRect
                objectName: "gpuInfoRect"
                text: qsTr("GPU %1%").arg(SysMonController.gpuUsage)
            }
            HudPill {
                id: cpuInfoRect
                objectName: "cpuInfoRect"
                text: qsTr("CPU %1%").arg(SysMonController.cpuUsage)
            }
        }

        // Over the whole row: a drag moves the window and ends its centring for the rest of the run.
        MouseArea {
            objectName: "hudDragArea"
            anchors.fill: parent
            onPressed: mouse => overlayHud.clickPos = Qt.vector2d(mouse.x, mouse.y)
            onPositionChanged: mouse => {
                overlayHud.x = overlayHud.x + mouse.x - overlayHud.clickPos.x
                overlayHud.y = overlayHud.y + mouse.y - overlayHud.clickPos.y
            }
        }
    }

    Connections {
        target: SysMonController
        // Raised as well: the window manager leaves it alone, so it keeps its place in the stack
        // while the game's window may have been raised since it was last shown.
        function onShowOverlay() {
            overlayHud.show()
            overlayHud.raise()
        }
        function onHideOverlay() { overlayHud.hide() }
    }
}
