import QtQuick
import QtQuick.Layouts
import morvane

// A text cell of the connections table; its values come from the service and the
// network, so they are shown as typed.
MorvaneText {
    textFormat: Text.PlainText
    Layout.fillWidth: true
    textStyle: Theme.textBody
    elide: Text.ElideRight
}
