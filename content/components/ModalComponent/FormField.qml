import QtQuick
import QtQuick.Controls
import morvane

// A text field of the window's forms, dark like the rest of the window.
TextField {
    id: field
    implicitHeight: 42
    leftPadding: 14
    color: Theme.textBright
    placeholderTextColor: Theme.textSecondary
    selectionColor: Theme.red
    font.pixelSize: Theme.fontSizeBody
    background: Rectangle {
        radius: Theme.radiusLarge
        color: Theme.fieldBackground
        border.color: field.activeFocus ? Theme.red : Theme.line
    }
}
