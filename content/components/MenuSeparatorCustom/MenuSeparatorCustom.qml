import QtQuick
import morvane

// A thin horizontal rule.
Rectangle {
    implicitHeight: 1
    color: "#212630"
}
