import QtQuick
import QtQuick.Layouts
import morvane

// A text cell of the connections table; its values come from the service and the
// network, so they are shown as typed.
Text {
    textFormat: Text.PlainText
    Layout.fillWidth: true
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontSizeBody
    font.weight: 400
    elide: Text.ElideRight
}
