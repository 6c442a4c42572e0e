import QtQuick
import morvane

// Holds the DNS optimiser tab as a host page does: loaded by its path, given the whole width
// and sized by the tab, shown and hidden through the Loader's visibility.
Item {
    id: host
    property alias tab: tabLoader.item
    property alias shown: tabLoader.visible

    anchors.fill: parent

    Loader {
        id: tabLoader
        x: 24
        y: 24
        width: host.width - 48
        height: item ? item.implicitHeight : 0
        source: "qrc:/qt/qml/morvane/content/views/PerformanceBoost/DNSOptimizerTab.qml"
        onLoaded: item.shell = main
    }
}
