import QtQuick
import QtQuick.Controls.Basic
import morvane

// The program's thin scroll bar: no track, a fully rounded handle that lightens while
// the pointer is over the bar.
ScrollBar {
    id: scroll
    property color mainColor: Theme.surfaceRaised
    property color hoverColor: Theme.surfaceHighlight

    hoverEnabled: true
    implicitWidth: orientation === Qt.Vertical ? 10 : 0
    implicitHeight: orientation === Qt.Horizontal ? 10 : 0

    contentItem: Rectangle {
        objectName: "scrollHandle"
        radius: scroll.orientation === Qt.Vertical ? width / 2 : height / 2
        color: scroll.hovered ? scroll.hoverColor : scroll.mainColor
        // The style's rule for showing the handle, which a replaced handle would lose:
        // always under AlwaysOn, otherwise only while the bar is active and the view
        // does not fit.
        opacity: scroll.policy === ScrollBar.AlwaysOn || (scroll.active && scroll.size < 1.0) ? 1 : 0
        Behavior on color { ColorAnimation { duration: 150; easing.type: Easing.OutQuad } }
    }
    background: Rectangle { color: "transparent" }
}
