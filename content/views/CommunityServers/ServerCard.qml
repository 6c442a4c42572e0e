pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import CommunityServersModel
import morvane

// One community server: its picture with the favourite heart, its name and state, its game,
// and the actions. A server whose game runs through it glows green.
Item {
    id: card
    objectName: "serverCard_" + serverId

    // The card's row of the page's filter model: its number and roles. A role arrives as a
    // value of its own, so a removed row's card keeps its values while the view takes it down.
    required property var model
    required property int index
    required property string name
    required property string image
    required property string gameName
    required property string gameDescription
    required property string providerImage
    required property string website
    required property bool online
    required property bool optimized
    required property bool favorite
    required property int appId
    required property string appName
    required property string appIcon
    required property string appCategory
    // The role "id" is no property name of QML's; read once, as it never changes.
    readonly property int serverId: model ? model.id : 0
    // The page's filter model, through which the heart writes the favourite.
    required property var serversModel

    // The actions ask for the game's page with these initial properties.
    signal gamePageRequested(var data)

    readonly property string fallbackImage: "qrc:/qt/qml/morvane/content/assets/images/communityServers/default_server.png"
    readonly property string status: optimized ? "optimized" : online ? "available" : "unavailable"

    function toggleFavorite() {
        var row = serversModel.index(index, 0)
        serversModel.setData(row, !serversModel.data(row, CommunityServersModel.Favorite), CommunityServersModel.Favorite)
    }

    width: 300
    height: 374

    // The glow around an optimised server: rings of the green, fainter outwards (Qt 6.4 has
    // no blur effect in Qt Quick). Nothing is drawn for the others.
    Item {
        id: blurredBorder
        objectName: "blurredBorder"
        width: card.optimized ? card.width + 1 : 0
        height: card.optimized ? card.height + 1 : 0
        visible: card.optimized

        Repeater {
            model: blurredBorder.visible ? 7 : 0
            delegate: Rectangle {
                required property int index
                readonly property int spread: 2 * (index + 1)
                x: -spread
                y: -spread
                width: blurredBorder.width + 2 * spread
                height: blurredBorder.height + 2 * spread
                radius: Theme.radiusLarge + spread
                color: "transparent"
                border.width: 2
                border.color: Theme.green
                opacity: 0.22 * Math.pow(0.68, index)
            }
        }
    }

    Rectangle {
        id: content
        objectName: "cardFace"
        anchors.fill: parent
        color: Theme.surface
        radius: Theme.radiusLarge
        border.color: blurredBorder.visible ? Theme.green : "transparent"
        border.width: blurredBorder.visible ? 1 : 0

        ColumnLayout {
            id: textContainer
            anchors.fill: parent
            anchors.margins: 24
            spacing: 24

            RoundedCopy {
                Layout.fillWidth: true
                Layout.maximumWidth: 277
                Layout.maximumHeight: 144
                Layout.alignment: Qt.AlignCenter
                implicitWidth: imgCard.implicitWidth
                implicitHeight: imgCard.implicitHeight
                radius: Theme.radiusSmall
                sourceItem: imgCard

                Image {
                    id: imgCard
                    objectName: "imgCard"
                    anchors.fill: parent
                    visible: false
                    // The fallback follows the row's picture: the view hands this card to another row
                    // on a sort, whose picture is tried afresh.
                    property string failedSource: ""
                    source: card.image !== "" && card.image !== failedSource ? card.image : card.fallbackImage
                    sourceSize.width: 277
                    sourceSize.height: 144
                    fillMode: Image.PreserveAspectCrop
                    // Later: a missing file fails while the source is being set.
                    onStatusChanged: if (status === Image.Error && card.image !== "") {
                        var failed = card.image
                        Qt.callLater(() => imgCard.failedSource = failed)
                    }
                }
                Rectangle {
                    id: gradientOverlay
                    anchors.fill: parent
                    radius: Theme.radiusSmall
                    opacity: 0.8
                    gradient: Gradient {
                        orientation: Gradient.Horizontal
                        GradientStop { position: 0.0; color: Theme.clear }
                        GradientStop { position: 1.0; color: Theme.black }
                    }
                }
                Text {
                    id: favoritesIcon
                    objectName: "favoritesIcon"
                    text: "\uf004"
                    font.pixelSize: Theme.fontSizeTitle
                    font.family: card.favorite ? Theme.iconFont : Theme.iconFontRegular
                    color: card.favorite ? Theme.redAction : Theme.textSecondary
                    anchors.right: parent.right
                    anchors.rightMargin: 10
                    anchors.top: parent.top
                    anchors.topMargin: 8
                    MouseArea {
                        id: favoritesIconMouseArea
                        objectName: "favoritesIconMouseArea"
                        anchors.fill: parent
                        enabled: true
                        hoverEnabled: true
                        cursorShape: Qt.PointingHandCursor
                        onClicked: card.toggleFavorite()
                    }
                }
            }

            Column {
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.alignment: Qt.AlignCenter
                spacing: 8

                RowLayout {
                    width: parent.width
                    Text {
                        id: titleText
                        objectName: "titleText"
                        // The tooltip follows the name's length in UTF-16 units, not whether it is cut.
                        readonly property bool isLong: text.length > 25
                        text: card.name
                        textFormat: Text.PlainText
                        color: Theme.textPrimary
                        font.pixelSize: Theme.fontSizeLarge
                        font.bold: true
                        elide: Text.ElideRight
                        horizontalAlignment: Text.AlignLeft
                        maximumLineCount: 1
                        Layout.fillWidth: true
                        MouseArea {
                            id: titleTextMouseArea
                            objectName: "titleTextMouseArea"
                            anchors.fill: parent
                            enabled: true
                            hoverEnabled: true
                            cursorShape: titleText.isLong ? Qt.PointingHandCursor : Qt.ArrowCursor
                        }
                        MorvaneToolTip {
                            objectName: "titleToolTip"
                            title: titleText.text
                            titleFormat: Text.PlainText
                            visible: titleTextMouseArea.containsMouse && titleText.isLong
                        }
                    }
                    StatusTag {
                        objectName: "statusTag"
                        status: card.status
                        Layout.alignment: Qt.AlignRight
                    }
                }
                Text {
                    id: gameName
                    objectName: "gameName"
                    text: card.gameName
                    textFormat: Text.PlainText
                    color: Theme.textSecondary
                    font.pixelSize: Theme.fontSizeBody

                    Text {
                        id: moreInfoIcon
                        text: "\uf05a"
                        color: Theme.line
                        visible: false
                        font.family: Theme.iconFont
                        font.pixelSize: Theme.fontSizeLarge
                        anchors.left: parent.right
                        anchors.leftMargin: 12
                        anchors.verticalCenter: parent.verticalCenter
                        MouseArea {
                            id: mouseAreaMoreInfoButton
                            anchors.fill: parent
                            enabled: true
                            hoverEnabled: true
                            cursorShape: Qt.PointingHandCursor
                        }
                        MorvaneToolTip {
                            title: card.gameDescription
                            titleFormat: Text.PlainText
                            visible: mouseAreaMoreInfoButton.containsMouse
                        }
                    }
                }
            }

            ServerCardActions {
                serverId: card.serverId
                name: card.name
                providerImage: card.providerImage
                website: card.website
                online: card.online
                optimized: card.optimized
                appId: card.appId
                appName: card.appName
                appIcon: card.appIcon
                appCategory: card.appCategory
                onGamePageRequested: data => card.gamePageRequested(data)
                Layout.fillWidth: true
            }
        }
    }
}
