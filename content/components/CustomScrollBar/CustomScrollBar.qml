import QtQuick
import QtQuick.Controls.Basic

// The program's thin scroll bar: no track, a fully rounded handle that lightens while
// the pointer is over the bar.
ScrollBar {
    id: scroll
    property color mainColor: "#191D24"
    property color hoverColor: "#242933"

    hoverEnabled: true
    implicitWidth: orientation === Qt.Vertical ? 10 : 0
    implicitHeight: orientation === Qt.Horizontal ? 10 : 0

    contentItem: Rectangle {
        objectName: "scrollHandle"
        radius: scroll.orientation === Qt.Vertical ? width / 2 : height / 2
        color: scroll.hovered ? scroll.hoverColor : scroll.mainColor
        Behavior on color { ColorAnimation { duration: 150; easing.type: Easing.OutQuad } }
    }
    background: Rectangle { color: "transparent" }
}
