pragma ComponentBehavior: Bound
// Kept for the module's type list: no page places it; the window resizes through its size presets.
import QtQuick
import morvane

// Resize handles along the edges and corners of the frameless main window. Travel is
// measured in screen coordinates and handed to the controller, which moves the native window.
Item {
    id: frame
    // The window, as the shell gives every part of it: the only read of the document that loads
    // it, which the linter cannot see from here.
    readonly property var shell: main // qmllint disable unqualified
    anchors.fill: parent

    property bool showHandles: false
    property rect prevPos
    property real lastEvent: 0.0

    function handlePress(cursorShape) {
        if (frame.shell.isTutorialRunning)
            return
        AppController.setOverrideCursor(cursorShape)
        prevPos = AppController.getAbsCursorPos()
    }

    function handleMouseDrag(xmask, ymask, xmove, ymove) {
        if (frame.shell.isTutorialRunning)
            return
        var now = new Date().getTime()
        if (now - lastEvent < 16)
            return
        lastEvent = now
        var pos = AppController.getAbsCursorPos()
        var dx = (pos.x - prevPos.x) * xmask
        var dy = (pos.y - prevPos.y) * ymask
        prevPos = pos
        if (frame.shell.width - dx <= frame.shell.minimumWidth)
            dx = 0
        if (frame.shell.height - dy <= frame.shell.minimumHeight)
            dy = 0
        if (dx !== 0 || dy !== 0)
            AppController.resizeWindow(dx, dy, xmove, ymove)
    }

    function handleRelease() {
        AppController.restoreOverrideCursor()
    }

    component Handle: MouseArea {
        property int xmask: 0
        property int ymask: 0
        property bool xmove: false
        property bool ymove: false
        property color shownColor: "red"
        preventStealing: true
        acceptedButtons: Qt.LeftButton
        hoverEnabled: false
        onPressed: frame.handlePress(cursorShape)
        onReleased: frame.handleRelease()
        Rectangle { anchors.fill: parent; color: parent.shownColor; visible: frame.showHandles }
    }

    Handle {
        id: resizeTop
        objectName: "resizeTop"
        height: 5
        anchors { top: parent.top; left: parent.left; right: parent.right }
        cursorShape: Qt.SizeVerCursor
        ymask: 1; ymove: true
        onMouseYChanged: frame.handleMouseDrag(xmask, ymask, xmove, ymove)
    }
    Handle {
        id: resizeBottom
        objectName: "resizeBottom"
        height: 5
        anchors { bottom: parent.bottom; left: parent.left; right: parent.right }
        cursorShape: Qt.SizeVerCursor
        ymask: -1
        onMouseYChanged: frame.handleMouseDrag(xmask, ymask, xmove, ymove)
    }
    Handle {
        id: resizeRight
        objectName: "resizeRight"
        width: 5
        anchors { right: parent.right; top: parent.top; bottom: parent.bottom }
        cursorShape: Qt.SizeHorCursor
        xmask: -1
        onMouseXChanged: frame.handleMouseDrag(xmask, ymask, xmove, ymove)
    }
    Handle {
        id: resizeLeft
        objectName: "resizeLeft"
        width: 5
        anchors { left: parent.left; top: parent.top; bottom: parent.bottom }
        cursorShape: Qt.SizeHorCursor
        xmask: 1; xmove: true
        onMouseXChanged: frame.handleMouseDrag(xmask, ymask, xmove, ymove)
    }

    Repeater {
        model: 2
        delegate: Handle {
            required property int index
            property bool isLeft: index % 2 === 0
            objectName: isLeft ? "resizeTopLeft" : "resizeTopRight"
            height: resizeTop.height * 2
            width: height
            anchors.top: resizeTop.top
            anchors.left: isLeft ? resizeTop.left : undefined
            anchors.right: isLeft ? undefined : resizeTop.right
            cursorShape: isLeft ? Qt.SizeFDiagCursor : Qt.SizeBDiagCursor
            xmask: isLeft ? 1 : -1; ymask: 1; xmove: isLeft; ymove: true
            shownColor: "purple"
            onMouseXChanged: frame.handleMouseDrag(xmask, ymask, xmove, ymove)
            onMouseYChanged: frame.handleMouseDrag(xmask, ymask, xmove, ymove)
        }
    }
    Repeater {
        model: 2
        delegate: Handle {
            required property int index
            property bool isLeft: index % 2 === 0
            objectName: isLeft ? "resizeBottomLeft" : "resizeBottomRight"
            height: resizeBottom.height * 2
            width: height
            anchors.bottom: resizeBottom.bottom
            anchors.left: isLeft ? resizeBottom.left : undefined
            anchors.right: isLeft ? undefined : resizeBottom.right
            cursorShape: isLeft ? Qt.SizeBDiagCursor : Qt.SizeFDiagCursor
            xmask: isLeft ? 1 : -1; ymask: -1; xmove: isLeft
            shownColor: "purple"
            onMouseXChanged: frame.handleMouseDrag(xmask, ymask, xmove, ymove)
            onMouseYChanged: frame.handleMouseDrag(xmask, ymask, xmove, ymove)
        }
    }
}
