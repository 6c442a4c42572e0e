pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Layouts
import morvane

// The drawer in which the adapters get their order of preference: one distinct priority each,
// saved together as the controller's metrics. Edits stay in the drawer's own copy of the list
// until they are saved; closing throws away whatever was not.
Popup {
    id: interfacesPopup
    objectName: "interfacesPopup"


    // The drawer's own copy: edits never reach the controller's list before they are saved.
    property var interfacesData: MultiInternetController.networkInterfacesModel.map(entry => Object.assign({}, entry))
    property var orderOptions: {
        const options = []
        for (let v = 1; v <= interfacesData.length; ++v)
            options.push({ label: Scripts.getLocalizedOrdinalLabel(v), value: v })
        return options
    }
    // The renewal the saved metrics need: the page asks whether to run it now.
    signal requestPrimaryConfirmation()
    // The outcome of a save for the window's snack bar: its message, severity and second line.
    signal noticeAsked(string message, string severity, string detail)

    // Save only for a complete, distinct order that differs from the one at opening.
    function validateSaveButton() {
        const priorities = interfacesData.map(entry => entry.priority)
        const complete = priorities.every(p => p > 0)
        const distinct = new Set(priorities).size === priorities.length
        const changed = interfacesData.some(entry => entry.priority !== entry._originalOrder)
        saveButton.enabled = complete && distinct && changed
    }
    // A priority taken from another adapter leaves that one without any until it is given one.
    function choosePriority(indx, selectedPriority) {
        if (indx < 0 || indx >= interfacesData.length || interfacesData[indx].priority === selectedPriority)
            return
        interfacesData[indx].priority = selectedPriority
        for (let i = 0; i < interfacesData.length; ++i) {
            if (i !== indx && interfacesData[i].priority === selectedPriority)
                interfacesData[i].priority = 0
        }
        listView.forceLayout()
        validateSaveButton()
        // A new array of the same entries: everything reading the list sees the new priorities,
        // and the controller's later lists no longer reach the edits.
        interfacesData = interfacesData.slice()
    }
    function save() {
        const priorities = {}
        for (const entry of interfacesData) {
            if (typeof entry.macAddress === "string" && entry.macAddress !== "" && entry.priority > 0)
                priorities[entry.macAddress] = entry.priority
        }
        if (MultiInternetController.setNetworkInterfacesPriorities(priorities)) {
            noticeAsked(qsTr("Network priority set!"), "success",
                        qsTr("Your connections have been prioritized as selected. Multi Internet is active."))
            close()
        } else {
            noticeAsked(qsTr("Failed to set network priority!"), "error",
                        qsTr("Please check your configuration and try again."))
        }
    }

    // The drawer spans the window's height flush with its right edge, over the navigation bar.
    parent: Overlay.overlay
    width: 609
    height: parent ? parent.height : 0
    x: parent ? parent.width - width : 0
    y: 0
    modal: true
    focus: true
    closePolicy: Popup.NoAutoClose
    padding: 0
    background: Rectangle { color: Theme.surface; radius: 20 }
    Overlay.modal: Rectangle { color: Theme.scrim; radius: 20 }
    enter: Transition {
        NumberAnimation {
            property: "x"
            from: interfacesPopup.parent ? interfacesPopup.parent.width : 0
            to: interfacesPopup.parent ? interfacesPopup.parent.width - interfacesPopup.width : 0
            duration: 100
            easing.type: Easing.InOutQuad
        }
    }
    exit: Transition {
        NumberAnimation {
            property: "x"
            from: interfacesPopup.parent ? interfacesPopup.parent.width - interfacesPopup.width : 0
            to: interfacesPopup.parent ? interfacesPopup.parent.width : 0
            duration: 100
            easing.type: Easing.InOutQuad
        }
    }

    onVisibleChanged: {
        if (!visible)
            return
        for (const entry of interfacesData)
            entry._originalOrder = entry.priority
        validateSaveButton()
    }
    onClosed: {
        for (const entry of interfacesData)
            entry.priority = entry._originalOrder
        saveButton.enabled = false
        listView.forceLayout()
        interfacesData = interfacesData.slice()
    }

    Connections {
        target: MultiInternetController
        function onIpAddressRenewNeededChanged() {
            if (!MultiInternetController.ipAddressRenewNeeded)
                return
            interfacesPopup.close()
            interfacesPopup.requestPrimaryConfirmation()
        }
    }

    contentItem: ColumnLayout {
        spacing: 0

        RowLayout {
            Layout.preferredHeight: 36
            Layout.margins: 24
            Layout.leftMargin: 20
            MorvaneText {
                Layout.alignment: Qt.AlignVCenter
                textStyle: Theme.textTitle
                color: Theme.textPrimary
                text: qsTr("Set network priority order")
            }
        }

        ListView {
            id: listView
            objectName: "interfacesList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 16
            clip: true
            interactive: true
            boundsBehavior: Flickable.StopAtBounds
            model: interfacesPopup.interfacesData.slice()
            delegate: NetworkInterfaceCard {
                required property int index
                objectName: "popupCard" + index
                width: ListView.view.width - 24
                anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
                interfaceData: interfacesPopup.interfacesData[index]
                isPriotityComboBoxVisible: true
                priorityComboBoxOptions: interfacesPopup.orderOptions
                onInterfacePriorityChanged: (indx, selectedPriority) => interfacesPopup.choosePriority(indx, selectedPriority)
            }
            ScrollBar.vertical: CustomScrollBar {
                policy: listView.contentHeight > listView.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
                horizontalPadding: 2
                background: null
                contentItem: Rectangle {
                    implicitWidth: 8
                    radius: 20
                    color: flickableScrollHover.hovered ? Theme.textSecondary : Theme.surfaceRaised
                    Behavior on color { ColorAnimation { duration: 150 } }
                    HoverHandler { id: flickableScrollHover }
                }
            }
        }

        Rectangle {
            id: divider
            Layout.fillWidth: true
            Layout.preferredHeight: 1
            Layout.topMargin: 16
            color: Theme.surfaceHighlight
        }

        RowLayout {
            Layout.alignment: Qt.AlignRight
            Layout.preferredHeight: 78
            spacing: 16

            ToolButton {
                id: cancelButton
                objectName: "cancelButton"
                Layout.preferredHeight: 44
                Layout.preferredWidth: cancelButtonText.implicitWidth + 28
                Layout.alignment: Qt.AlignVCenter
                background: Rectangle { color: Theme.clear; radius: Theme.radiusMedium }
                contentItem: MorvaneText {
                    id: cancelButtonText
                    textStyle: Theme.textBodyMedium
                    color: Theme.textPrimary
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    opacity: cancelButton.enabled ? 1 : 0.4
                    text: qsTr("Cancel")
                }
                HoverHandler { cursorShape: Qt.PointingHandCursor }
                onClicked: interfacesPopup.close()
            }

            ToolButton {
                id: saveButton
                objectName: "saveButton"
                Layout.preferredHeight: 44
                Layout.preferredWidth: saveButtonText.implicitWidth + 38
                Layout.alignment: Qt.AlignVCenter
                Layout.rightMargin: 24
                background: Rectangle {
                    radius: Theme.radiusMedium
                    color: saveButton.enabled ? Theme.redAction : Theme.surfaceHighlight
                    opacity: saveButtonMouseArea.pressed ? 0.4 : 1
                    Behavior on opacity { NumberAnimation { duration: 100 } }
                }
                contentItem: MorvaneText {
                    id: saveButtonText
                    textStyle: Theme.textBodyMedium
                    color: Theme.textPrimary
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    opacity: saveButton.enabled ? 1 : 0.4
                    text: qsTr("Save changes")
                }
                MouseArea {
                    id: saveButtonMouseArea
                    objectName: "saveButtonMouseArea"
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: interfacesPopup.save()
                }
                MorvaneToolTip {
                    title: qsTr("Select a priority for each network.")
                    visible: saveButtonMouseArea.containsMouse
                }
            }
        }
    }
}
