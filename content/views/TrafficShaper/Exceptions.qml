import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Dialogs
import QtQuick.Layouts
import morvane

// The applications that bypass the shaper's limits: listed, added from a file dialog, removed
// one by one or all at once after a confirmation.
ColumnLayout {
    id: exceptionsPanel

    // Adds the chosen file as an exception; the dialog's URL is percent-encoded, the stored path
    // is the file's own. Anything but a local file is no application.
    function addFromUrl(url) {
        var text = String(url)
        if (!text.startsWith("file://"))
            return
        var path = decodeURIComponent(text.substring("file://".length))
        TrafficShaperController.addException({ name: getFileName(path), type: "Application", path: path })
    }

    // The file name of a path, whichever separator it uses.
    function getFileName(path) {
        var text = String(path)
        return text.substring(Math.max(text.lastIndexOf("/"), text.lastIndexOf("\\")) + 1)
    }

    spacing: 12

    RowLayout {
        visible: TrafficShaperController.exceptions.length > 0
        Layout.fillWidth: true
        MorvaneText {
            textStyle: Theme.textBodyStrong
            text: qsTr("Exceptions")
            color: Theme.textPrimary
            Layout.fillWidth: true
        }
        MorvaneButton {
            objectName: "clearExceptionsButton"
            kind: MorvaneButton.Flat
            text: qsTr("Clear all")
            font.pixelSize: Theme.fontSizeBody
            onClicked: clearDialog.open()
        }
        MorvaneButton {
            id: addExceptionButton
            objectName: "addExceptionButton"
            kind: MorvaneButton.Outline
            text: qsTr("Add App.exe")
            font.pixelSize: Theme.fontSizeBody
            onClicked: fileDialog.open()
        }
    }

    Rectangle {
        id: exceptionsRectangle
        color: Theme.surface
        radius: Theme.radiusSmall
        Layout.fillWidth: true
        Layout.preferredHeight: 250

        EmptyStateComponent {
            objectName: "exceptionsEmpty"
            visible: TrafficShaperController.exceptions.length === 0
            anchors.fill: parent
            iconSource: "\uf12a"
            noResultText: qsTr("No exceptions added")
            textNotFound: qsTr("Add apps to bypass speed restricionts. Data will appear.")
            auxTextNotFound: qsTr("Unrestricted downloads? <a href=\"#\"> Add App </a>")
            onLinkActivatedAction: fileDialog.open()
        }

        ListView {
            id: exceptionsList
            objectName: "exceptionsList"
            anchors.fill: parent
            anchors.margins: 12
            clip: true
            spacing: 4
            model: TrafficShaperController.exceptions
            delegate: RowLayout {
                id: exceptionRow
                required property int index
                required property var modelData
                width: ListView.view.width
                height: 40
                spacing: 12
                MorvaneText {
                    textStyle: Theme.textBodyMedium
                    text: exceptionRow.modelData.name
                    color: Theme.textPrimary
                    elide: Text.ElideRight
                    Layout.preferredWidth: 160
                }
                MorvaneText {
                    textStyle: Theme.textCaption
                    text: exceptionRow.modelData.type
                    color: Theme.textSecondary
                    Layout.preferredWidth: 100
                }
                MorvaneText {
                    textStyle: Theme.textCaption
                    text: exceptionRow.modelData.path
                    color: Theme.textSecondary
                    elide: Text.ElideMiddle
                    Layout.fillWidth: true
                }
                MorvaneText {
                    objectName: "removeException" + exceptionRow.index
                    textStyle: Theme.textIconSmall
                    text: "\uf1f8"
                    color: removeHover.hovered ? Theme.red : Theme.textSecondary
                    HoverHandler {
                        id: removeHover
                        cursorShape: Qt.PointingHandCursor
                    }
                    TapHandler { onTapped: TrafficShaperController.removeException(exceptionRow.index) }
                }
            }
        }
    }

    FileDialog {
        id: fileDialog
        nameFilters: [qsTr("Applications (*.exe)"), qsTr("All files (*)")]
        onAccepted: exceptionsPanel.addFromUrl(selectedFile)
    }

    ModalComponent {
        id: clearDialog
        objectName: "clearExceptionsDialog"
        headerText: qsTr("Clear Exceptions")
        bodyText: qsTr("Are you sure you want to clear all exceptions?")
        buttonLeftText: qsTr("Cancel")
        buttonRightText: qsTr("Confirm")
        onLeftButtonClicked: close()
        onRightButtonClicked: {
            var all = TrafficShaperController.exceptions
            for (var i = 0; i < all.length; ++i)
                TrafficShaperController.removeException(all[i])
            close()
        }
    }
}
