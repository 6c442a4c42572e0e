import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import morvane

// The persistent toast across the top of the content: icon, message, auxiliary line,
// optional outlined button and a close mark. It stays until closed or replaced.
Rectangle {
    id: rectangleMessage

    property string message: ""
    property string auxMessage: ""
    property string buttonMessage: ""
    property string iconSource: ""
    property bool isNoInternetToast: false
    property string borderColor: "transparent"
    property string iconColor: Theme.textPrimary
    property string severity: "info"
    // Texts that came from outside the program are shown as they are, never as markup.
    property bool plainText: false
    // The guided tour keeps the toast up: its cross does nothing while the tour runs.
    property bool tutorialRunning: false

    readonly property bool buttonShown: buttonMessage !== ""
                                        && !(isNoInternetToast && pagesLoader.currentPage === Pages.help)

    signal buttonAction()
    signal buttonClose()

    color: Theme.toastErrorBackground
    radius: Theme.radiusSmall
    border.width: 1
    border.color: borderColor
    implicitHeight: Theme.scale < 1 ? 92 : 108

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        spacing: 24

        ColumnLayout {
            Layout.leftMargin: icon.width + 22
            Layout.fillWidth: true
            spacing: 4

            Label {
                id: messageLabel
                objectName: "toastText"
                Layout.fillWidth: true
                Layout.topMargin: 12
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontSizeLarge
                font.weight: 600
                color: Theme.white
                linkColor: color
                text: rectangleMessage.message
                textFormat: rectangleMessage.plainText ? Text.PlainText : Text.AutoText
                wrapMode: Text.WordWrap
                onLinkHovered: (link) => linkColor = link !== "" ? Theme.linkHover : color
                // Any link of a toast leads to the signed-in pricing page; the link itself
                // is the fallback when signing in the address fails.
                onLinkActivated: (link) => Scripts.openAuthenticatedUrl(
                                     Scripts.getDynamicPath("pricing", "Software", "renew", "renew", true), link)

                Text {
                    id: icon
                    objectName: "toastIcon"
                    text: rectangleMessage.iconSource !== "" ? rectangleMessage.iconSource : ""
                    visible: rectangleMessage.iconSource !== ""
                    color: rectangleMessage.iconColor
                    font.family: Theme.iconFont
                    font.pixelSize: Theme.fontSizeLarge
                    anchors.right: parent.left
                    anchors.rightMargin: 16
                    anchors.top: parent.top
                    anchors.topMargin: 2
                }
                MouseArea {
                    anchors.fill: parent
                    visible: rectangleMessage.message.indexOf("http") >= 0
                    hoverEnabled: true
                    acceptedButtons: Qt.NoButton
                    cursorShape: messageLabel.hoveredLink !== "" ? Qt.PointingHandCursor : Qt.ArrowCursor
                }
            }

            Label {
                id: auxMessageLabel
                objectName: "toastAuxText"
                Layout.fillWidth: true
                Layout.bottomMargin: 12
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontSizeBody
                color: Theme.textSecondary
                text: rectangleMessage.auxMessage
                textFormat: rectangleMessage.plainText ? Text.PlainText : Text.AutoText
                wrapMode: Text.WordWrap
            }
        }

        Button {
            id: buttonAction
            objectName: "toastButtonArea"
            visible: rectangleMessage.buttonShown
            Layout.rightMargin: 10
            Layout.preferredHeight: 44
            padding: 10
            text: rectangleMessage.buttonMessage
            font.family: Theme.fontFamily
            font.bold: true
            font.pointSize: 10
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

        Rectangle {
            objectName: "toastDivider"
            visible: buttonAction.visible && !rectangleMessage.isNoInternetToast
            Layout.preferredWidth: 1
            Layout.preferredHeight: 0.7 * buttonAction.height
            Layout.alignment: Qt.AlignVCenter
            color: Theme.line
        }

        Text {
            objectName: "toastCloseMark"
            visible: !rectangleMessage.isNoInternetToast
            text: "\uf00d"
            font.family: Theme.iconFont
            font.pixelSize: Theme.glyphSizeMedium
            color: Theme.textPrimary
            Layout.rightMargin: 15
            Layout.alignment: Qt.AlignVCenter
            MouseArea {
                objectName: "closeMark"
                anchors.fill: parent
                enabled: !rectangleMessage.tutorialRunning
                cursorShape: Qt.PointingHandCursor
                onClicked: rectangleMessage.buttonClose()
            }
        }
    }
}
