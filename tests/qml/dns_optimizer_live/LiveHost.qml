import QtQuick
import QtQuick.Window
import morvane

// A window holding the DNS optimiser tab as its host page would, and standing in for the main
// window as the tab sees it: the connectivity flag and the snack bar, whose calls it keeps.
Window {
    id: host
    property real uiScale: 1
    property bool hasInternet: true
    property var toasts: []
    property alias tabLoader: tabLoader
    property alias tab: tabLoader.item

    function showToast(contentString, severity, autohideTimeoutSec, isSnackBar, buttonMessage, auxMessage) {
        toasts = toasts.concat([{ contentString: contentString, severity: severity, auxMessage: auxMessage }])
    }

    width: 1360
    height: 1180
    visible: true
    color: Theme.surfaceDeepest
    onUiScaleChanged: Theme.scale = uiScale

    Loader {
        id: tabLoader
        x: 24
        y: 24
        width: host.width - 48
        height: item ? item.implicitHeight : 0
        source: "qrc:/qt/qml/morvane/content/views/PerformanceBoost/DNSOptimizerTab.qml"
        onLoaded: item.shell = host
    }
}
