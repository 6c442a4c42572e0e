import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import morvane

// The small card in the window's bottom-right corner: icon, message, optional secondary
// text and button, a close cross and a countdown bar that hides the card when full.
Rectangle {
    id: rectangleMessage

    property string message: ""
    property string severity: ""
    property string iconSource: ""
    property string iconColor: ""
    property string bgColor: ""
    property string buttonMessage: ""
    property string auxMessage: ""
    property int autohideTimeoutSec: 0
    property bool isMultiInternetContext: false
    // Texts that came from outside the program are shown as they are, never as markup.
    property bool plainText: false
    // The guided tour keeps the card up: its cross does nothing while the tour runs.
    property bool tutorialRunning: false

    readonly property color shownIconColor: iconColor !== "" ? iconColor : Theme.textLight
    readonly property int textFormat: plainText ? Text.PlainText : Text.AutoText

    signal buttonAction()
    signal buttonClose()
    // The card is done without its cross: the countdown ran out or its link led elsewhere.
    signal dismissed()
    // The secondary link of a card about a request still on its way gives the request up.
    signal pendingRequestCancelled()

    function startStopTimer() {
        if (visible && autohideTimeoutSec !== 0) {
            timerProgressbar.start()
        } else {
            timerProgressbar.stop()
            progressBar.value = 0
        }
    }

    color: Theme.surfaceRaised
    width: 313
    height: implicitHeight
    implicitHeight: Math.max(contentLayout.implicitHeight + 32, 65)
    radius: Theme.radiusSmall
    border.width: 1
    border.color: "transparent"

    Component.onCompleted: startStopTimer()
    onAutohideTimeoutSecChanged: startStopTimer()
    onMessageChanged: progressBar.value = 0

    Timer {
        id: timerProgressbar
        objectName: "snackBarTimer"
        interval: 10
        repeat: true
        onTriggered: if (progressBar.value < progressBar.to) progressBar.value += 0.13
    }

    Text {
        text: "\uf00d"
        color: Theme.textPrimary
        font.family: Theme.iconFont
        font.pixelSize: Theme.px(14)
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 8
        MouseArea {
            objectName: "closeMark"
            anchors.fill: parent
            enabled: !rectangleMessage.tutorialRunning
            cursorShape: Qt.PointingHandCursor
            onClicked: {
                rectangleMessage.buttonClose()
                timerProgressbar.stop()
                progressBar.value = 0
            }
        }
    }

    ColumnLayout {
        id: contentLayout
        anchors.fill: parent
        anchors.topMargin: 8
        anchors.bottomMargin: 8
        anchors.rightMargin: 8
        anchors.leftMargin: 5

        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 0

            Text {
                id: snackBarIcon
                objectName: "snackBarIcon"
                visible: rectangleMessage.iconSource !== ""
                text: rectangleMessage.isMultiInternetContext ? "\uf057" : rectangleMessage.iconSource
                color: rectangleMessage.shownIconColor
                Layout.leftMargin: 10
                Layout.rightMargin: 10
                Layout.alignment: rectangleMessage.isMultiInternetContext ? Qt.AlignTop : Qt.AlignVCenter
                // The icon font: the display family has no such glyphs.
                font.family: Theme.iconFont
                font.pixelSize: Theme.px(18)
                font.weight: Font.Black
            }

            ColumnLayout {
                Layout.fillWidth: true
                Layout.fillHeight: true
                spacing: 8

                Label {
                    id: messageLabel
                    objectName: "snackBarMessage"
                    Layout.alignment: Qt.AlignLeft
                    Layout.leftMargin: 5
                    Layout.fillWidth: true
                    text: rectangleMessage.message
                    textFormat: rectangleMessage.textFormat
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontSizeBody
                    font.weight: 700
                    color: Theme.textLight
                    linkColor: Theme.textLight
                    wrapMode: Text.WordWrap
                    onLinkHovered: (link) => linkColor = link !== "" ? Theme.linkHover : color
                    onLinkActivated: (link) => Scripts.openWebUrl(link)

                    MouseArea {
                        id: mouseAreaCreateAccount
                        anchors.fill: parent
                        visible: rectangleMessage.message.indexOf("http") >= 0
                        hoverEnabled: true
                        acceptedButtons: Qt.NoButton
                        cursorShape: messageLabel.hoveredLink !== "" ? Qt.PointingHandCursor : Qt.ArrowCursor
                    }
                }

                Label {
                    id: labelAuxMessage
                    objectName: "snackBarAuxMessage"
                    Layout.alignment: Qt.AlignLeft | Qt.AlignTop
                    Layout.leftMargin: 5
                    Layout.fillWidth: true
                    visible: text !== ""
                    text: rectangleMessage.auxMessage
                    textFormat: rectangleMessage.textFormat
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontSizeSmall
                    font.weight: 400
                    color: Theme.textSecondary
                    linkColor: rectangleMessage.isMultiInternetContext ? Theme.white : color
                    wrapMode: Text.WordWrap
                    onLinkActivated: {
                        if (rectangleMessage.isMultiInternetContext) {
                            pagesLoader.open(Pages.multiInternet)
                            rectangleMessage.dismissed()
                        } else {
                            rectangleMessage.pendingRequestCancelled()
                        }
                    }
                    HoverHandler {
                        cursorShape: labelAuxMessage.hoveredLink !== "" ? Qt.PointingHandCursor : Qt.ArrowCursor
                    }
                }
            }

            Button {
                objectName: "actionButton"
                visible: rectangleMessage.buttonMessage !== ""
                padding: 10
                text: rectangleMessage.buttonMessage
                font.family: Theme.fontFamily
                font.bold: true
                font.pointSize: 10
                palette.buttonText: Theme.white
                background: Rectangle {
                    radius: Theme.radiusSmall
                    border.width: 1
                    border.color: Theme.white
                    color: rectangleMessage.color
                }
                HoverHandler { cursorShape: Qt.PointingHandCursor }
                onClicked: rectangleMessage.buttonAction()
            }
        }
    }

    ProgressBar {
        id: progressBar
        objectName: "snackBarProgress"
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        height: 4
        visible: rectangleMessage.autohideTimeoutSec !== 0
        from: 0
        to: 9 * rectangleMessage.autohideTimeoutSec
        value: 0
        onValueChanged: if (value === to) rectangleMessage.dismissed()
        contentItem: Rectangle {
            implicitHeight: progressBar.height
            width: progressBar.visualPosition * progressBar.width
            radius: Theme.radiusMedium
            color: rectangleMessage.shownIconColor
        }
        background: Rectangle {
            implicitWidth: progressBar.width
            implicitHeight: progressBar.height
            radius: Theme.radiusMedium
            color: "transparent"
        }
    }
}
