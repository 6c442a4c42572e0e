import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import morvane

// The help centre: the knowledge base, the support chat and the community server, with a
// code to scan from another device while this one is offline.
Image {
    id: mainImg
    // The window, as the shell gives every part of it: the only read of the document that loads
    // it, which the linter cannot see from here.
    readonly property var shell: main // qmllint disable unqualified

    source: "qrc:/qt/qml/morvane/content/assets/images/pageHeros/HelpCenter.png"

    Flickable {
        id: flickable
        objectName: "helpFlickable"
        anchors.fill: parent
        flickableDirection: Flickable.VerticalFlick
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        contentHeight: contentColumn.implicitHeight
        contentWidth: width
        interactive: contentHeight > height
        ScrollBar.vertical: CustomScrollBar {
            policy: flickable.interactive ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
        }

        ColumnLayout {
            id: contentColumn
            width: flickable.width
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 16

            Item {
                Layout.preferredHeight: 150
                Layout.preferredWidth: contentColumn.width
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: Theme.scale < 1 ? 8 : 44
                Layout.bottomMargin: 16
                MorvaneText {
                    id: centralText
                    textStyle: Theme.textHeading
                    width: parent.width
                    text: qsTr("Help Center")
                    color: Theme.white
                    horizontalAlignment: Text.AlignHCenter
                    topPadding: 50
                    bottomPadding: 16
                }
                MorvaneText {
                    textStyle: Theme.textLead
                    width: parent.width
                    anchors.top: centralText.bottom
                    text: qsTr("Need help? Get support through the channels below.")
                    color: Theme.textSecondary
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                }
            }

            RowLayout {
                id: optionsHelpRow
                Layout.alignment: Qt.AlignHCenter
                spacing: 24
                OptionsHelpRow {
                    objectName: "helpTileFAQ"
                    Layout.preferredWidth: 200
                    Layout.preferredHeight: 220
                    helperName: qsTr("FAQ")
                    helperSubtext: qsTr("Commom questions")
                    iconSource: "?"
                    fontFamily: Theme.iconFont
                    nameInEvent: "FAQ"
                    fallbackLinkTo: mainImg.shell.websiteUrl + "/knowledgebase?utm_source=Software_V5&utm_medium=General&utm_campaign=stay_in_blog_post&utm_content=alwayson"
                }
                OptionsHelpRow {
                    objectName: "helpTileChat"
                    Layout.preferredWidth: 200
                    Layout.preferredHeight: 220
                    helperName: qsTr("Chat")
                    helperSubtext: qsTr("Talk to support")
                    iconSource: "\uf4b6"
                    fontFamily: Theme.iconFont
                    nameInEvent: "Chat"
                    fallbackLinkTo: mainImg.shell.websiteUrl + "/supporttickets?utm_source=Software&utm_medium=knowledgebase&utm_campaign=help_center_chat&utm_content=versao_5"
                }
                OptionsHelpRow {
                    objectName: "helpTileDiscord"
                    Layout.preferredWidth: 200
                    Layout.preferredHeight: 220
                    helperName: qsTr("Discord")
                    helperSubtext: qsTr("Join the community")
                    iconSource: "\uf392"
                    fontFamily: Theme.iconFontBrands
                    nameInEvent: "Discord"
                }
            }

            RowLayout {
                id: noInternetRow
                objectName: "noInternetRow"
                visible: mainImg.shell.hasNoInternet
                spacing: 16
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignRight | Qt.AlignBottom
                Layout.rightMargin: 36
                Layout.topMargin: Theme.scale < 1 ? 24 : 44
                Item { Layout.fillWidth: true }
                ColumnLayout {
                    spacing: 8
                    MorvaneText {
                        textStyle: Theme.textBodyStrong
                        Layout.alignment: Qt.AlignRight
                        text: qsTr("Disconnected?")
                        color: Theme.white
                        horizontalAlignment: Text.AlignRight
                    }
                    MorvaneText {
                        textStyle: Theme.textCaption
                        text: qsTr("Scan with another device to get help.")
                        color: Theme.textSecondary
                        horizontalAlignment: Text.AlignRight
                    }
                }
                Image {
                    id: qrCodeHelp
                    objectName: "qrCodeHelp"
                    visible: mainImg.shell.hasNoInternet
                    Layout.alignment: Qt.AlignRight
                    Layout.preferredWidth: Theme.px(120)
                    Layout.preferredHeight: Layout.preferredWidth
                    fillMode: Image.PreserveAspectFit
                    z: 10
                    source: "qrc:/qt/qml/morvane/content/assets/images/qrcode-helpcenter.png"
                }
            }

            Item {
                Layout.preferredHeight: 16
                visible: mainImg.shell.hasNoInternet && Theme.scale < 1
            }
        }
    }
}
