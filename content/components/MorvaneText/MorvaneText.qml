import QtQuick
import morvane

// Text in one of the theme's text styles: a block names its style and writes out only what
// differs from it (its colour, font.capitalization, …). The face, size and weight are bound one
// by one rather than as a whole font: QML refuses a whole font and one of its details in the
// same object, and a detail set over a whole font bound in another file is lost.
Text {
    // One of the theme's text styles (Theme.textBody, …); not `style`, which is Text's outline.
    property font textStyle: Theme.textBody

    font.family: textStyle.family
    font.pixelSize: textStyle.pixelSize
    font.weight: textStyle.weight
}
