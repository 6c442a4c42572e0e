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
        toastTimer.start()
        isRequestLoading = true
        if (isPrivateServer)
            GameRequestController.requestPrivateServer(tfOfficialName.text, tfPrivateServerName.text, tfWebsite.text,
                                                       regionalValue())
        else
            GameRequestController.requestOfficialGame(tfOfficialName.text, tfWebsite.text, regionalValue())
    }

    width: 609
    // From the window's top to its bottom, over the navigation bar as well as the page.
    height: parent && parent.Window.window ? parent.Window.window.height : (parent ? parent.height : 0)
    x: parent ? parent.width - width : 0
    y: parent ? -parent.mapToItem(null, 0, 0).y : 0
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

    // "Official" and "Private server": a chosen one stands out by its face and its mint border.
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
            color: typeButton.checked ? Theme.choiceSelected : Theme.surfaceRaised
            border.color: typeButton.checked || (!popupRequestGame.isRequestLoading && typeHover.hovered)
                          ? Theme.accentMint : Theme.clear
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

    // One way of identifying the game: a ring, filled mint with a dark dot while chosen.
    component IdentifyRadioButton: Item {
        id: radioButton
        property int value: 0
        property string text: ""
        readonly property bool chosen: popupRequestGame.identifyOption === value

        Layout.fillWidth: true
        Layout.preferredHeight: 24

        Row {
            anchors.fill: parent
            spacing: 10
            Rectangle {
                objectName: "identifyCircle"
                width: 16
                height: 16
                radius: 11
                color: popupRequestGame.isRequestLoading ? (radioButton.chosen ? Theme.line : Theme.clear)
                                                         : (radioButton.chosen ? Theme.accentMint : Theme.clear)
                border.width: radioButton.chosen ? 0 : 1
                border.color: popupRequestGame.isRequestLoading ? Theme.textDim
                                                                : (mouseArea.containsMouse ? Theme.ringPressed
                                                                                           : Theme.fieldBorderFocus)
                Behavior on color { ColorAnimation { duration: 120 } }
                Behavior on border.color { ColorAnimation { duration: 120 } }
                Rectangle {
                    width: 8
                    height: 8
                    radius: 5
                    anchors.centerIn: parent
                    color: radioButton.chosen ? Theme.surface : Theme.clear
                }
            }
            MorvaneText {
                text: radioButton.text
                textStyle: Theme.textBody
                color: Theme.textPrimary
            }
        }
        MouseArea {
            id: mouseArea
            anchors.fill: parent
            enabled: !popupRequestGame.isRequestLoading
            cursorShape: Qt.PointingHandCursor
            onClicked: popupRequestGame.setIdentifyOption(radioButton.value)
        }
    }

    // The look of a check box in this form: mint while ticked, muted while a request is sent.
    component FormCheckIndicator: Rectangle {
        required property bool ticked
        required property bool active
        width: 16
        height: 16
        radius: 4
        color: popupRequestGame.isRequestLoading ? (ticked ? Theme.line : Theme.clear)
                                                 : (ticked ? Theme.greenLight : Theme.clear)
        border.width: 1
        border.color: popupRequestGame.isRequestLoading ? Theme.textDim : (ticked ? Theme.greenLight : Theme.textDim)
        MorvaneText {
            anchors.centerIn: parent
            visible: parent.ticked
            text: "\uf00c"
            textStyle: Theme.textIconSmall
            font.pixelSize: Theme.fontSizeSmall
            color: !parent.active || popupRequestGame.isRequestLoading ? Theme.textDim : Theme.surface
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
                    border.color: Theme.lineFrame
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
                                indicator: FormCheckIndicator {
                                    objectName: "regionBlockIndicator"
                                    anchors.centerIn: parent
                                    ticked: regionBlockCheckbox.checked
                                    active: regionBlockCheckbox.enabled
                                }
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
                                objectName: "regionBlockHelp"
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

                Rectangle {
                    id: pickProcessSection
                    objectName: "pickProcessSection"
                    Layout.fillWidth: true
                    Layout.preferredHeight: Math.max(142, pickProcessContent.implicitHeight + 40)
                    Layout.topMargin: 24
                    Layout.bottomMargin: 24
                    radius: Theme.radiusMedium
                    color: Theme.clear
                    border.color: Theme.lineFrame
                    border.width: 1
                    clip: true

                    ColumnLayout {
                        id: pickProcessContent
                        anchors.fill: parent
                        anchors.margins: 20
                        spacing: 14

                        MorvaneText {
                            objectName: "pickProcessTitle"
                            text: popupRequestGame.isPrivateServer || popupRequestGame.identifyOption === 1
                                  ? qsTr("Pick a running process (.exe)") : qsTr("Help us identify the game/app")
                            textStyle: Theme.textCardTitle
                            color: Theme.textPrimary
                        }
                        MorvaneText {
                            objectName: "pickProcessHint"
                            text: qsTr("Keep the game/app open so that it appears in the selection list.")
                            textStyle: Theme.textBody
                            color: Theme.textSecondary
                            visible: popupRequestGame.isPrivateServer
                            wrapMode: Text.WordWrap
                            Layout.fillWidth: true
                        }
                        IdentifyRadioButton {
                            objectName: "identifyNotInstalled"
                            value: 0
                            text: qsTr("I don't have it installed on my device")
                            visible: !popupRequestGame.isPrivateServer
                        }
                        IdentifyRadioButton {
                            objectName: "identifyProcess"
                            value: 1
                            text: qsTr("Pick a running process (.exe)")
                            visible: !popupRequestGame.isPrivateServer
                        }

                        Rectangle {
                            objectName: "processBox"
                            Layout.fillWidth: true
                            Layout.preferredHeight: innerBox.implicitHeight + 24
                            Layout.topMargin: 5
                            visible: popupRequestGame.identifyOption === 1
                            clip: true
                            radius: Theme.radiusMedium
                            color: Theme.clear
                            border.color: Theme.surfaceRaisedHover
                            border.width: 1

                            ColumnLayout {
                                id: innerBox
                                anchors.fill: parent
                                anchors.margins: 16
                                spacing: 24

                                TextField {
                                    id: tfSearch
                                    objectName: "tfSearch"
                                    enabled: !popupRequestGame.isRequestLoading
                                    Layout.preferredHeight: 44
                                    Layout.fillWidth: true
                                    implicitWidth: 0
                                    verticalAlignment: TextInput.AlignVCenter
                                    color: Theme.textPrimary
                                    font.family: Theme.textBody.family
                                    font.pixelSize: Theme.textBody.pixelSize
                                    placeholderText: ""
                                    leftPadding: 2 * searchIconText.width
                                    onTextChanged: GameRequestController.filter = text
                                    HoverHandler { id: hhSearch; cursorShape: Qt.IBeamCursor }
                                    background: Rectangle {
                                        radius: Theme.radiusMedium
                                        color: !tfSearch.enabled ? Theme.line
                                               : tfSearch.activeFocus ? Theme.surfaceRaised
                                               : hhSearch.hovered ? Theme.surfaceHighlight : Theme.surfaceRaised
                                        border.color: tfSearch.activeFocus ? Theme.textDim : Theme.clear
                                        border.width: tfSearch.activeFocus ? 1 : 0
                                        Behavior on color { ColorAnimation { duration: 120 } }
                                        Behavior on border.color { ColorAnimation { duration: 120 } }
                                        MorvaneText {
                                            anchors.left: parent.left
                                            anchors.leftMargin: 34
                                            anchors.verticalCenter: parent.verticalCenter
                                            text: qsTr("Search")
                                            textStyle: Theme.textBody
                                            color: !tfSearch.enabled ? Theme.fieldTextDisabled
                                                   : tfSearch.activeFocus ? Theme.fieldBorderFocus : Theme.textDim
                                            visible: tfSearch.text === ""
                                        }
                                        MorvaneText {
                                            id: searchIconText
                                            anchors.left: parent.left
                                            anchors.leftMargin: 10
                                            anchors.verticalCenter: parent.verticalCenter
                                            text: "\uf002"
                                            textStyle: Theme.textIconLarge
                                            color: Theme.textPrimary
                                        }
                                    }
                                }

                                ListView {
                                    id: processListView
                                    objectName: "processListView"
                                    property int delegateHeight: 18
                                    Layout.fillWidth: true
                                    implicitHeight: contentHeight
                                    Layout.preferredHeight: implicitHeight
                                    clip: true
                                    spacing: 16
                                    interactive: false
                                    model: GameRequestController.model
                                    delegate: Item {
                                        id: processDelegate
                                        required property var model
                                        required property int index
                                        objectName: "processRow_" + index
                                        width: processListView.width
                                        height: processListView.delegateHeight

                                        RowLayout {
                                            anchors.fill: parent
                                            spacing: 3
                                            CheckBox {
                                                id: checkbox
                                                objectName: "processCheckBox_" + processDelegate.index
                                                Layout.preferredWidth: 16
                                                Layout.preferredHeight: 16
                                                checked: processDelegate.model.checkState
                                                enabled: !popupRequestGame.isRequestLoading
                                                contentItem: null
                                                indicator: FormCheckIndicator {
                                                    anchors.centerIn: parent
                                                    ticked: checkbox.checked
                                                    active: checkbox.enabled
                                                    HoverHandler { cursorShape: Qt.PointingHandCursor }
                                                }
                                            }
                                            Item {
                                                Layout.preferredWidth: 8
                                                Layout.preferredHeight: 1
                                            }
                                            Image {
                                                objectName: "processIcon"
                                                Layout.preferredWidth: 16
                                                Layout.preferredHeight: 16
                                                sourceSize.width: 16
                                                sourceSize.height: 16
                                                source: processDelegate.model.decoration ?? ""
                                            }
                                            MorvaneText {
                                                objectName: "processName"
                                                text: processDelegate.model.name ?? ""
                                                textStyle: Theme.textBodyMedium
                                                color: Theme.textPrimary
                                            }
                                            MorvaneText {
                                                objectName: "processFile"
                                                text: "(" + (processDelegate.model.process ?? "") + ")"
                                                Layout.fillWidth: true
                                                Layout.rightMargin: 16
                                                textStyle: Theme.textBody
                                                color: Theme.textSecondary
                                                elide: Text.ElideRight
                                                horizontalAlignment: Text.AlignLeft
                                            }
                                        }
                                        // Over the whole row, box included: a click anywhere ticks or unticks
                                        // the process in the controller's list, where the ticks live.
                                        MouseArea {
                                            objectName: "processRowArea"
                                            anchors.fill: parent
                                            cursorShape: Qt.PointingHandCursor
                                            enabled: !popupRequestGame.isRequestLoading
                                            onClicked: processDelegate.model.checkState = !processDelegate.model.checkState
                                        }
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }

        MenuSeparatorCustom { Layout.fillWidth: true }

        RowLayout {
            Layout.alignment: Qt.AlignRight
            Layout.preferredHeight: 78
            spacing: 16

            Button {
                id: cancelButton
                objectName: "cancelButton"
                Layout.preferredHeight: 44
                Layout.preferredWidth: cancelButtonText.contentWidth + 28
                Layout.alignment: Qt.AlignVCenter
                enabled: !popupRequestGame.isRequestLoading
                onClicked: popupRequestGame.close()
                HoverHandler { cursorShape: Qt.PointingHandCursor }
                background: Rectangle {
                    color: Theme.clear
                    radius: Theme.radiusMedium
                }
                contentItem: MorvaneText {
                    id: cancelButtonText
                    text: qsTr("Cancel")
                    textStyle: Theme.textCardTitle
                    color: Theme.textPrimary
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    opacity: cancelButton.enabled ? 1 : 0.4
                }
            }

            Button {
                id: requestButton
                objectName: "requestButton"
                Layout.preferredHeight: 44
                Layout.preferredWidth: popupRequestGame.isRequestLoading ? loadingRowTexts.implicitWidth + 38
                                                                         : requestButtonText.contentWidth + 38
                Layout.alignment: Qt.AlignVCenter
                Layout.rightMargin: 24
                enabled: popupRequestGame.requestEnabled && !popupRequestGame.isRequestLoading
                onClicked: popupRequestGame.sendRequest()
                background: Rectangle {
                    radius: Theme.radiusMedium
                    color: popupRequestGame.isRequestLoading ? Theme.surfaceHighlight
                           : !requestButton.enabled ? Theme.surfaceRaised
                           : hhRequestBtn.hovered ? Theme.red : Theme.redAction
                    opacity: requestButton.pressed ? 0.7 : 1
                    Behavior on color { ColorAnimation { duration: 120 } }
                    Behavior on opacity { NumberAnimation { duration: 100 } }

                    RowLayout {
                        id: loadingRowTexts
                        objectName: "loadingRowTexts"
                        anchors.centerIn: parent
                        spacing: 8
                        visible: popupRequestGame.isRequestLoading
                        Image {
                            id: loadingLogo
                            source: "../../assets/images/loading-white-circle.svg"
                            Layout.preferredWidth: 16
                            Layout.preferredHeight: 16
                            Layout.alignment: Qt.AlignVCenter
                            sourceSize.width: 16
                            sourceSize.height: 16
                            smooth: true
                            transformOrigin: Item.Center
                            RotationAnimation {
                                target: loadingLogo
                                property: "rotation"
                                from: 0
                                to: 360
                                duration: 900
                                loops: Animation.Infinite
                                running: popupRequestGame.isRequestLoading
                            }
                        }
                        MorvaneText {
                            text: qsTr("Processing request")
                            textStyle: Theme.textCardTitle
                            color: Theme.textDim
                        }
                    }
                    MorvaneText {
                        id: requestButtonText
                        anchors.centerIn: parent
                        text: qsTr("Request")
                        textStyle: Theme.textCardTitle
                        color: Theme.textPrimary
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        opacity: requestButton.enabled ? 1 : 0.4
                        visible: !popupRequestGame.isRequestLoading
                    }
                }
                contentItem: Item {}
                HoverHandler { id: hhRequestBtn; cursorShape: Qt.PointingHandCursor }
                MorvaneToolTip {
                    objectName: "requestToolTip"
                    visible: hhRequestBtn.hovered && !requestButton.enabled && !popupRequestGame.isRequestLoading
                    title: popupRequestGame.nameValid && popupRequestGame.websiteValid
                           && (popupRequestGame.privateServerNameValid || !popupRequestGame.isPrivateServer)
                           && !popupRequestGame.processOk
                           ? qsTr("Pick a running process to continue.") : qsTr("Fill in all required fields to continue")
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

    // Slides in from beyond the parent's right edge and back out to it.
    enter: Transition {
        NumberAnimation {
            property: "x"
            from: popupRequestGame.parent ? popupRequestGame.parent.width : 0
            to: popupRequestGame.parent ? popupRequestGame.parent.width - popupRequestGame.width : 0
            duration: 100
            easing.type: Easing.InOutQuad
        }
    }
    exit: Transition {
        NumberAnimation {
            property: "x"
            from: popupRequestGame.parent ? popupRequestGame.parent.width - popupRequestGame.width : 0
            to: popupRequestGame.parent ? popupRequestGame.parent.width : 0
            duration: 100
            easing.type: Easing.InOutQuad
        }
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
