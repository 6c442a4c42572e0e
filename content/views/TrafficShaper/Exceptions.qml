pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Dialogs
import QtQuick.Layouts
import Qt.labs.platform as Platform
import Qt.labs.qmlmodels
import morvane

// The applications that bypass the shaper's limits: a table of the controller's list, added
// from a file dialog, removed one by one or all at once after a confirmation. The panel keeps
// no copy of the list; what it shows follows the controller.
Rectangle {
    id: exceptionsPanel

    // The window's dimming cover follows the confirmation.
    signal overlayRequested(bool shown)

    // The width of the column of delete icons; the other three share the rest.
    readonly property real deleteColumnWidth: 48

    // Adds the chosen file as an exception. The dialog's URL is percent-encoded; the stored
    // path is the file's own, as the shaper matches a process's executable by it. Anything but
    // a local file is no application.
    function addFromUrl(url) {
        var text = String(url)
        if (!text.startsWith("file://"))
            return
        var path = decodeURIComponent(text.substring("file://".length))
        AppController.track("ts_exe_file_added", {})
        TrafficShaperController.addException({ name: getFileName(path), type: "Application", path: path })
    }

    // The file name of a path, whichever separator it uses.
    function getFileName(path) {
        var text = String(path)
        return text.substring(Math.max(text.lastIndexOf("/"), text.lastIndexOf("\\")) + 1)
    }

    // Removes every entry of the list as it stands now: each removal gives the controller a
    // new list, so the loop runs over a copy taken first.
    function clearAll() {
        var all = Array.from(TrafficShaperController.exceptions)
        for (var i = 0; i < all.length; ++i)
            TrafficShaperController.removeException(all[i])
    }

    color: Theme.surface
    radius: Theme.radiusMedium
    implicitHeight: Theme.px(390)

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 24
        spacing: 0

        RowLayout {
            objectName: "exceptionsHeader"
            spacing: 0
            Layout.fillWidth: true
            Layout.maximumHeight: 44
            Layout.preferredHeight: 44

            MorvaneText {
                objectName: "exceptionsTitle"
                textStyle: Theme.textCardTitle
                text: qsTr("Add exception")
                color: Theme.textPrimary
                Layout.alignment: Qt.AlignVCenter
            }
            Rectangle {
                implicitWidth: 1
                implicitHeight: 22
                color: Theme.surfaceHighlight
                Layout.leftMargin: 16
                Layout.alignment: Qt.AlignVCenter
            }
            MorvaneText {
                id: subtitle
                objectName: "exceptionsSubtitle"
                textStyle: Theme.textCardTitle
                text: qsTr("Choose apps to bypass speed limits")
                color: Theme.textSecondary
                elide: Text.ElideRight
                // Beside the title's divider in every language: a right-to-left subtitle left to
                // align by itself goes to the far side of its box.
                horizontalAlignment: Text.AlignLeft
                Layout.leftMargin: 16
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignVCenter
                HoverHandler {
                    id: labelHoverHandler
                    enabled: subtitle.truncated
                    cursorShape: Qt.PointingHandCursor
                }
                MorvaneToolTip {
                    objectName: "exceptionsSubtitleTip"
                    title: subtitle.text
                    visible: labelHoverHandler.hovered && subtitle.truncated
                }
            }
            MorvaneButton {
                id: buttonClearConfigs
                objectName: "buttonClearConfigs"
                kind: MorvaneButton.Flat
                text: qsTr("Clear")
                Layout.leftMargin: 16
                Layout.fillHeight: true
                font.bold: true
                Layout.preferredWidth: buttonClearConfigs.label.implicitWidth + 28
                borderColor: Theme.surfaceRaisedHover
                onClicked: clearDialog.open()
            }
            MorvaneButton {
                id: addExceptionButton
                objectName: "addExceptionButton"
                kind: MorvaneButton.Flat
                text: qsTr("Add App.exe")
                Layout.leftMargin: 16
                Layout.fillHeight: true
                Layout.preferredWidth: addContent.implicitWidth + 40
                fillColor: Theme.surfaceRaised
                hoverColor: Theme.surfaceRaisedHover
                contentItem: Item {
                    RowLayout {
                        id: addContent
                        anchors.centerIn: parent
                        spacing: 8
                        MorvaneText {
                            textStyle: Theme.textIconSmall
                            font.pixelSize: Theme.fontSizeSubtitle
                            text: "\uf067"
                            color: Theme.textPrimary
                            Layout.alignment: Qt.AlignVCenter
                        }
                        MorvaneText {
                            textStyle: Theme.textCardTitle
                            text: qsTr("Add App.exe")
                            color: Theme.textPrimary
                            Layout.alignment: Qt.AlignVCenter
                        }
                    }
                }
                onClicked: fileDialog.open()
            }
        }

        Rectangle {
            id: exceptionsRectangle
            objectName: "exceptionsRectangle"
            color: Theme.surface
            radius: Theme.radiusSmall
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredHeight: Theme.px(250)

            EmptyStateComponent {
                objectName: "exceptionsEmpty"
                visible: tableView.rows === 0
                anchors.top: parent.top
                anchors.topMargin: exceptionsRectangle.height / 5 * Theme.scale
                width: parent.width
                height: parent.height * 0.6
                iconSource: "\uf12a"
                noResultText: qsTr("No exceptions added")
                textNotFound: qsTr("Add apps to bypass speed restricionts. Data will appear.")
                auxTextNotFound: qsTr("Unrestricted downloads? <a href=\"#\"> Add App </a>")
                onLinkActivatedAction: fileDialog.open()
            }

            ColumnLayout {
                id: tableColumn
                objectName: "exceptionsTable"
                visible: tableView.rows > 0
                anchors.fill: parent
                anchors.topMargin: 20
                anchors.leftMargin: 20
                anchors.rightMargin: 20
                spacing: 5

                // 6.4's views only ask the provider again on a new layout.
                onWidthChanged: {
                    tableView.forceLayout()
                    header.forceLayout()
                }

                HorizontalHeaderView {
                    id: header
                    objectName: "exceptionsTableHeader"
                    visible: tableView.rows > 0
                    syncView: tableView
                    boundsBehavior: Flickable.StopAtBounds
                    Layout.fillWidth: true
                    Layout.preferredHeight: 30
                    model: [qsTr("Application"), qsTr("Type"), qsTr("Local"), ""]
                    delegate: Rectangle {
                        id: headerCell
                        required property var modelData
                        readonly property real cellPadding: 8
                        color: "transparent"
                        implicitWidth: headerLabel.implicitWidth + 2 * headerCell.cellPadding
                        implicitHeight: Math.max(header.height, headerLabel.implicitHeight + 2 * headerCell.cellPadding)
                        MorvaneText {
                            id: headerLabel
                            anchors.fill: parent
                            anchors.leftMargin: 13
                            textStyle: Theme.textBodyBold
                            text: headerCell.modelData
                            color: Theme.textDim
                            verticalAlignment: Text.AlignVCenter
                            // Over the left edge of its column's values in every language.
                            horizontalAlignment: Text.AlignLeft
                            wrapMode: Text.WordWrap
                        }
                        Rectangle {
                            anchors.bottom: parent.bottom
                            width: parent.width
                            height: 1
                            color: Theme.surfaceHighlight
                        }
                    }
                }

                TableView {
                    id: tableView
                    objectName: "exceptionsTableView"
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds
                    interactive: contentHeight > height
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    columnWidthProvider: column => column === 3
                        ? exceptionsPanel.deleteColumnWidth
                        : (tableColumn.width - exceptionsPanel.deleteColumnWidth - tableColumn.spacing) / 3
                    ScrollBar.vertical: CustomScrollBar {
                        objectName: "exceptionsScrollBar"
                        policy: tableView.contentHeight > tableView.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
                    }
                    model: TableModel {
                        TableModelColumn { display: "name" }
                        TableModelColumn { display: "type" }
                        TableModelColumn { display: "path" }
                        TableModelColumn { display: "dummy" }
                        // A plain array: the table model takes no list of the controller's own.
                        rows: Array.from(TrafficShaperController.exceptions)
                    }
                    delegate: DelegateChooser {
                        DelegateChoice {
                            column: 3
                            delegate: Rectangle {
                                id: binCell
                                required property int row
                                color: "transparent"
                                implicitHeight: 40
                                MorvaneText {
                                    objectName: "removeException" + binCell.row
                                    anchors.left: parent.left
                                    anchors.top: parent.top
                                    anchors.topMargin: 10
                                    textStyle: Theme.textIcon
                                    font.pixelSize: Math.round(Theme.px(20))
                                    text: "\uf1f8"
                                    color: removeArea.containsMouse ? Theme.red : Theme.textPrimary
                                    MouseArea {
                                        id: removeArea
                                        anchors.fill: parent
                                        hoverEnabled: true
                                        cursorShape: Qt.PointingHandCursor
                                        onClicked: TrafficShaperController.removeException(binCell.row)
                                    }
                                }
                            }
                        }
                        DelegateChoice {
                            delegate: ItemDelegate {
                                id: cell
                                // The button's own `display` is its mode: the cell's text comes
                                // through the model.
                                required property var model
                                readonly property string cellText: model.display === undefined ? ""
                                                                                              : String(model.display)
                                required property int row
                                required property int column
                                objectName: "exceptionCell_" + row + "_" + column
                                enabled: false
                                implicitHeight: 40
                                background: null
                                contentItem: MorvaneText {
                                    textStyle: Theme.textCaption
                                    text: cell.cellText
                                    color: Theme.textSoft
                                    elide: Text.ElideRight
                                    verticalAlignment: Text.AlignVCenter
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    // No name filters: a program on this system need not end in .exe.
    FileDialog {
        id: fileDialog
        // The desktop, where there is one; else the dialog's own default.
        currentFolder: Platform.StandardPaths.writableLocation(Platform.StandardPaths.DesktopLocation)
        onAccepted: exceptionsPanel.addFromUrl(selectedFile)
    }

    ModalComponent {
        id: clearDialog
        objectName: "clearExceptionsDialog"
        headerText: qsTr("Clear Exceptions")
        bodyText: qsTr("Are you sure you want to clear all exceptions?")
        buttonLeftText: qsTr("Cancel")
        buttonRightText: qsTr("Confirm")
        onOpenedChanged: exceptionsPanel.overlayRequested(opened)
        onLeftButtonClicked: close()
        onRightButtonClicked: {
            exceptionsPanel.clearAll()
            close()
        }
    }
}
