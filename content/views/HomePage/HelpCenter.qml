pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import morvane

// The home page's help centre: the knowledge base, the support chat and the community server.
ColumnLayout {
    id: helpCenter
    // The window, as the shell gives every part of it: the only read of the document that loads
    // it, which the linter cannot see from here.
    readonly property var shell: main // qmllint disable unqualified

    required property bool isErrorMode
    readonly property string discordUrl: "https://discord.gg"

    Layout.topMargin: 15
    Layout.bottomMargin: Theme.px(15)
    Layout.rightMargin: Theme.px(30)
    Layout.preferredHeight: Theme.px(300)
    Layout.fillWidth: true

    function helpCenterClicked(modelData) {
        if (modelData.key === "faq")
            AppController.track("home_help_faq")
        else if (modelData.key === "chat")
            AppController.track("home_help_chat")
        else if (modelData.key === "discord")
            AppController.track("home_help_discord")
        Scripts.openWebUrl(modelData.linkTo)
        OnBoardingController.firstOnboardingCarouselUsage = false
    }

    MorvaneText {
        textStyle: Theme.textHeading
        text: qsTr("Help Center")
        color: Theme.textLight
        font.styleName: "Bold"
    }
    RowLayout {
        Layout.fillWidth: true
        Layout.fillHeight: true
        visible: !helpCenter.isErrorMode
        ListView {
            id: listView
            objectName: "helpCenterList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.topMargin: Theme.px(20)
            orientation: ListView.Horizontal
            spacing: Theme.px(15)
            interactive: false
            clip: false
            ScrollBar.horizontal: CustomScrollBar {
                policy: sidebar.state === "close" ? ScrollBar.AlwaysOff : ScrollBar.AsNeeded
            }
            model: [
                { key: "faq", title: qsTr("FAQ"),
                  subtitle: qsTr("Find answers to common questions and learn how to get the most out of Morvane."),
                  icon: "\uf059", font: Theme.iconFont,
                  linkTo: helpCenter.shell.websiteUrl + "/knowledgebase?utm_source=Software_V5&utm_medium=General&utm_campaign=stay_in_blog_post&utm_content=alwayson" },
                { key: "chat", title: qsTr("Chat"),
                  subtitle: qsTr("Get the assistance you need from our dedicated support team."),
                  icon: "\uf4b6", font: Theme.iconFont,
                  linkTo: helpCenter.shell.websiteUrl + "/supporttickets?utm_source=Software&utm_medium=knowledgebase&utm_campaign=help_center_chat&utm_content=versao_5" },
                { key: "discord", title: qsTr("Discord"),
                  subtitle: qsTr("Join our Discord server for real-time support and assistance from our gaming community."),
                  icon: "\uf392", font: Theme.iconFontBrands,
                  linkTo: helpCenter.discordUrl + "/invite/morvane?utm_source=Software_V5&utm_medium=General&utm_campaign=button_discord&utm_content=alwayson" }
            ]
            delegate: Rectangle {
                id: card
                required property var modelData
                readonly property bool hovered: mouseAreaHelpCenterIcon.containsMouse || mouseAreaHelpCenterText.containsMouse
                objectName: "helpCard_" + modelData.key
                width: listView.width * 0.325
                height: Theme.px(220)
                color: Theme.surface
                radius: Theme.radiusSmall
                Rectangle {
                    id: content
                    anchors.fill: parent
                    anchors.rightMargin: Theme.px(20)
                    anchors.bottomMargin: Theme.px(20)
                    color: "transparent"
                    ColumnLayout {
                        spacing: 0
                        Text {
                            Layout.leftMargin: Theme.px(20)
                            Layout.topMargin: Theme.px(15)
                            text: card.modelData.icon
                            color: Theme.textPrimary
                            font.family: card.modelData.font
                            font.pixelSize: Theme.px(22)
                        }
                        Text {
                            Layout.preferredWidth: content.width * 0.8 * Theme.scale
                            Layout.topMargin: Theme.px(24)
                            Layout.leftMargin: Theme.px(20)
                            text: card.modelData.title
                            color: Theme.textBright
                            font.pixelSize: Theme.px(18)
                            font.weight: 600
                            wrapMode: Text.WordWrap
                        }
                        Text {
                            Layout.preferredWidth: content.width * 0.97
                            Layout.preferredHeight: content.height * 0.2
                            Layout.topMargin: Theme.px(8)
                            Layout.leftMargin: Theme.px(20)
                            text: card.modelData.subtitle
                            color: Theme.textSecondary
                            font.pixelSize: Theme.px(14)
                            font.weight: 400
                            wrapMode: Text.WordWrap
                        }
                        Text {
                            id: link
                            Layout.topMargin: Theme.px(35)
                            Layout.bottomMargin: Theme.px(20)
                            Layout.leftMargin: Theme.px(20)
                            topPadding: Theme.px(5)
                            text: qsTr("Go to")
                            color: card.hovered ? Theme.red : Theme.textBright
                            font.pixelSize: Theme.px(14)
                            font.weight: 600
                            Text {
                                width: 16
                                height: 16
                                anchors.top: parent.top
                                anchors.topMargin: Theme.px(9)
                                anchors.left: parent.right
                                anchors.leftMargin: Theme.px(10)
                                text: "\uf08e"
                                color: card.hovered ? Theme.red : Theme.textPrimary
                                font.family: Theme.iconFont
                                font.pixelSize: Theme.px(13)
                                MouseArea {
                                    id: mouseAreaHelpCenterIcon
                                    objectName: "helpIconArea_" + card.modelData.key
                                    anchors.fill: parent
                                    hoverEnabled: true
                                    cursorShape: Qt.PointingHandCursor
                                    onClicked: helpCenter.helpCenterClicked(card.modelData)
                                }
                            }
                            MouseArea {
                                id: mouseAreaHelpCenterText
                                objectName: "helpTextArea_" + card.modelData.key
                                anchors.fill: parent
                                hoverEnabled: true
                                cursorShape: Qt.PointingHandCursor
                                onClicked: helpCenter.helpCenterClicked(card.modelData)
                            }
                        }
                    }
                }
            }
        }
    }
    Error {
        Layout.fillWidth: true
        Layout.fillHeight: true
        visible: helpCenter.isErrorMode
    }
}
