import QtQuick
import QtQuick.Layouts
import morvane

// The persistent toast across the top of the content: icon, message, auxiliary line,
// optional outlined button and a close mark. It stays until closed or replaced.
NoticeBody {
    id: rectangleMessage

    property string message: ""
    property string auxMessage: ""
    property string buttonMessage: ""
    property string iconSource: ""
    property bool isNoInternetToast: false
    property string borderColor: "transparent"
    property color iconColor: Theme.textPrimary
    property string severity: "info"
    // The guided tour keeps the toast up: its cross does nothing while the tour runs.
    property bool tutorialRunning: false

    readonly property bool buttonShown: buttonMessage !== ""
                                        && !(isNoInternetToast && pagesLoader.currentPage === Pages.help)

    signal buttonAction()
    signal buttonClose()

    title: message
    detail: auxMessage
    actionText: buttonMessage
    actionShown: buttonShown
    glyph: iconSource
    glyphColor: iconColor
    glyphBesideTitle: true
    dividerShown: buttonShown && !isNoInternetToast
    closeShown: !isNoInternetToast
    closeEnabled: !tutorialRunning

    color: Theme.toastErrorBackground
    border.color: borderColor
    implicitHeight: Theme.scale < 1 ? 92 : 108

    contentRow.anchors.leftMargin: 16
    contentRow.anchors.rightMargin: 16
    contentRow.spacing: 24

    glyphText.objectName: "toastIcon"
    glyphText.anchors.rightMargin: 16
    glyphText.anchors.topMargin: 2
    glyphText.font.pixelSize: Theme.fontSizeLarge

    textColumn.Layout.leftMargin: glyphText.width + 22
    textColumn.spacing: 4

    titleLabel.objectName: "toastText"
    titleLabel.Layout.topMargin: 12
    titleLabel.font.pixelSize: Theme.fontSizeLarge
    titleLabel.font.weight: 600

    detailLabel.objectName: "toastAuxText"
    detailLabel.Layout.bottomMargin: 12
    detailLabel.font.pixelSize: Theme.fontSizeBody

    actionButton.objectName: "toastButtonArea"
    actionButton.Layout.rightMargin: 10
    actionButton.Layout.preferredHeight: 44
    actionButton.font.pointSize: 10

    divider.objectName: "toastDivider"

    closeText.objectName: "toastCloseMark"
    closeText.Layout.rightMargin: 15
    closeText.Layout.alignment: Qt.AlignVCenter
    closeText.font.pixelSize: Theme.glyphSizeMedium

    // Any link of a toast leads to the signed-in pricing page; the link itself is the
    // fallback when signing in the address fails.
    onTitleLinkActivated: (link) => Scripts.openAuthenticatedUrl(
                              Scripts.getDynamicPath("pricing", "Software", "renew", "renew", true), link)
    onActionClicked: buttonAction()
    onCloseClicked: buttonClose()
}
