import QtQuick
import QtQuick.Controls
import morvane

// A text field of the window's forms, dark like the rest of the window.
TextField {
    id: field
    implicitHeight: 42
    leftPadding: 14
    color: "#F5F5F6"
    placeholderTextColor: "#878D97"
    selectionColor: "#EC4046"
    font.pixelSize: 14
    background: Rectangle {
        radius: 8
        color: "#16181D"
        border.color: field.activeFocus ? "#EC4046" : "#313741"
    }
}
