import QtQuick
import QtQuick.Layouts
import morvane

// A text cell of the connections table; its values come from the service and the
// network, so they are shown as typed.
MorvaneText {
    textFormat: Text.PlainText
    // The cells of a column and their heading share its left edge in every language: a
    // right-to-left text left to align by itself goes to the far side of its cell.
    horizontalAlignment: Text.AlignLeft
    Layout.fillWidth: true
    textStyle: Theme.textBody
    elide: Text.ElideRight
}
