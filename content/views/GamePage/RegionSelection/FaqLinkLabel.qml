import QtQuick
import QtQuick.Controls.Basic
import morvane

// "Find out more FAQ": the knowledge base of the service's web site, opened in the browser.
Label {
    id: labelFindOutMore
    // The window, as the shell gives every part of it: the only read of the document that loads
    // it, which the linter cannot see from here.
    readonly property var shell: main // qmllint disable unqualified
    objectName: "labelFindOutMore"

    readonly property string knowledgeBaseUrl: labelFindOutMore.shell.websiteUrl + "/knowledgebase"

    wrapMode: Text.WordWrap
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontSizeBody
    font.weight: 400
    font.bold: true
    color: Theme.textDim
    text: qsTr("Find out more ") + "<font color='" + Theme.textPrimary + "'>\n<a href=\"" + Scripts.escapeHtml(knowledgeBaseUrl) + "\">"
          + qsTr("FAQ") + "</a>.</font>"
    onLinkActivated: (link) => AppController.openUrl(link)

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.NoButton
        cursorShape: labelFindOutMore.hoveredLink !== "" ? Qt.PointingHandCursor : Qt.ArrowCursor
    }
}
