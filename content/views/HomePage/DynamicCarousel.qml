pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import morvane

// A titled strip of application cards paged by arrows; a card opens that application's game page.
Item {
    id: dynamicCarousel

    property var listViewModel: []
    property int itemDelegateWidth: 0
    property int itemDelegateHeight: 0
    property string carouselTitle: ""
    property string carouselType: ""
    property bool isErrorMode: false

    function openGamePage(row, index) {
        if (carouselType === "latestAdded")
            AppController.trackApp("home_latestaddedapp_click", row.id)
        carousel.currentIndex = index
        pagesLoader.open(Pages.gamePage, { appId: row.id, gameName: row.name, gameIcon: row.icon,
                                           category: Scripts.getCategories(row.category) ?? row.category })
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        MorvaneText {
            textStyle: Theme.textHeading
            text: dynamicCarousel.carouselTitle
            color: Theme.textLight
            font.styleName: "Bold"
        }
        RowLayout {
            Layout.topMargin: 20
            Layout.preferredWidth: parent.width
            Layout.preferredHeight: parent.height
            visible: !dynamicCarousel.isErrorMode
            ListView {
                id: carousel
                objectName: "appsCarousel"
                Layout.fillWidth: true
                Layout.preferredHeight: dynamicCarousel.itemDelegateHeight
                orientation: ListView.Horizontal
                clip: true
                spacing: 19
                model: dynamicCarousel.listViewModel
                delegate: Rectangle {
                    id: carouselDelegate
                    required property int index
                    required property var model
                    objectName: "appCard_" + model.id
                    width: dynamicCarousel.itemDelegateWidth
                    height: ListView.view.height
                    radius: Theme.radiusMedium
                    color: Theme.surface
                    MouseArea {
                        anchors.fill: parent
                        onClicked: dynamicCarousel.openGamePage(carouselDelegate.model, carouselDelegate.index)
                        HoverHandler { cursorShape: Qt.PointingHandCursor }
                    }
                    Item {
                        anchors.fill: parent
                        anchors.margins: 15
                        visible: dynamicCarousel.carouselType !== "gameplays"
                        RowLayout {
                            AppIcon {
                                Layout.preferredWidth: Theme.px(70)
                                Layout.preferredHeight: Theme.px(60)
                                Layout.alignment: Qt.AlignVCenter
                                fillMode: Image.PreserveAspectFit
                                iconSource: carouselDelegate.model.icon ? carouselDelegate.model.icon : ""
                            }
                            ColumnLayout {
                                Layout.alignment: Qt.AlignVCenter
                                Text {
                                    Layout.preferredWidth: dynamicCarousel.itemDelegateWidth * 0.6 * Theme.scale
                                    text: carouselDelegate.model.name
                                    textFormat: Text.PlainText
                                    elide: Text.ElideRight
                                    color: Theme.textSoft
                                    font.pixelSize: Theme.px(18)
                                    font.weight: 600
                                }
                                MorvaneText {
                                    id: buttonPlay
                                    textStyle: Theme.textBodyStrong
                                    text: qsTr("Play")
                                    color: Theme.textSecondary
                                    visible: dynamicCarousel.carouselType === "mostPlayed"
                                    MouseArea {
                                        anchors.fill: parent
                                        cursorShape: Qt.PointingHandCursor
                                        onClicked: dynamicCarousel.openGamePage(carouselDelegate.model, carouselDelegate.index)
                                    }
                                    Text {
                                        anchors.left: parent.right
                                        anchors.leftMargin: 8
                                        anchors.verticalCenter: parent.verticalCenter
                                        text: "\uf054"
                                        color: Theme.textPrimary
                                        font.family: Theme.iconFont
                                        font.pixelSize: Math.max(Theme.px(14), 12)
                                    }
                                }
                                Text {
                                    // The service's category word, in the interface's language.
                                    text: Scripts.getCategories(carouselDelegate.model.category)
                                          ?? carouselDelegate.model.category
                                    textFormat: Text.PlainText
                                    color: Theme.textSecondary
                                    font.pixelSize: Theme.px(14)
                                    font.weight: 600
                                    visible: dynamicCarousel.carouselType === "latestAdded"
                                }
                            }
                        }
                    }
                }
            }
        }
        RowLayout {
            Layout.preferredWidth: parent.width
            Layout.preferredHeight: parent.height
            PagingArrow {
                objectName: "appsLeftArrow"
                Layout.alignment: Qt.AlignVCenter
                glyph: "\uf177"
                enabled: carousel.contentX > 0
                onStep: carousel.contentX = Math.max(0, carousel.contentX - dynamicCarousel.itemDelegateWidth)
            }
            Item { Layout.fillWidth: true }
            PagingArrow {
                objectName: "appsRightArrow"
                Layout.alignment: Qt.AlignVCenter
                glyph: "\uf178"
                enabled: carousel.contentX < carousel.contentWidth - carousel.width
                onStep: carousel.contentX = Math.min(carousel.contentWidth - carousel.width,
                                                     carousel.contentX + dynamicCarousel.itemDelegateWidth)
            }
        }
        Error {
            Layout.preferredWidth: parent.width
            Layout.preferredHeight: parent.height
            Layout.alignment: Qt.AlignCenter
            visible: dynamicCarousel.isErrorMode
        }
    }
}
