import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import morvane

// The home page's help centre: the knowledge base, the support chat and the community server.
ColumnLayout {
    id: helpCenter

    required property bool isErrorMode
    readonly property string discordUrl: "https://discord.gg"

    Layout.topMargin: 15
    Layout.bottomMargin: 15 * main.resizeAspectRatio
    Layout.rightMargin: 30 * main.resizeAspectRatio
    Layout.preferredHeight: 300 * main.resizeAspectRatio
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

    Text {
        text: qsTr("Help Center")
        color: Theme.textLight
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontSizeHeading
        font.styleName: "Bold"
        font.weight: 600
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
            Layout.topMargin: 20 * main.resizeAspectRatio
            orientation: ListView.Horizontal
            spacing: 15 * main.resizeAspectRatio
            interactive: false
            clip: false
            ScrollBar.horizontal: CustomScrollBar {
                policy: sidebar.state === "close" ? ScrollBar.AlwaysOff : ScrollBar.AsNeeded
            }
            model: [
                { key: "faq", title: qsTr("FAQ"),
                  subtitle: qsTr("Find answers to common questions and learn how to get the most out of Morvane."),
                  icon: "\uf059", font: Theme.iconFont,
                  linkTo: main.websiteUrl + "/knowledgebase?utm_source=Software_V5&utm_medium=General&utm_campaign=stay_in_blog_post&utm_content=alwayson" },
                { key: "chat", title: qsTr("Chat"),
                  subtitle: qsTr("Get the assistance you need from our dedicated support team."),
                  icon: "\uf4b6", font: Theme.iconFont,
                  linkTo: main.websiteUrl + "/supporttickets?utm_source=Software&utm_medium=knowledgebase&utm_campaign=help_center_chat&utm_content=versao_5" },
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
                height: 220 * main.resizeAspectRatio
                color: Theme.surface
                radius: Theme.radiusSmall
                Rectangle {
                    id: content
                    anchors.fill: parent
                    anchors.rightMargin: 20 * main.resizeAspectRatio
                    anchors.bottomMargin: 20 * main.resizeAspectRatio
                    color: "transparent"
                    ColumnLayout {
                        spacing: 0
                        Text {
                            Layout.leftMargin: 20 * main.resizeAspectRatio
                            Layout.topMargin: 15 * main.resizeAspectRatio
                            text: card.modelData.icon
                            color: Theme.textPrimary
                            font.family: card.modelData.font
                            font.pixelSize: 22 * main.resizeAspectRatio
                        }
                        Text {
                            Layout.preferredWidth: content.width * 0.8 * main.resizeAspectRatio
                            Layout.topMargin: 24 * main.resizeAspectRatio
                            Layout.leftMargin: 20 * main.resizeAspectRatio
                            text: card.modelData.title
                            color: Theme.textBright
                            font.pixelSize: 18 * main.resizeAspectRatio
                            font.weight: 600
                            wrapMode: Text.WordWrap
                        }
                        Text {
                            Layout.preferredWidth: content.width * 0.97
                            Layout.preferredHeight: content.height * 0.2
                            Layout.topMargin: 8 * main.resizeAspectRatio
                            Layout.leftMargin: 20 * main.resizeAspectRatio
                            text: card.modelData.subtitle
                            color: Theme.textSecondary
                            font.pixelSize: 14 * main.resizeAspectRatio
                            font.weight: 400
                            wrapMode: Text.WordWrap
                        }
                        Text {
                            id: link
                            Layout.topMargin: 35 * main.resizeAspectRatio
                            Layout.bottomMargin: 20 * main.resizeAspectRatio
                            Layout.leftMargin: 20 * main.resizeAspectRatio
                            topPadding: 5 * main.resizeAspectRatio
                            text: qsTr("Go to")
                            color: card.hovered ? Theme.red : Theme.textBright
                            font.pixelSize: 14 * main.resizeAspectRatio
                            font.weight: 600
                            Text {
                                width: 16
                                height: 16
                                anchors.top: parent.top
                                anchors.topMargin: 9 * main.resizeAspectRatio
                                anchors.left: parent.right
                                anchors.leftMargin: 10 * main.resizeAspectRatio
                                text: "\uf08e"
                                color: card.hovered ? Theme.red : Theme.textPrimary
                                font.family: Theme.iconFont
                                font.pixelSize: 13 * main.resizeAspectRatio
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
