pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import morvane

// Asks for a rating of the connection that just ended and sends it to the event service.
// Its host is the window's loader `popOverCSAT`, which keeps what must outlive one pop-over:
// whether it is folded, whether it was answered, and with what.
Column {
    id: root
    // The window, as the shell gives every part of it: the only read of the document that loads
    // it, which the linter cannot see from here.
    readonly property var shell: main // qmllint disable unqualified
    objectName: "popOverCSATRoot"

    // Given by the host as it places the pop-over.
    property var connectionId
    property var appName
    property string appIcon: ""
    property bool expanded: false
    property bool commentFieldOpen: false
    // The event service's address, from the event-service option or its configured default.
    property string reportUrl: "https://" + AppController.getEventService()
                               + "/event.v1.EventService/ConnectionCsatReport"
    readonly property int maxComment: 200
    readonly property int score: evaluationButtonsGroup.selectedButtonIndex + 1
    property var pendingRequest: null

    signal closeClicked()

    function close() {
        dropPendingRequest()
        popOverCSAT.openCSAT = false
        closeClicked()
    }

    // A reply that comes after the pop-over closed records nothing.
    function dropPendingRequest() {
        if (!pendingRequest)
            return
        var request = pendingRequest
        pendingRequest = null
        request.onreadystatechange = function () {}
        request.abort()
    }

    function submit() {
        AppController.dontShowCsat = checkboxComponent.checked
        sendButton.enabled = false
        var body = JSON.stringify({
            session: {
                user_id: ProfileController.userId,
                authentication_token: ProfileController.authToken,
                authentication_session_id: ProfileController.sessionId
            },
            connection_id: root.connectionId,
            score: root.score,
            feedback: feedbackText.text
        })
        var request = new XMLHttpRequest()
        var chosen = root.score
        request.onreadystatechange = function () {
            if (request.readyState !== XMLHttpRequest.DONE || request !== root.pendingRequest)
                return
            root.pendingRequest = null
            console.log("Status Code:", request.status, request.statusText, "Response:", request.responseText)
            // Only a reply the service accepted counts; anything else lets the user try again.
            if (request.status >= 200 && request.status < 300) {
                popOverCSAT.openCSAT = false
                popOverCSAT.answered = true
                popOverCSAT.chosenRating = chosen
            } else {
                console.log("Request failed", request.status, request.statusText)
                sendButton.enabled = true
            }
        }
        pendingRequest = request
        request.open("POST", reportUrl)
        request.setRequestHeader("Content-Type", "application/json")
        request.send(body)
    }

    // Keeps the comment at its limit by dropping what was just typed or pasted before the cursor.
    function limitComment() {
        var surplus = feedbackText.length - maxComment
        if (surplus <= 0)
            return
        var end = feedbackText.cursorPosition
        feedbackText.remove(Math.max(0, end - surplus), end)
        if (feedbackText.length > maxComment)
            feedbackText.remove(maxComment, feedbackText.length)
    }

    width: 430
    spacing: expanded ? -10 : 0
    Behavior on spacing { NumberAnimation { duration: 400 } }

    Component.onDestruction: dropPendingRequest()

    // Slides in from below the window's bottom edge; the column keeps its children's places.
    transform: Translate {
        id: slideIn
        NumberAnimation on y { from: root.shell.height; to: 0; duration: 200; easing.type: Easing.OutBounce }
    }

    Rectangle {
        id: header
        objectName: "csatHeader"
        width: root.width
        height: 72
        radius: Theme.radiusMedium
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0.1; color: Theme.surfaceRaisedHover }
            GradientStop { position: 1.0; color: Theme.surface }
        }

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 24
            anchors.rightMargin: 24
            spacing: 0
            Item {
                Layout.preferredWidth: 32
                Layout.preferredHeight: 32
                Layout.alignment: Qt.AlignVCenter
                AppIcon {
                    anchors.fill: parent
                    iconSource: root.appIcon
                }
            }
            Text {
                id: textRate
                Layout.leftMargin: 12
                Layout.alignment: Qt.AlignVCenter
                Layout.preferredWidth: implicitWidth
                text: qsTr("Rate your connection")
                color: Theme.white
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontSizeLarge
                font.weight: 700
                wrapMode: Text.WordWrap
            }
            Item { Layout.fillWidth: true }
            MorvaneText {
                id: chevron
                objectName: "csatChevron"
                textStyle: Theme.textIconLarge
                Layout.alignment: Qt.AlignVCenter
                text: "\uf077"
                color: Theme.textPrimary
                rotation: root.expanded ? 180 : 0
                Behavior on rotation { NumberAnimation { duration: 200 } }
            }
        }
        MouseArea {
            id: headerMouseArea
            objectName: "headerMouseArea"
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: popOverCSAT.expanded = !popOverCSAT.expanded
        }
    }

    Rectangle {
        id: body
        objectName: "csatBody"
        width: root.width
        height: !root.expanded ? 0 : root.commentFieldOpen ? 368 : 283
        opacity: root.expanded ? 1 : 0
        radius: Theme.radiusMedium
        gradient: Gradient {
            GradientStop { position: 0.1; color: Theme.surface }
            GradientStop { position: 1.0; color: Theme.surfaceRaised }
        }
        Behavior on height { NumberAnimation { duration: 400; easing.type: Easing.OutBack } }
        Behavior on opacity { NumberAnimation { duration: 400 } }

        // Keeps clicks and wheel turns on the body's empty parts off the page beneath.
        MouseArea {
            id: popoverMouseArea
            objectName: "popoverMouseArea"
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
            hoverEnabled: true
            propagateComposedEvents: false
            preventStealing: true
            onClicked: (mouse) => mouse.accepted = true
            onWheel: (wheel) => wheel.accepted = true
        }

        Rectangle {
            width: parent.width
            height: 1
            color: Theme.line
        }

        ColumnLayout {
            anchors.fill: parent
            anchors.topMargin: 24
            spacing: 0
            visible: body.height > 0
            clip: true

            Item { Layout.preferredHeight: 10 }

            ButtonGroup {
                id: evaluationButtonsGroup
                property int selectedButtonIndex: 0
                exclusive: true
            }

            RowLayout {
                id: evaluationButtons
                Layout.preferredHeight: 80
                Layout.fillWidth: true
                Layout.leftMargin: 50
                Layout.rightMargin: 50
                Layout.alignment: Qt.AlignHCenter
                spacing: 16

                Repeater {
                    model: ListModel {
                        ListElement { imgDefault: "bad.png"; imgHover: "bad_hover.png"; imgSelected: "bad_selected.png"; btnText: QT_TR_NOOP("Bad") }
                        ListElement { imgDefault: "regular.png"; imgHover: "regular_hover.png"; imgSelected: "regular_selected.png"; btnText: QT_TR_NOOP("Regular") }
                        ListElement { imgDefault: "great.png"; imgHover: "great_hover.png"; imgSelected: "great_selected.png"; btnText: QT_TR_NOOP("Great") }
                    }
                    delegate: ToolButton {
                        id: rateEmojiButton
                        required property int index
                        required property string imgDefault
                        required property string imgHover
                        required property string imgSelected
                        required property string btnText
                        readonly property string folder: "qrc:/qt/qml/morvane/content/assets/images/popOverCSAT/"
                        objectName: "rateEmojiButton" + index
                        Layout.preferredHeight: 80
                        Layout.fillWidth: true
                        Layout.alignment: Qt.AlignHCenter
                        checkable: true
                        ButtonGroup.group: evaluationButtonsGroup
                        onCheckedChanged: if (checked) evaluationButtonsGroup.selectedButtonIndex = index
                        HoverHandler { cursorShape: Qt.PointingHandCursor }
                        background: Rectangle {
                            color: Theme.surfaceRaisedHover
                            radius: Theme.radiusMedium
                            opacity: rateEmojiButton.pressed ? 0.6 : rateEmojiButton.checked || rateEmojiButton.hovered ? 1 : 0
                            Behavior on opacity { NumberAnimation { duration: 50 } }
                        }
                        contentItem: ColumnLayout {
                            spacing: 8
                            Image {
                                objectName: "rateFace"
                                Layout.alignment: Qt.AlignHCenter
                                Layout.topMargin: 8
                                sourceSize.width: 40
                                sourceSize.height: 40
                                source: rateEmojiButton.folder + (rateEmojiButton.checked ? rateEmojiButton.imgSelected
                                        : rateEmojiButton.hovered ? rateEmojiButton.imgHover : rateEmojiButton.imgDefault)
                            }
                            MorvaneText {
                                textStyle: Theme.textBodyMedium
                                Layout.alignment: Qt.AlignHCenter
                                Layout.bottomMargin: 8
                                text: qsTr(rateEmojiButton.btnText)
                                color: Theme.textPrimary
                            }
                        }
                    }
                }
            }

            Item { Layout.preferredHeight: 16 }

            Flickable {
                id: csatTextAreaFlickable
                objectName: "csatTextAreaFlickable"
                Layout.preferredHeight: root.commentFieldOpen ? 88 : 0
                Layout.fillWidth: true
                Layout.leftMargin: 32
                Layout.rightMargin: 32
                clip: true
                ScrollBar.vertical: CustomScrollBar { policy: ScrollBar.AsNeeded }

                TextArea.flickable: TextArea {
                    id: feedbackText
                    objectName: "feedbackText"
                    width: csatTextAreaFlickable.width
                    height: 88
                    textFormat: TextEdit.PlainText
                    wrapMode: TextEdit.WrapAtWordBoundaryOrAnywhere
                    clip: true
                    color: Theme.textPrimary
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontSizeBody
                    leftPadding: 16
                    rightPadding: 16
                    topPadding: 8
                    bottomPadding: 8
                    verticalAlignment: TextEdit.AlignTop
                    background: Rectangle {
                        color: Theme.surfaceDeepest
                        border.width: 1
                        border.color: Theme.line
                        radius: Theme.radiusMedium
                    }
                    onTextChanged: root.limitComment()

                    MorvaneText {
                        id: innerPlaceholderText
                        objectName: "innerPlaceholderText"
                        anchors.fill: parent
                        anchors.leftMargin: feedbackText.leftPadding
                        anchors.rightMargin: feedbackText.rightPadding
                        anchors.topMargin: feedbackText.topPadding
                        anchors.bottomMargin: feedbackText.bottomPadding
                        text: qsTr("Help us understand your choice! Tell us your reasons. Your feedback is important!")
                        color: Theme.textDim
                        textStyle: Theme.textBody
                        lineHeightMode: Text.FixedHeight
                        lineHeight: 24
                        horizontalAlignment: Text.AlignLeft
                        verticalAlignment: Text.AlignTop
                        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                        clip: true
                        visible: feedbackText.length === 0 && !feedbackText.activeFocus
                    }
                }
            }

            MorvaneText {
                id: letterCount
                objectName: "letterCount"
                Layout.alignment: Qt.AlignRight
                Layout.rightMargin: 32
                Layout.topMargin: 4
                text: feedbackText.length + "/" + root.maxComment
                textStyle: Theme.textCaption
                color: Theme.textDim
                opacity: root.commentFieldOpen ? 1 : 0
                Behavior on opacity { NumberAnimation { duration: 200 } }
            }

            ToolButton {
                id: addCommentButton
                objectName: "addCommentButton"
                Layout.preferredHeight: 32
                Layout.preferredWidth: commentIcon.width + commentText.width + 21
                Layout.topMargin: -8
                Layout.leftMargin: 32
                flat: true
                font.family: Theme.fontFamily
                HoverHandler { cursorShape: Qt.PointingHandCursor }
                background: Rectangle {
                    color: Theme.surfaceRaisedHover
                    radius: Theme.radiusMedium
                    opacity: addCommentButton.pressed ? 0.6 : addCommentButton.hovered ? 1 : 0
                    Behavior on opacity { NumberAnimation { duration: 50 } }
                }
                contentItem: Item {
                    Row {
                        anchors.fill: parent
                        anchors.leftMargin: 9
                        spacing: 10
                        MorvaneText {
                            id: commentIcon
                            textStyle: Theme.textIcon
                            anchors.verticalCenter: parent.verticalCenter
                            text: root.commentFieldOpen ? "\uf1f8" : "\uf067"
                            color: Theme.textSecondary
                        }
                        MorvaneText {
                            id: commentText
                            objectName: "commentText"
                            textStyle: Theme.textBodyStrong
                            anchors.verticalCenter: parent.verticalCenter
                            text: root.commentFieldOpen ? qsTr("Remove comment") : qsTr("Add comment")
                            color: Theme.textSecondary
                        }
                    }
                }
                onClicked: {
                    feedbackText.clear()
                    root.commentFieldOpen = !root.commentFieldOpen
                }
            }

            Item { Layout.preferredHeight: 16 }

            Rectangle {
                Layout.preferredHeight: 1
                Layout.fillWidth: true
                color: Theme.line
            }

            RowLayout {
                Layout.preferredHeight: 72
                Layout.fillWidth: true
                Layout.leftMargin: 32
                Layout.rightMargin: 32
                spacing: 8

                CheckBoxComponent {
                    id: checkboxComponent
                    objectName: "checkboxComponent"
                    Layout.preferredWidth: 16
                    Layout.preferredHeight: 16
                    rectWidth: 16
                    rectHeight: 16
                    textColor: Theme.textSecondary
                    font.pixelSize: Theme.fontSizeBody
                    autoToggle: false
                    checked: false
                    onClickedImpl: checked = !checked

                    MorvaneText {
                        id: checkboxLabel
                        objectName: "dontShowAgainLabel"
                        x: parent.width + 8
                        y: 0
                        text: qsTr("Don't show again")
                        textStyle: Theme.textBody
                        color: Theme.textSecondary
                        wrapMode: Text.WordWrap
                        MouseArea {
                            anchors.fill: parent
                            cursorShape: Qt.PointingHandCursor
                            onClicked: checkboxComponent.checked = !checkboxComponent.checked
                        }
                    }
                }

                Item { Layout.fillWidth: true }

                MorvaneButton {
                    id: closeButton
                    objectName: "closeButton"
                    kind: MorvaneButton.Outline
                    Layout.preferredHeight: 32
                    Layout.alignment: Qt.AlignRight
                    horizontalPadding: 14
                    text: qsTr("Close")
                    font.pixelSize: Theme.fontSizeBody
                    font.weight: Font.Medium
                    radius: Theme.radiusMedium
                    hoverColor: Theme.clear
                    pressedOpacity: 0.6
                    onClicked: root.close()
                }

                MorvaneButton {
                    id: sendButton
                    objectName: "sendButton"
                    Layout.preferredHeight: 32
                    Layout.alignment: Qt.AlignRight
                    horizontalPadding: 14
                    enabled: evaluationButtonsGroup.checkedButton !== null
                    text: qsTr("Submit")
                    font.pixelSize: Theme.fontSizeBody
                    font.weight: Font.Medium
                    radius: Theme.radiusMedium
                    textColor: Theme.textPrimary
                    hoverColor: Theme.redAction
                    pressedOpacity: 0.4
                    background.objectName: "sendButtonBackground"
                    onClicked: root.submit()
                }
            }
        }
    }
}
