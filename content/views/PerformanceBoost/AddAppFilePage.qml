pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Dialogs
import QtQuick.Layouts
import morvane

// The add-app drawer's second page: executables chosen in the file dialog or dropped on the
// zone, listed under it. The selection is the drawer's; this page only feeds and shows it. The
// list scrolls once it is longer than the drawer is high, rather than running under its footer.
Flickable {
    id: filePage
    objectName: "addAppFilePage"

    // The drawer that holds the selection and its path functions.
    property var drawer: null

    // URLs arrive encoded: the test is made on the local file they name.
    function isExecutable(url) { return ProcessPicker.localFilePath(url).toLowerCase().endsWith(".exe") }
    function highlight(on) {
        dropZone.color = on ? Theme.surfaceRaised : Theme.clear
        dropZone.border.color = on ? Theme.green : Theme.lineHeader
    }
    function dragEntered(drag) {
        if (!drag.hasUrls || !drag.urls.some(isExecutable))
            return
        drag.accept(Qt.CopyAction)
        highlight(true)
    }
    function dropped(drop) {
        highlight(false)
        if (!drop.hasUrls)
            return
        for (var i = 0; i < drop.urls.length; ++i) {
            if (isExecutable(drop.urls[i]))
                drawer.addFile(drop.urls[i])
        }
        drop.accept(Qt.CopyAction)
    }

    contentHeight: pageColumn.implicitHeight
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: CustomScrollBar { objectName: "addAppFilesScroll" }

    ColumnLayout {
        id: pageColumn
        width: filePage.width
        spacing: 24

        Rectangle {
            id: dropZone
            objectName: "addAppDropZone"
            Layout.fillWidth: true
            Layout.preferredHeight: 200
            color: Theme.clear
            radius: Theme.radiusSmall
            border.width: 1
            border.color: Theme.lineHeader
            ColumnLayout {
                anchors.centerIn: parent
                spacing: 16
                Rectangle {
                    Layout.alignment: Qt.AlignCenter
                    Layout.preferredWidth: 40
                    Layout.preferredHeight: 40
                    color: Theme.surfaceRaised
                    radius: 20
                    MorvaneText {
                        anchors.centerIn: parent
                        textStyle: Theme.textIcon
                        color: Theme.textPrimary
                        text: "\ue494"
                    }
                }
                MorvaneText {
                    Layout.alignment: Qt.AlignCenter
                    textStyle: Theme.textCardTitle
                    font.weight: Font.Medium
                    color: Theme.textPrimary
                    horizontalAlignment: Text.AlignHCenter
                    text: qsTr("Select an .exe file or drag & drop it here")
                }
                Button {
                    id: browseButton
                    objectName: "addAppBrowseButton"
                    Layout.alignment: Qt.AlignCenter
                    Layout.topMargin: 8
                    Layout.preferredHeight: 40
                    Layout.preferredWidth: browseButtonContent.implicitWidth + 28
                    onClicked: fileDialog.open()
                    background: Rectangle {
                        radius: Theme.radiusSmall
                        border.width: 1
                        border.color: Theme.surfaceHighlight
                        color: browseButtonHoverHandler.hovered ? Theme.surfaceRaised : Theme.clear
                    }
                    contentItem: MorvaneText {
                        id: browseButtonContent
                        textStyle: Theme.textCardTitle
                        font.weight: Font.Medium
                        color: Theme.textPrimary
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        text: qsTr("Browse file")
                    }
                    HoverHandler {
                        id: browseButtonHoverHandler
                        cursorShape: Qt.PointingHandCursor
                    }
                }
            }
            DropArea {
                objectName: "addAppDropArea"
                anchors.fill: parent
                keys: ["text/uri-list"]
                onEntered: drag => filePage.dragEntered(drag)
                onExited: filePage.highlight(false)
                onDropped: drop => filePage.dropped(drop)
            }
        }
        FileDialog {
            id: fileDialog
            objectName: "addAppFileDialog"
            title: "Select an .exe file"
            nameFilters: ["*.exe"]
            onAccepted: filePage.drawer.addFile(selectedFile)
        }
        Column {
            id: selectedFilesColumn
            objectName: "selectedFilesColumn"
            Layout.fillWidth: true
            visible: filePage.drawer.selectedFilesModel.count > 0
            spacing: 8
            Repeater {
                model: filePage.drawer.selectedFilesModel
                Rectangle {
                    id: fileRow
                    required property int index
                    required property string filePath
                    objectName: "selectedFileRow" + index
                    width: selectedFilesColumn.width
                    height: 80
                    color: Theme.clear
                    radius: Theme.radiusMedium
                    border.width: 1
                    border.color: Theme.lineHeader
                    RowLayout {
                        anchors.fill: parent
                        anchors.margins: 16
                        spacing: 16
                        Image {
                            objectName: "selectedFileIcon"
                            Layout.preferredWidth: 16
                            Layout.preferredHeight: 16
                            fillMode: Image.PreserveAspectFit
                            // The provider decodes its id: a "#", "?" or "%" in a name must reach it whole.
                            source: fileRow.filePath === "" ? "" : "image://icon/" + encodeURIComponent(fileRow.filePath)
                        }
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 4
                            MorvaneText {
                                objectName: "selectedFileName"
                                Layout.fillWidth: true
                                textStyle: Theme.textBodyMedium
                                color: Theme.textPrimary
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                text: filePage.drawer.baseName(fileRow.filePath)
                            }
                            MorvaneText {
                                id: filePathText
                                objectName: "filePathText"
                                Layout.fillWidth: true
                                textStyle: Theme.textBody
                                color: Theme.textSecondary
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                text: fileRow.filePath
                                HoverHandler {
                                    id: filePathHoverHandler
                                    cursorShape: Qt.PointingHandCursor
                                }
                                MorvaneToolTip {
                                    objectName: "filePathToolTip"
                                    title: fileRow.filePath
                                    titleFormat: Text.PlainText
                                    visible: filePathHoverHandler.hovered && filePathText.truncated
                                }
                            }
                        }
                        Rectangle {
                            Layout.preferredWidth: 24
                            Layout.preferredHeight: 24
                            color: Theme.clear
                            MorvaneText {
                                anchors.centerIn: parent
                                textStyle: Theme.textIcon
                                color: removeButtonMouseArea.containsMouse ? Theme.textPrimary : Theme.textSecondary
                                text: "\uf1f8"
                            }
                            MouseArea {
                                id: removeButtonMouseArea
                                objectName: "removeFileButton"
                                anchors.fill: parent
                                cursorShape: Qt.PointingHandCursor
                                onClicked: filePage.drawer.removeFile(fileRow.index)
                            }
                        }
                    }
                }
            }
        }
    }
}
