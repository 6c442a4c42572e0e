import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import morvane

// A server card's actions: the provider's logo and the server's website, then the way to its
// game's page with the server chosen: "Optimize server" while the game does not run through it
// (only for an online server), "Configure" once it does.
ColumnLayout {
    id: actions

    // What the actions read of the card's row.
    required property int serverId
    required property string name
    required property string providerImage
    required property string website
    required property bool online
    required property bool optimized
    required property int appId
    required property string appName
    required property string appIcon
    required property string appCategory

    // "Optimize server" or "Configure" asks for the game's page with these initial properties.
    signal gamePageRequested(var data)

    readonly property string fallbackLogo: "qrc:/qt/qml/morvane/content/assets/images/logo-morvane.png"

    function openGamePage(buttonStatus) {
        AppController.trackApp("click_cs_optimize_game", appId,
                               { server_name: name, server_id: serverId, button_status: buttonStatus })
        gamePageRequested({ appId: appId, gameName: appName, gameIcon: appIcon, category: appCategory,
                            communityServerId: serverId })
    }

    spacing: 24

    Row {
        spacing: 8
        Image {
            id: providerLogo
            objectName: "providerLogo"
            anchors.verticalCenter: parent.verticalCenter
            height: 16
            sourceSize.height: 16
            fillMode: Image.PreserveAspectFit
            // The product's logo stands for the row's logo that failed, not for whichever row the
            // view hands this card to next.
            property string failedSource: ""
            source: actions.providerImage !== "" && actions.providerImage !== failedSource
                    ? actions.providerImage : actions.fallbackLogo
            onStatusChanged: if (status === Image.Error && actions.providerImage !== "") {
                var failed = actions.providerImage
                Qt.callLater(() => providerLogo.failedSource = failed)
            }
        }
        Rectangle {
            width: 1
            height: 14
            color: Theme.surfaceHighlight
            anchors.verticalCenter: parent.verticalCenter
        }
        Button {
            id: websiteButton
            objectName: "websiteButton"
            anchors.verticalCenter: parent.verticalCenter
            height: 18
            width: websiteButtonText.width + icon.width + 16
            background: Rectangle { color: "transparent" }
            contentItem: RowLayout {
                anchors.fill: parent
                spacing: 4
                MorvaneText {
                    id: websiteButtonText
                    text: qsTr("Official website")
                    textStyle: Theme.textCaptionStrong
                    color: websiteButton.hovered ? Theme.textPrimary : Theme.textSecondary
                    Layout.alignment: Qt.AlignCenter
                }
                MorvaneText {
                    id: icon
                    text: "\uf08e"
                    textStyle: Theme.textIconSmall
                    color: websiteButtonText.color
                    Layout.alignment: Qt.AlignCenter
                }
            }
            HoverHandler { cursorShape: Qt.PointingHandCursor }
            // Only a web page leaves the program; anything else is refused with a logged line.
            onClicked: Scripts.openWebUrl(actions.website)
        }
    }

    Button {
        id: optimizeRoutesButton
        objectName: "optimizeRoutesButton"
        visible: !actions.optimized
        enabled: actions.online
        Layout.preferredHeight: 40
        Layout.fillWidth: true
        background: Rectangle {
            radius: Theme.radiusSmall
            color: !optimizeRoutesButton.enabled ? Theme.surfaceHighlight
                 : optimizeButtonHover.hovered ? Theme.red : Theme.redAction
            opacity: optimizeRoutesButton.enabled && optimizeRoutesButton.pressed ? 0.6 : 1
            RowLayout {
                anchors.centerIn: parent
                MorvaneText {
                    id: optimizeRouteToolButtonText
                    text: qsTr("Optimize server")
                    textStyle: Theme.textCardTitle
                    color: optimizeRoutesButton.enabled ? Theme.textPrimary : Theme.textDisabledOnAction
                }
                MorvaneText {
                    id: optimizeRouteIconButton
                    text: "\ue027"
                    textStyle: Theme.textIconSmall
                    color: optimizeRouteToolButtonText.color
                }
            }
            HoverHandler {
                id: optimizeButtonHover
                cursorShape: Qt.PointingHandCursor
            }
        }
        onClicked: actions.openGamePage("optimize")
    }

    Button {
        id: configureRoutesButton
        objectName: "configureRoutesButton"
        visible: actions.optimized
        Layout.preferredHeight: 40
        Layout.fillWidth: true
        HoverHandler {
            id: configureButtonHover
            cursorShape: Qt.PointingHandCursor
        }
        contentItem: Item {
            anchors.fill: configureRoutesButton
            MorvaneText {
                id: configureRouteToolButtonText
                text: qsTr("Configure")
                textStyle: Theme.textCardTitle
                color: Theme.textPrimary
                anchors.verticalCenter: parent.verticalCenter
                anchors.left: parent.left
                anchors.leftMargin: 80
            }
            MorvaneText {
                id: configureRouteIconButton
                text: "\ue3d6"
                textStyle: Theme.textIconSmall
                color: Theme.textPrimary
                anchors.verticalCenter: configureRouteToolButtonText.verticalCenter
                anchors.left: configureRouteToolButtonText.right
                anchors.leftMargin: 10
            }
        }
        background: Rectangle {
            radius: Theme.radiusSmall
            color: configureButtonHover.hovered ? Theme.surfaceHighlight : Theme.surfaceRaised
            opacity: configureRoutesButton.enabled && configureRoutesButton.pressed ? 0.6 : 1
        }
        onClicked: actions.openGamePage("configure")
    }
}
