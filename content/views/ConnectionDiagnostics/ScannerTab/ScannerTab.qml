pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import morvane

// The network scanner's tab, for now a notice that the scanner is not available yet; it
// already keeps the page's scanner view in step as the page expects.
ColumnLayout {
    id: root

    // The diagnostics page, whose scannerTabState the tab sets.
    property var page: null
    // The history entry to show when the tab is made.
    property int selectedHistoryIndex: 0

    // The user asked for the scan history.
    signal viewHistoryClicked()

    // Shows the history entry index.
    function handleHistoryItemSelected(index) {
        if (page)
            page.scannerTabState = "resultsPage"
    }
    // Saves the result shown; there is none yet.
    function openSaveDialog() {}

    Component.onCompleted: if (page) page.scannerTabState = page.isScannerRunning ? "resultsPage" : "initialPage"

    Rectangle {
        Layout.fillWidth: true
        Layout.preferredHeight: Theme.scale < 1 ? 431 * 0.66 : 431
        color: Theme.surface
        radius: Theme.radiusLarge
        EmptyStateComponent {
            objectName: "scannerUnavailable"
            anchors.centerIn: parent
            iconSource: "\uf8da"
            noResultText: qsTr("Scanner not available yet")
            textNotFound: qsTr("The network scanner comes in a later version of Morvane.")
        }
    }
}
