import QtQuick
import morvane

// A caption set over the sign-in screen's artwork, in the interface's language: placed by its
// baseline in the artwork's own units, and shrunk to fit where a translation runs longer than
// the room the artwork leaves.
MorvaneText {
    // Where the artwork leaves room for the caption, in the artwork's units.
    property real artX: 0
    property real artBaseline: 0
    property real artWidth: 0
    property int artPixelSize: Theme.fontSizeBody

    x: Theme.px(artX)
    y: Theme.px(artBaseline) - baselineOffset
    width: Theme.px(artWidth)
    font.pixelSize: Theme.px(artPixelSize)
    fontSizeMode: Text.HorizontalFit
    minimumPixelSize: Theme.px(Theme.fontSizeTiny)
    elide: Text.ElideRight
    // The artwork's marks and figures stand at the left, whatever the language writes towards.
    horizontalAlignment: Text.AlignLeft
    color: Theme.textPrimary
}
