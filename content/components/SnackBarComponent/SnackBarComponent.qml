import QtQuick
import QtQuick.Layouts
import morvane

// The small card in the window's bottom-right corner: icon, message, optional secondary
// text and button, a close cross and a countdown bar that hides the card when full.
NoticeBody {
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
    // The guided tour keeps the card up: its cross does nothing while the tour runs.
    property bool tutorialRunning: false

    readonly property color shownIconColor: iconColor !== "" ? iconColor : Theme.textLight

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
            countdownValue = 0
        }
    }

    title: message
    detail: auxMessage
    actionText: buttonMessage
    glyph: isMultiInternetContext ? "\uf057" : iconSource
    glyphShown: iconSource !== ""
    glyphColor: shownIconColor
    closeInCorner: true
    closeEnabled: !tutorialRunning
    detailLinksActive: true
    countdownShown: autohideTimeoutSec !== 0
    countdownSteps: 9 * autohideTimeoutSec
    countdownColor: shownIconColor

    color: Theme.surfaceRaised
    width: 313
    height: implicitHeight
    implicitHeight: Math.max(contentRow.implicitHeight + 32, 65)

    contentRow.anchors.topMargin: 8
    contentRow.anchors.bottomMargin: 8
    contentRow.anchors.rightMargin: 8
    contentRow.anchors.leftMargin: 5
    contentRow.spacing: 0

    glyphText.objectName: "snackBarIcon"
    glyphText.Layout.leftMargin: 10
    glyphText.Layout.rightMargin: 10
    glyphText.Layout.alignment: isMultiInternetContext ? Qt.AlignTop : Qt.AlignVCenter
    glyphText.font.pixelSize: Theme.px(18)
    glyphText.font.weight: Font.Black

    textColumn.Layout.fillHeight: true
    textColumn.spacing: 8

    titleLabel.objectName: "snackBarMessage"
    titleLabel.Layout.alignment: Qt.AlignLeft
    titleLabel.Layout.leftMargin: 5
    titleLabel.font.pixelSize: Theme.fontSizeBody
    titleLabel.font.weight: 700
    titleLabel.color: Theme.textLight

    detailLabel.objectName: "snackBarAuxMessage"
    detailLabel.Layout.alignment: Qt.AlignLeft | Qt.AlignTop
    detailLabel.Layout.leftMargin: 5
    detailLabel.visible: auxMessage !== ""
    detailLabel.font.pixelSize: Theme.fontSizeSmall
    detailLabel.linkColor: isMultiInternetContext ? Theme.white : detailLabel.color

    actionButton.objectName: "actionButton"
    actionButton.font.pointSize: 10

    closeText.anchors.margins: 8
    closeText.font.pixelSize: Theme.px(14)

    countdownBar.objectName: "snackBarProgress"

    Component.onCompleted: startStopTimer()
    onAutohideTimeoutSecChanged: startStopTimer()
    onMessageChanged: countdownValue = 0
    onCountdownValueChanged: if (countdownValue === countdownBar.to) dismissed()
    onTitleLinkActivated: (link) => Scripts.openWebUrl(link)
    onDetailLinkActivated: {
        if (isMultiInternetContext) {
            pagesLoader.open(Pages.multiInternet)
            dismissed()
        } else {
            pendingRequestCancelled()
        }
    }
    onActionClicked: buttonAction()
    onCloseClicked: {
        buttonClose()
        timerProgressbar.stop()
        countdownValue = 0
    }

    Timer {
        id: timerProgressbar
        objectName: "snackBarTimer"
        interval: 10
        repeat: true
        onTriggered: if (rectangleMessage.countdownValue < rectangleMessage.countdownBar.to) rectangleMessage.countdownValue += 0.13
    }
}
