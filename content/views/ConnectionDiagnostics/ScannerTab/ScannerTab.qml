pragma ComponentBehavior: Bound
import QtCore
import QtQuick
import Qt.labs.platform as Platform
import QtQuick.Layouts
import morvane

// The network scanner's tab: its header with export, history and "Run scanner", the results of
// the running scan or of a stored one, the empty state before the first scan, and the export of
// the results as a PNG picture.
ColumnLayout {
    id: root
    objectName: "scannerTab"

    // The diagnostics page, whose scanner state and test flags the tab shares.
    property var page: null
    // The history entry to show when the tab is made.
    property int selectedHistoryIndex: 0
    // The stored reports, newest first; a scan that ends while the tab is shown is in it at once,
    // so that its history can be opened.
    property var historyData: ScannerController.history.slice().reverse()
    // The results are being exported.
    property bool isSaving: false
    // The room the page's floating export button needs under the results, so that the end of the
    // last card can be scrolled clear of it.
    property real bottomClearance: 0
    readonly property bool online: page ? page.shell.hasInternet : true
    readonly property string tabState: page ? page.scannerTabState : "initialPage"
    readonly property alias resultsPage: resultsPage

    // The user asked for the scan history.
    signal viewHistoryClicked()

    // Shows the stored report at index, with the flags of the tests it holds.
    function handleHistoryItemSelected(index) {
        page.scannerTabState = "resultsPage"
        const entry = historyData[index]
        if (entry && entry.tests) {
            const names = entry.tests.map(function (t) { return t.test })
            page.dnsTest = names.indexOf("dns") >= 0
            page.speedTest = names.indexOf("speedtest") >= 0
            page.pingTest = names.indexOf("ping") >= 0
            page.mtrTest = names.indexOf("mtr") >= 0
        }
        resultsPage.loadHistoryByIndex(index)
    }
    function openScannerSelection() {
        page.pageStack.navigate("../content/views/ConnectionDiagnostics/ScannerTab/ScannerSelection.qml",
                                "ScannerSelection", { shell: page.shell, pageStack: page.pageStack })
    }
    // Asks where to save the results as a picture.
    function openSaveDialog() {
        isSaving = true
        saveResultToFile.folder = exportFolder
        saveResultToFile.open()
    }
    // Where the save dialog opens: the folder of the last export, in this run.
    property url exportFolder: StandardPaths.standardLocations(StandardPaths.HomeLocation)[0]
    // A file URL as the path that saveToFile takes.
    function localPath(url) {
        const text = url.toString()
        return text.startsWith("file://") ? decodeURIComponent(text.substring(7)) : text
    }
    function reportExport(saved, path) {
        if (page.shell.isSnackBarComponentVisible)
            page.shell.isSnackBarComponentVisible = false
        if (saved)
            page.shell.showToast(qsTr("Export completed!"), "success", 4, true, "", qsTr("Scanner result saved as PNG."))
        else
            page.shell.showToast(qsTr("Export failed"), "error", 7, true, "", qsTr("The picture could not be saved to %1.").arg(path))
    }
    // Writes the results as drawn, then the same picture with the watermark, over it.
    function exportTo(path) {
        resultsPageRect.grabToImage(function (first) {
            isSaving = false
            if (!first.saveToFile(path)) {
                reportExport(false, path)
                return
            }
            savedImage.source = ""
            // Each part of the path encoded: a "#" or "?" in a name would end the address there.
            savedImage.source = "file://" + path.split("/").map(encodeURIComponent).join("/")
            savedImage.grabToImage(function (marked) { root.reportExport(marked.saveToFile(path), path) })
        })
    }

    spacing: online ? 24 : 0

    Component.onCompleted: {
        if (!page)
            return
        if (page.isScannerRunning)
            page.scannerTabState = "resultsPage"
        else if (historyData.length > 0)
            handleHistoryItemSelected(selectedHistoryIndex)
        else
            page.scannerTabState = "initialPage"
    }

    // The platform's own save dialog (Qt Widgets' where the desktop offers none): it names its
    // button for saving, takes any name in a folder that holds pictures already, and asks before
    // it replaces a file. It opens where the last export went, at first in the home folder.
    Platform.FileDialog {
        id: saveResultToFile
        objectName: "saveResultToFile"
        title: qsTr("Export Result")
        fileMode: Platform.FileDialog.SaveFile
        nameFilters: [qsTr("PNG files (*.png)")]
        defaultSuffix: "png"
        onAccepted: {
            const chosen = file.toString()
            root.exportFolder = chosen.substring(0, chosen.lastIndexOf("/") + 1)
            root.exportTo(root.localPath(file))
        }
        onRejected: root.isSaving = false
    }

    ScannerTabHeader {
        tab: root
        visible: root.online
    }
    Rectangle {
        id: resultsPageRect
        objectName: "resultsPageRect"
        Layout.fillWidth: true
        Layout.minimumHeight: 429
        Layout.preferredHeight: resultsPage.implicitHeight
        color: root.isSaving ? Theme.surfaceDeepest : "transparent"
        visible: root.tabState === "resultsPage" && root.online
        ResultsPage {
            id: resultsPage
            anchors.left: parent.left
            anchors.right: parent.right
            page: root.page
            isSaving: root.isSaving
            resultIndex: root.selectedHistoryIndex
            scannerRunning: root.page ? root.page.isScannerRunning : false
            dnsTest: root.page ? root.page.dnsTest : false
            speedTest: root.page ? root.page.speedTest : false
            pingTest: root.page ? root.page.pingTest : false
            mtrTest: root.page ? root.page.mtrTest : false
        }
        // The saved picture at its own size, with the watermark in its bottom-right corner;
        // drawn for its grab alone, clipped away on screen.
        Item {
            width: 0
            height: 0
            clip: true
            Image {
                id: savedImage
                objectName: "savedImage"
                cache: false
                Image {
                    objectName: "watermark"
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    height: parent.height / 2
                    fillMode: Image.PreserveAspectFit
                    source: "qrc:/qt/qml/morvane/content/assets/images/diagnostics/watermark-scanner.png"
                }
            }
        }
    }
    Item {
        objectName: "exportButtonClearance"
        Layout.fillWidth: true
        Layout.preferredHeight: root.bottomClearance
        visible: resultsPageRect.visible && root.bottomClearance > 0
    }
    Rectangle {
        objectName: "emptyState"
        Layout.fillWidth: true
        Layout.preferredHeight: Theme.scale < 1 ? 431 * 0.66 : 431
        color: Theme.surface
        radius: Theme.radiusLarge
        visible: root.tabState === "initialPage" && root.historyData.length === 0 && root.online
        EmptyStateComponent {
            anchors.centerIn: parent
            iconSource: "\uf8da"
            noResultText: qsTr("No scanner run yet")
            textNotFound: qsTr("Run scanner to analyze your connection without Morvane. Data will appear.")
            auxTextNotFound: qsTr("Ready to start? <a href=\"#\">Run scanner</a>")
            onLinkActivatedAction: {
                AppController.track("na_scanner_runscanner_table_click")
                root.openScannerSelection()
            }
        }
    }
    Item {
        objectName: "offlineLoader"
        Layout.alignment: Qt.AlignHCenter
        Layout.fillWidth: true
        Layout.preferredHeight: Theme.px(450)
        visible: !root.online
        Repeater {
            model: root.online ? 0 : 1
            OfflineCardSurface {
                anchors.centerIn: parent
                width: Theme.px(380)
                height: Theme.px(480)
                OfflineAnimation {
                    imageWidth: 251
                    imageHeight: 214
                    textWidth: parent.width
                }
            }
        }
    }
}
