import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import morvane

// One support channel of the help page: the knowledge base and the chat open signed in,
// any other channel is the community server.
Rectangle {
    id: root
    // The window, as the shell gives every part of it: the only read of the document that loads
    // it, which the linter cannot see from here.
    readonly property var shell: main // qmllint disable unqualified

    property string iconSource: ""
    property string fontFamily: ""
    property string helperName: ""
    property string helperSubtext: ""
    property bool isHovered: false
    property string fallbackLinkTo: ""
    required property string nameInEvent
    readonly property string discordInviteUrl: "https://discord.gg/invite/morvane?utm_source=Software_V5&utm_medium=General&utm_campaign=button_discord&utm_content=alwayson"

    color: isHovered ? Theme.surfaceRaised : Theme.surface
    border.width: 1
    border.color: Theme.line
    radius: Theme.radiusLarge

    function activate() {
        AppController.track("get_in_touch_option_selected", { button_name: nameInEvent })
        if (nameInEvent === "FAQ") {
            root.shell.hideAuthSnackBar = false
            Scripts.openAuthenticatedUrl(Scripts.getDynamicPath("knowledgebase", "Software_V5", "General",
                                                                "stay_in_blog_post"), fallbackLinkTo)
        } else if (nameInEvent === "Chat") {
            root.shell.hideAuthSnackBar = false
            Scripts.openAuthenticatedUrl(Scripts.getDynamicPath("supporttickets", "Software_V5", "General",
                                                                "help_center_chat"), fallbackLinkTo)
        } else {
            root.shell.hideAuthSnackBar = true
            Scripts.openWebUrl(discordInviteUrl)
        }
    }

    ColumnLayout {
        anchors.centerIn: parent
        width: parent.width
        height: parent.height
        spacing: 0

        Item {
            Layout.preferredWidth: 74
            Layout.preferredHeight: 74
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 42
            Text {
                id: textIcon
                anchors.centerIn: parent
                text: root.iconSource
                font.family: root.fontFamily
                font.pixelSize: Theme.glyphSizeHuge
                color: Theme.textLight
            }
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.alignment: Qt.AlignBottom
            Layout.topMargin: 24
            MorvaneText {
                id: optionTextName
                textStyle: Theme.textCardTitle
                width: parent.width
                text: root.helperName
                color: Theme.textBright
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                wrapMode: Text.WordWrap
                leftPadding: 10
                rightPadding: 10
            }
            MorvaneText {
                textStyle: Theme.textBody
                width: parent.width
                anchors.top: optionTextName.bottom
                anchors.topMargin: 8
                text: root.helperSubtext
                color: Theme.textDim
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                wrapMode: Text.WordWrap
                leftPadding: 10
                rightPadding: 10
            }
        }
    }

    MouseArea {
        objectName: "helpTileArea"
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onEntered: root.isHovered = true
        onExited: root.isHovered = false
        onClicked: root.activate()
    }
}
