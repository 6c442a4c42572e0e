import QtQuick
import morvane

// The ping chart as the connection page derives it: with its palette of route colours.
PingDetailsRttChart {
    property var chartPalette: ["#FF0000", "#00FF00", "#0000FF"]
}
