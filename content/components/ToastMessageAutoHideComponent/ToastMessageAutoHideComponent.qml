import QtQuick
import QtQuick.Layouts
import morvane

// The toast that hides itself: after autohideTimeoutSec it fades out over a second, with
// a countdown line along its bottom edge coloured by severity.
NoticeBody {
    id: rectangleMessage

    property string message: ""
    property string auxMessage: ""
    property string severity: ""
    property string iconSource: ""
    property string buttonMessage: ""
    property int autohideTimeoutSec: 0
    property string borderColor: "transparent"
    property color iconColor: Theme.textPrimary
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
            countdownValue = 0
        }
    }

    title: message
    detail: auxMessage
    actionText: buttonMessage
    glyph: iconSource
    glyphColor: iconColor
    closeEnabled: !tutorialRunning
    holdsClicks: true
    countdownShown: autohideTimeoutSec !== 0
    countdownSteps: autohideTimeoutSec * 9
    countdownColor: severity === "success" ? Theme.green : severity === "info" ? Theme.textLight : Theme.redAlert

    color: Theme.toastErrorBackground
    border.color: borderColor
    visible: !tutorialRunning
    width: (parent ? parent.width - 70 : 0) * Theme.scale
    height: Theme.px(84)

    contentRow.anchors.margins: Theme.px(10)

    glyphText.objectName: "toastIcon"
    glyphText.Layout.bottomMargin: 5
    glyphText.font.pixelSize: Math.max(Theme.px(18), 15)

    textColumn.Layout.leftMargin: Theme.px(15)
    textColumn.Layout.bottomMargin: Theme.px(5)
    textColumn.Layout.alignment: Qt.AlignLeft

    titleLabel.objectName: "toastText"
    titleLabel.font.pixelSize: Math.max(Theme.px(18), 15)
    titleLabel.font.weight: 500

    detailLabel.objectName: "toastAuxText"
    detailLabel.font.pixelSize: Math.max(Theme.px(14), 12)

    actionButton.objectName: "toastButtonArea"
    actionButton.font.pointSize: Math.max(Theme.px(10), 9)

    closeText.Layout.rightMargin: 15
    closeText.Layout.bottomMargin: 5
    closeText.font.pixelSize: Math.max(Theme.px(22), 18)

    countdownBar.objectName: "autoHideProgress"
    countdownLine.objectName: "autoHideLine"

    Component.onCompleted: startStopTimer()
    onAutohideTimeoutSecChanged: startStopTimer()
    onTitleLinkActivated: (link) => Scripts.openWebUrl(link)
    onActionClicked: buttonAction()
    onCloseClicked: {
        buttonClose()
        startStopTimer()
        rectangleMessage.visible = false
        timerToast.stop()
        timerProgressbar.stop()
        countdownValue = 0
    }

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
            if (rectangleMessage.countdownValue >= rectangleMessage.countdownBar.to)
                rectangleMessage.countdownValue = 1
            else
                rectangleMessage.countdownValue += 0.18
        }
    }
}
