pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import morvane

// Puts applications on the RAM cleaner's allow list: running processes ticked, or executables
// chosen or dropped. Made afresh for every opening by the page's loader, so each opening starts
// empty on the running-process tab.
Popup {
    id: addAppDrawer
    objectName: "addAppDrawerPopup"

    // The window: its height, its cover flag and its snack bar.
    property var shell: null
    // The visible tab; it also decides which selection the confirm button hands on.
    property bool isRunningProcessTab: true
    // The files' paths in row order; always replaced whole, so bindings on its length follow.
    property var selectedFilePaths: []
    // Paths take the platform's separators: a "\" is a name character outside Windows.
    property bool windowsPaths: Qt.platform.os === "windows"
    // One row per chosen file, role filePath.
    readonly property alias selectedFilesModel: selectedFilesModel
    readonly property bool canConfirm: isRunningProcessTab ? ProcessPicker.numSelected > 0
                                                           : selectedFilePaths.length > 0

    function updateSelectedFilePaths() {
        var paths = new Array(selectedFilesModel.count)
        for (var i = 0; i < paths.length; ++i)
            paths[i] = selectedFilesModel.get(i).filePath
        selectedFilePaths = paths
    }
    function normalizePath(path) { return path.replace(/\\/g, "/") }
    // The path in the platform's own form, the form the allow list and the processes use.
    function toBackslash(path) { return windowsPaths ? normalizePath(path).replace(/\//g, "\\") : path }
    function baseName(path) {
        var n = windowsPaths ? normalizePath(path) : path
        var i = n.lastIndexOf("/")
        return i >= 0 ? n.slice(i + 1) : n
    }
    // Adds a chosen or dropped file unless it is listed already; false when it was not added.
    function addFile(url) {
        var path = toBackslash(ProcessPicker.localFilePath(url))
        if (path === "" || selectedFilePaths.indexOf(path) >= 0)
            return false
        selectedFilesModel.append({ filePath: path })
        updateSelectedFilePaths()
        return true
    }
    function removeFile(row) {
        selectedFilesModel.remove(row)
        updateSelectedFilePaths()
    }
    function confirm() {
        var chosen = isRunningProcessTab ? ProcessPicker.getSelectedProcesses() : selectedFilePaths
        var paths = []
        for (var i = 0; i < chosen.length; ++i)
            paths.push(toBackslash(chosen[i]))
        if (paths.length > 0) {
            AppController.track("ram_cleaner_allow_list",
                                { selection: isRunningProcessTab ? "running_process" : "browser_file" })
            RamOptimizer.addExceptions(paths)
            shell.showToast(qsTr("Allow list updated!"), "success", 5, true, "",
                            qsTr("%1 %2 added in allow list.").arg(paths.length)
                                .arg(paths.length === 1 ? qsTr("App") : qsTr("Apps")))
        }
        close()
    }

    width: Theme.px(688)
    x: parent ? parent.width - width : 0
    background: Rectangle { color: Theme.surface; radius: Theme.radiusLarge }
    enter: Transition {
        NumberAnimation { property: "x"; from: addAppDrawer.parent.width; to: addAppDrawer.parent.width - addAppDrawer.width
                          duration: 100; easing.type: Easing.InOutQuad }
    }
    exit: Transition {
        NumberAnimation { property: "x"; from: addAppDrawer.parent.width - addAppDrawer.width; to: addAppDrawer.parent.width
                          duration: 100; easing.type: Easing.InOutQuad }
    }
    // From the window's top to its bottom, wherever the page that hosts it sits.
    onAboutToShow: {
        height = shell ? shell.height : parent.height
        y = -parent.mapToItem(null, 0, 0).y
    }
    onClosed: {
        if (shell && shell.overlay !== undefined)
            shell.overlay = false
        selectedFilePaths = []
        selectedFilesModel.clear()
    }
    Component.onCompleted: {
        var exceptions = RamOptimizer.exceptions
        var ignore = new Array(exceptions.length)
        for (var i = 0; i < ignore.length; ++i)
            ignore[i] = exceptions[i].path
        ProcessPicker.startMonitor(ignore)
    }
    Component.onDestruction: ProcessPicker.stopMonitor()

    ListModel { id: selectedFilesModel }

    contentItem: ColumnLayout {
        spacing: 0
        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 80
            color: Theme.surface
            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 24
                anchors.rightMargin: 24
                anchors.topMargin: 8
                anchors.bottomMargin: 8
                spacing: 24
                ColumnLayout {
                    spacing: 10
                    MorvaneText {
                        objectName: "addAppTitle"
                        textStyle: Theme.textTitle
                        font.weight: Font.Medium
                        color: Theme.textPrimary
                        text: qsTr("Add app")
                    }
                }
                MorvaneText {
                    textStyle: Theme.textBody
                    color: Theme.textSecondary
                    text: qsTr("Keep your essential apps untouched")
                }
                Item { Layout.fillWidth: true }
            }
        }
        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 72
            color: Theme.surface
            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 24
                anchors.rightMargin: 24
                spacing: 16
                Repeater {
                    model: [qsTr("Running process"), qsTr("Browse file")]
                    Button {
                        id: tabButton
                        required property int index
                        required property string modelData
                        readonly property bool current: (tabButton.index === 0) === addAppDrawer.isRunningProcessTab
                        objectName: tabButton.index === 0 ? "runningProcessButton" : "browseFileButton"
                        Layout.preferredHeight: 40
                        Layout.preferredWidth: tabLabel.implicitWidth + 32
                        onClicked: addAppDrawer.isRunningProcessTab = tabButton.index === 0
                        background: Rectangle {
                            color: Theme.surfaceRaised
                            radius: Theme.radiusSmall
                            border.color: Theme.green
                            border.width: tabButton.current ? 1 : 0
                        }
                        contentItem: MorvaneText {
                            id: tabLabel
                            textStyle: Theme.textCardTitle
                            font.weight: Font.Medium
                            color: Theme.textPrimary
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            text: tabButton.modelData
                        }
                        HoverHandler { cursorShape: Qt.PointingHandCursor }
                    }
                }
                Item { Layout.fillWidth: true }
            }
        }
        Rectangle {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.topMargin: 24
            color: Theme.surface
            StackLayout {
                objectName: "addAppPages"
                anchors.fill: parent
                anchors.leftMargin: 24
                anchors.rightMargin: 24
                anchors.bottomMargin: 24
                currentIndex: addAppDrawer.isRunningProcessTab ? 0 : 1
                AddAppProcessPage {}
                AddAppFilePage { drawer: addAppDrawer }
            }
        }
        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 1
            // Over the popup's padding, so the line spans the whole drawer.
            Layout.leftMargin: -addAppDrawer.leftPadding
            Layout.rightMargin: -addAppDrawer.rightPadding
            color: Theme.lineHeader
        }
        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: 76
            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 24
                anchors.rightMargin: 24
                anchors.topMargin: 16
                anchors.bottomMargin: 16
                spacing: 16
                Item { Layout.fillWidth: true }
                Button {
                    objectName: "addAppCancel"
                    Layout.preferredHeight: 44
                    Layout.preferredWidth: cancelButtonContent.implicitWidth + 28
                    onClicked: addAppDrawer.close()
                    background: Rectangle {
                        radius: Theme.radiusSmall
                        color: cancelButtonHoverHandler.hovered ? Theme.surfaceRaised : Theme.clear
                    }
                    contentItem: MorvaneText {
                        id: cancelButtonContent
                        textStyle: Theme.textLead
                        font.weight: Font.Bold
                        color: Theme.textPrimary
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        text: qsTr("Cancel")
                    }
                    HoverHandler {
                        id: cancelButtonHoverHandler
                        cursorShape: Qt.PointingHandCursor
                    }
                }
                Button {
                    id: addButton
                    objectName: "addAppConfirm"
                    Layout.preferredHeight: 44
                    Layout.preferredWidth: addButtonContent.implicitWidth + 28
                    enabled: addAppDrawer.canConfirm
                    onClicked: addAppDrawer.confirm()
                    background: Rectangle {
                        radius: Theme.radiusSmall
                        color: !addButton.enabled ? Theme.surfaceHighlight
                             : addButtonHoverHandler.hovered ? Theme.red : Theme.redAction
                    }
                    contentItem: MorvaneText {
                        id: addButtonContent
                        textStyle: Theme.textLead
                        font.weight: Font.Bold
                        color: Theme.textPrimary
                        opacity: addButton.enabled ? 1 : 0.4
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        text: qsTr("Add to allow list")
                    }
                    HoverHandler {
                        id: addButtonHoverHandler
                        cursorShape: Qt.PointingHandCursor
                    }
                }
            }
        }
    }
}
