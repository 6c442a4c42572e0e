import QtQuick
import QtQuick.Controls.Basic
import morvane

// Places the ping tab as the diagnostics page does: loaded by its path, beside the page's
// Loader of the games library, which the tab reaches by its id.
Flickable {
    id: host
    property alias tab: tabLoader.item
    property alias library: libraryPopup
    property string root: "qrc:/qt/qml/morvane/content/views/ConnectionDiagnostics/PingMonitoringTab/"

    anchors.fill: parent
    contentHeight: tabLoader.height + 48

    Loader {
        id: libraryPopup
        objectName: "libraryPopup"
        width: host.width
        height: host.height
        active: false
        sourceComponent: LibraryPopup {}
        onLoaded: item.open()
    }
    Loader {
        id: tabLoader
        x: 24
        y: 24
        width: host.width - 48
        height: item ? item.implicitHeight : 0
        source: host.root + "PingMonitoringTab.qml"
        onLoaded: item.hasInternet = Qt.binding(() => main.hasInternet)
    }
    Connections {
        target: tabLoader.item
        function onLibraryRequested() {
            main.setOverlay(true)
            libraryPopup.active = true
        }
    }
}
