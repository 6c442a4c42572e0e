import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import morvane

// The toast that hides itself: after autohideTimeoutSec it fades out over a second, with
// a countdown line along its bottom edge coloured by severity.
Rectangle {
    id: rectangleMessage

    property string message: ""
    property string auxMessage: ""
    property string severity: ""
    property string iconSource: ""
    property string buttonMessage: ""
    property int autohideTimeoutSec: 0
    property string borderColor: "transparent"
    property string iconColor: Theme.textPrimary
    // Texts that came from outside the program are shown as they are, never as markup.
    property bool plainText: false
    // The guided tour hides the toast and keeps its cross from closing it.
    property bool tutorialRunning: false

    signal buttonAction()
    signal buttonClose()
    // The time ran out; the toast fades out after this.
    signal expired()

    function startStopTimer() {
        if (visible && autohideTimeoutSec !== 0) {
            timerToast.start()
            timerProgressbar.start()
        } else {
            timerToast.stop()
            timerProgressbar.stop()
            progressBar.value = 0
        }
    }

    color: Theme.toastErrorBackground
    radius: Theme.radiusSmall
    border.width: 1
    border.color: borderColor
    visible: !tutorialRunning
    width: (parent ? parent.width - 70 : 0) * Theme.scale
    height: Theme.px(84)

    Component.onCompleted: startStopTimer()
    onAutohideTimeoutSecChanged: startStopTimer()

    // Clicks on the toast stop here rather than reaching what lies below it.
    MouseArea { anchors.fill: parent }

    NumberAnimation {
        id: fadeOutAnimation
        target: rectangleMessage
        property: "opacity"
        to: 0
        duration: 1000
        easing.type: Easing.InOutQuad
        onFinished: rectangleMessage.visible = false
    }

    Timer {
        id: timerToast
        objectName: "autoHideTimer"
        interval: rectangleMessage.autohideTimeoutSec * 1000
        repeat: false
        onTriggered: {
            rectangleMessage.expired()
            timerToast.stop()
            fadeOutAnimation.start()
        }
    }

    Timer {
        id: timerProgressbar
        objectName: "autoHideProgressTimer"
        interval: 20
        repeat: true
        onTriggered: {
            if (progressBar.value >= progressBar.to)
                progressBar.value = 1
            else
                progressBar.value += 0.18
        }
    }

    RowLayout {
        anchors.fill: parent
        anchors.margins: Theme.px(10)

        Text {
            objectName: "toastIcon"
            text: rectangleMessage.iconSource
            visible: rectangleMessage.iconSource !== ""
            color: rectangleMessage.iconColor
            font.family: Theme.iconFont
            font.pixelSize: Math.max(Theme.px(18), 15)
            Layout.bottomMargin: 5
        }

        ColumnLayout {
            Layout.leftMargin: Theme.px(15)
            Layout.bottomMargin: Theme.px(5)
            Layout.alignment: Qt.AlignLeft
            Layout.fillWidth: true

            Label {
                id: messageLabel
                objectName: "toastText"
                Layout.fillWidth: true
                font.family: Theme.fontFamily
                font.pixelSize: Math.max(Theme.px(18), 15)
                font.weight: 500
                color: Theme.white
                linkColor: color
                text: rectangleMessage.message
                textFormat: rectangleMessage.plainText ? Text.PlainText : Text.AutoText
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
                objectName: "toastAuxText"
                Layout.fillWidth: true
                font.family: Theme.fontFamily
                font.pixelSize: Math.max(Theme.px(14), 12)
                color: Theme.textSecondary
                text: rectangleMessage.auxMessage
                textFormat: rectangleMessage.plainText ? Text.PlainText : Text.AutoText
                wrapMode: Text.WordWrap
            }
        }

        Button {
            objectName: "toastButtonArea"
            visible: rectangleMessage.buttonMessage !== ""
            padding: 10
            text: rectangleMessage.buttonMessage
            font.family: Theme.fontFamily
            font.bold: true
            font.pointSize: Math.max(Theme.px(10), 9)
            palette.buttonText: Theme.white
            background: Rectangle {
                color: rectangleMessage.color
                border.width: 1
                border.color: Theme.white
                radius: Theme.radiusSmall
            }
            HoverHandler { cursorShape: Qt.PointingHandCursor }
            onClicked: rectangleMessage.buttonAction()
        }

        Text {
            text: "\uf00d"
            font.family: Theme.iconFont
            font.pixelSize: Math.max(Theme.px(22), 18)
            color: Theme.textPrimary
            Layout.rightMargin: 15
            Layout.bottomMargin: 5
            MouseArea {
                objectName: "closeMark"
                anchors.fill: parent
                enabled: !rectangleMessage.tutorialRunning
                cursorShape: Qt.PointingHandCursor
                onClicked: {
                    rectangleMessage.buttonClose()
                    rectangleMessage.startStopTimer()
                    rectangleMessage.visible = false
                    timerToast.stop()
                    timerProgressbar.stop()
                    progressBar.value = 0
                }
            }
        }
    }

    ProgressBar {
        id: progressBar
        objectName: "autoHideProgress"
        visible: rectangleMessage.autohideTimeoutSec !== 0
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        height: 4
        width: rectangleMessage.width
        from: 0
        to: rectangleMessage.autohideTimeoutSec * 9
        value: 0
        contentItem: Rectangle {
            objectName: "autoHideLine"
            implicitHeight: progressBar.height
            width: progressBar.visualPosition * progressBar.width
            radius: Theme.radiusMedium
            color: rectangleMessage.severity === "success" ? Theme.green
                 : rectangleMessage.severity === "info" ? Theme.textLight : Theme.redAlert
        }
        background: Rectangle {
            implicitWidth: progressBar.width
            implicitHeight: progressBar.height
            radius: Theme.radiusMedium
            color: "transparent"
        }
    }
}
