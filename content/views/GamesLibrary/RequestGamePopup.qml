pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtQuick.Templates as T
import morvane

// The side panel in which the user asks for a game or a private server the library lacks: the
// names and site, a regional block, the processes that identify it, and the request itself.
Popup {
    id: popupRequestGame
    objectName: "popupRequestGame"

    property bool isPrivateServer: false
    property bool nameValid: false
    property bool websiteValid: false
    property bool privateServerNameValid: false
    readonly property bool processOk: identifyOption === 0 || (identifyOption === 1 && GameRequestController.numSelected > 0)
    readonly property bool requestEnabled: nameValid && websiteValid && (!isPrivateServer || privateServerNameValid) && processOk
    // 0: the user does not have it on this device; 1: a running process identifies it.
    property int identifyOption: 0
    // A request is in flight: the whole content is disabled.
    property bool isRequestLoading: false

    // Validates the text fields at once; the processes are not part of the answer.
    function isValidRequestNow() {
        tfOfficialName.validateNow()
        tfWebsite.validateNow()
        if (isPrivateServer)
            tfPrivateServerName.validateNow()
        return nameValid && websiteValid && (!isPrivateServer || privateServerNameValid)
    }

    function setIdentifyOption(mode) {
        identifyOption = mode
        if (mode === 1) {
            tfSearch.text = ""
            GameRequestController.filter = ""
        }
    }

    // The regional-block value: empty when unchecked, the note when there is one, else "true".
    function regionalValue() {
        if (!regionBlockCheckbox.checked)
            return ""
        return tfAdditionalInfo.text !== "" ? tfAdditionalInfo.text : "true"
    }

    function sendRequest() {
        if (isRequestLoading || !isValidRequestNow())
            return
        isRequestLoading = true
        toastTimer.start()
        if (isPrivateServer)
            GameRequestController.requestPrivateServer(tfOfficialName.text, tfPrivateServerName.text, tfWebsite.text,
                                                       regionalValue())
        else
            GameRequestController.requestOfficialGame(tfOfficialName.text, tfWebsite.text, regionalValue())
    }

    width: 609
    height: parent ? parent.height : 0
    x: parent ? parent.width - width : 0
    modal: true
    focus: true
    closePolicy: Popup.NoAutoClose

    onOpened: {
        identifyOption = 0
        tfSearch.text = ""
        GameRequestController.filter = ""
        GameRequestController.startMonitor()
    }
    onClosed: {
        GameRequestController.stopMonitor()
        tfSearch.text = ""
        GameRequestController.filter = ""
        GameRequestController.clear()
    }

    background: Rectangle {
        color: Theme.surface
        radius: Theme.windowRadius
    }
    T.Overlay.modal: Rectangle {
        color: Theme.scrim
        radius: Theme.windowRadius
    }

    component TypeButton: Button {
        id: typeButton
        Layout.preferredHeight: 44
        Layout.preferredWidth: typeText.contentWidth + 28
        checkable: true
        enabled: !popupRequestGame.isRequestLoading
        HoverHandler { id: typeHover; cursorShape: Qt.PointingHandCursor }
        background: Rectangle {
            radius: Theme.radiusMedium
            border.width: 1
            color: typeButton.checked ? Theme.surfaceRaised : Theme.surfaceRaised
            border.color: typeButton.checked || (!popupRequestGame.isRequestLoading && typeHover.hovered) ? Theme.green
                                                                                                         : Theme.clear
        }
        contentItem: MorvaneText {
            id: typeText
            text: typeButton.text
            textStyle: Theme.textBodyStrong
            color: !typeButton.checked && popupRequestGame.isRequestLoading ? Theme.line : Theme.textPrimary
            opacity: typeButton.enabled ? 1 : 0.4
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }

    component IdentifyRadioButton: RadioButton {
        id: radio
        required property int option
        checked: popupRequestGame.identifyOption === option
        onClicked: popupRequestGame.setIdentifyOption(option)
        contentItem: MorvaneText {
            leftPadding: radio.indicator.width + 8
            text: radio.text
            textStyle: Theme.textBody
            color: Theme.textPrimary
            verticalAlignment: Text.AlignVCenter
        }
    }

    ColumnLayout {
        anchors.fill: parent
        enabled: !popupRequestGame.isRequestLoading
        spacing: 0

        Flickable {
            id: bodyFlick
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            contentWidth: width
            contentHeight: bodyColumn.implicitHeight
            ScrollBar.vertical: CustomScrollBar { policy: ScrollBar.AsNeeded }

            ColumnLayout {
                id: bodyColumn
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.leftMargin: 16
                anchors.rightMargin: 16
                spacing: 0

                MorvaneText {
                    text: qsTr("Request a new game/app")
                    textStyle: Theme.textTitle
                    color: Theme.textPrimary
                    padding: 18
                    leftPadding: 0
                    topPadding: 10
                }

                RowLayout {
                    spacing: 16
                    Layout.fillWidth: true
                    Layout.topMargin: 16
                    Layout.bottomMargin: 8
                    TypeButton {
                        id: officialButton
                        objectName: "officialButton"
                        text: qsTr("Official")
                        checked: !popupRequestGame.isPrivateServer
                        onClicked: popupRequestGame.isPrivateServer = false
                    }
                    TypeButton {
                        id: privateButton
                        objectName: "privateButton"
                        text: qsTr("Private server")
                        checked: popupRequestGame.isPrivateServer
                        onClicked: {
                            popupRequestGame.isPrivateServer = true
                            popupRequestGame.setIdentifyOption(1)
                        }
                    }
                    Item { Layout.fillWidth: true }
                }

                Rectangle {
                    id: insertInfoBox
                    Layout.fillWidth: true
                    Layout.preferredHeight: insertInfoContent.implicitHeight + 48
                    Layout.topMargin: 16
                    color: Theme.clear
                    radius: Theme.radiusMedium
                    border.color: Theme.lineFaint
                    border.width: 1

                    ColumnLayout {
                        id: insertInfoContent
                        anchors.fill: parent
                        anchors.margins: 24
                        spacing: 0

                        MorvaneText {
                            text: qsTr("Insert info")
                            textStyle: Theme.textCardTitle
                            color: Theme.textPrimary
                        }

                        GridLayout {
                            readonly property bool nameError: tfOfficialName.error || tfPrivateServerName.error
                            columns: 2
                            columnSpacing: 16
                            rowSpacing: nameError ? 24 : 16
                            Layout.fillWidth: true
                            Layout.topMargin: 24
                            MorvaneTextField {
                                id: tfOfficialName
                                objectName: "tfOfficialName"
                                labelText: qsTr("Official name *")
                                required: true
                                errorMessage: qsTr("Please enter a valid official name")
                                enabled: !popupRequestGame.isRequestLoading
                                Layout.row: 0
                                Layout.column: 0
                                onValidationChanged: valid => popupRequestGame.nameValid = valid
                            }
                            MorvaneTextField {
                                id: tfPrivateServerName
                                objectName: "tfPrivateServerName"
                                labelText: qsTr("Private server name *")
                                required: true
                                errorMessage: qsTr("Please enter a valid server name")
                                visible: popupRequestGame.isPrivateServer
                                enabled: !popupRequestGame.isRequestLoading
                                Layout.row: 0
                                Layout.column: 1
                                onValidationChanged: valid => popupRequestGame.privateServerNameValid = valid
                            }
                            MorvaneTextField {
                                id: tfWebsite
                                objectName: "tfWebsite"
                                labelText: popupRequestGame.isPrivateServer ? qsTr("Private server website *")
                                                                            : qsTr("Official website *")
                                validatorRegex: /^https?:\/\/([a-zA-Z0-9\-_]{2,}\.)+[a-zA-Z]{2,}(\/[^\s]*)?$/i
                                errorMessage: qsTr("Please enter the complete URL, including http:// or https://")
                                enabled: !popupRequestGame.isRequestLoading
                                Layout.row: popupRequestGame.isPrivateServer ? 1 : 0
                                Layout.column: popupRequestGame.isPrivateServer ? 0 : 1
                                Layout.columnSpan: popupRequestGame.isPrivateServer ? 2 : 1
                                onValidationChanged: valid => popupRequestGame.websiteValid = valid
                            }
                        }

                        RowLayout {
                            spacing: 8
                            Layout.fillWidth: true
                            Layout.topMargin: !popupRequestGame.isPrivateServer
                                              && (tfOfficialName.error || tfPrivateServerName.error) ? 48 : 24
                            CheckBoxComponent {
                                id: regionBlockCheckbox
                                objectName: "regionBlockCheckbox"
                                Layout.preferredWidth: 16
                                Layout.preferredHeight: 16
                                enabled: !popupRequestGame.isRequestLoading
                                onCheckedChanged: if (!checked) tfAdditionalInfo.text = ""
                            }
                            MorvaneText {
                                text: qsTr("Regional block")
                                textStyle: Theme.textBodyStrong
                                color: Theme.textPrimary
                                wrapMode: Text.WordWrap
                                MouseArea {
                                    objectName: "regionBlockLabel"
                                    anchors.fill: parent
                                    cursorShape: Qt.PointingHandCursor
                                    onClicked: {
                                        regionBlockCheckbox.checked = !regionBlockCheckbox.checked
                                        regionBlockCheckbox.clickedImpl(regionBlockCheckbox.checked)
                                    }
                                }
                            }
                            MorvaneText {
                                text: "\uf059"
                                textStyle: Theme.textIcon
                                color: Theme.textDim
                                HoverHandler { id: helpIconHoverHandler; cursorShape: Qt.PointingHandCursor }
                                MorvaneToolTip {
                                    visible: helpIconHoverHandler.hovered
                                    title: qsTr(" Can’t access the game because of your location? That’s a regional block.<br>Check this if access is restricted by region.<br>You can add more info below (e.g. Japan only)")
                                }
                            }
                            Item { Layout.fillWidth: true }
                        }

                        MorvaneTextField {
                            id: tfAdditionalInfo
                            objectName: "tfAdditionalInfo"
                            labelText: qsTr("Enter additional info (Optional)")
                            visible: regionBlockCheckbox.checked
                            enabled: !popupRequestGame.isRequestLoading
                            Layout.topMargin: 16
                        }
                    }
                }

                ColumnLayout {
                    id: pickProcessSection
                    Layout.fillWidth: true
                    Layout.topMargin: 24
                    spacing: 8
                    MorvaneText {
                        text: qsTr("Help us identify the game/app")
                        textStyle: Theme.textCardTitle
                        color: Theme.textPrimary
                    }
                    IdentifyRadioButton {
                        objectName: "identifyNotInstalled"
                        option: 0
                        text: qsTr("I don't have it installed on my device")
                        visible: !popupRequestGame.isPrivateServer
                    }
                    IdentifyRadioButton {
                        objectName: "identifyProcess"
                        option: 1
                        text: qsTr("Pick a running process (.exe)")
                    }
                    MorvaneText {
                        text: qsTr("Keep the game/app open so that it appears in the selection list.")
                        textStyle: Theme.textCaption
                        color: Theme.textSecondary
                        visible: popupRequestGame.identifyOption === 1
                    }
                    MorvaneTextField {
                        id: tfSearch
                        objectName: "tfSearch"
                        labelText: qsTr("Search")
                        visible: popupRequestGame.identifyOption === 1
                        onTextChanged: GameRequestController.filter = text
                    }
                    TasksTable {
                        Layout.fillWidth: true
                        Layout.preferredHeight: 240
                        visible: popupRequestGame.identifyOption === 1
                    }
                }
            }
        }

        MenuSeparatorCustom { Layout.fillWidth: true }

        RowLayout {
            Layout.fillWidth: true
            Layout.margins: 16
            spacing: 16
            Item { Layout.fillWidth: true }
            MorvaneButton {
                objectName: "cancelButton"
                kind: MorvaneButton.Outline
                text: qsTr("Cancel")
                enabled: !popupRequestGame.isRequestLoading
                onClicked: popupRequestGame.close()
            }
            MorvaneButton {
                id: requestButton
                objectName: "requestButton"
                text: popupRequestGame.isRequestLoading ? qsTr("Processing request") : qsTr("Request")
                enabled: popupRequestGame.requestEnabled && !popupRequestGame.isRequestLoading
                onClicked: popupRequestGame.sendRequest()
                MorvaneToolTip {
                    visible: requestButton.hovered && !popupRequestGame.processOk && !popupRequestGame.isRequestLoading
                    title: qsTr("Pick a running process to continue.")
                }
            }
        }
    }

    // Closes the panel when no answer has come 5 s after sending.
    Timer {
        id: toastTimer
        objectName: "toastTimer"
        interval: 5000
        repeat: false
        onTriggered: popupRequestGame.close()
    }

    Connections {
        target: GameRequestController
        function onRequestCompleted() {
            popupRequestGame.isRequestLoading = false
            toastTimer.stop()
            popupRequestGame.close()
        }
    }
}
