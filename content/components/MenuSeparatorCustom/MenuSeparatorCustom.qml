import QtQuick
import morvane

// A thin horizontal rule between groups of a menu or list.
Rectangle {
    implicitHeight: 1
    color: Theme.surfaceRaised
}
