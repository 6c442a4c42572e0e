pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import morvane

// The service's blog posts from the remote configuration, as a row of cards paged by arrows.
ColumnLayout {
    id: news
    // The window, as the shell gives every part of it: the only read of the document that loads
    // it, which the linter cannot see from here.
    readonly property var shell: main // qmllint disable unqualified

    property bool isErrorMode: false
    property bool readyToLoadImages: !news.shell.isAnimationRunning
    property var newsData: []
    property int itemDelegateWidth: Theme.px(284)
    property int itemDelegateHeight: Theme.px(316)
    readonly property string utmQuery: "?utm_source=Software_V5&utm_medium=General&utm_campaign=stay_in_blog_post&utm_content=alwayson"

    spacing: 0

    function viewMoreClicked() {
        AppController.track("home_blog_viewmore")
        Scripts.openWebUrl(news.shell.websiteUrl + "/blog/" + utmQuery)
    }

    // A post links to a page of the service's site by its path; anything else opens nothing.
    function openPost(post) {
        var path = post.linkTo
        if (typeof path !== "string" || path.charAt(0) !== "/" || path.charAt(1) === "/" || path.charAt(1) === "\\") {
            console.warn("News post without a site path:", path)
            return
        }
        var address = news.shell.websiteUrl + path + utmQuery
        AppController.track("home_blog_click", { url: address })
        Scripts.openWebUrl(address)
    }

    Component.onCompleted: newsData = JSON.parse(AppController.homepageNewsblogJson)

    RowLayout {
        Layout.alignment: Qt.AlignTop
        Layout.preferredHeight: 40
        Layout.fillWidth: true
        MorvaneText {
            textStyle: Theme.textHeading
            text: qsTr("Stay in")
            color: Theme.textLight
            font.styleName: "Bold"
        }
        Item { Layout.fillWidth: true }
        MorvaneButton {
            id: viewAllPostsButton
            objectName: "viewAllPostsButton"
            kind: MorvaneButton.Flat
            Layout.alignment: Qt.AlignVCenter
            Layout.preferredHeight: 44
            radius: Theme.radiusMedium
            contentItem: RowLayout {
                spacing: 8
                MorvaneText {
                    textStyle: Theme.textCardTitle
                    Layout.alignment: Qt.AlignLeft
                    Layout.leftMargin: 6
                    text: qsTr("View all posts")
                    color: Theme.textPrimary
                }
                Text {
                    Layout.alignment: Qt.AlignRight
                    Layout.rightMargin: 6
                    Layout.topMargin: 3
                    text: "\uf054"
                    color: Theme.textPrimary
                    font.family: Theme.iconFont
                    font.pixelSize: Math.max(Theme.px(16), 12)
                }
            }
            onClicked: news.viewMoreClicked()
        }
    }
    RowLayout {
        Layout.fillHeight: true
        Layout.preferredWidth: news.width
        visible: !news.isErrorMode
        ListView {
            id: carousel
            objectName: "newsCarousel"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.topMargin: Theme.px(20)
            clip: true
            orientation: ListView.Horizontal
            spacing: Theme.px(20)
            cacheBuffer: 10000
            model: news.newsData
            ScrollBar.horizontal: CustomScrollBar { policy: ScrollBar.AlwaysOff }
            delegate: Rectangle {
                id: card
                required property var modelData
                width: news.itemDelegateWidth
                height: news.itemDelegateHeight
                color: Theme.surface
                radius: Theme.radiusMedium
                Rectangle {
                    id: content
                    anchors.fill: parent
                    anchors.topMargin: Theme.px(15)
                    anchors.leftMargin: Theme.px(15)
                    anchors.bottomMargin: Theme.px(15)
                    anchors.rightMargin: Theme.px(10)
                    color: "transparent"
                    MouseArea {
                        objectName: "newsCardArea"
                        anchors.fill: parent
                        onClicked: news.openPost(card.modelData)
                        HoverHandler {
                            id: mouse
                            acceptedDevices: PointerDevice.Mouse
                            cursorShape: Qt.PointingHandCursor
                        }
                    }
                    ColumnLayout {
                        id: columnroot
                        spacing: 0
                        Image {
                            objectName: "newsImage"
                            Layout.preferredWidth: Theme.px(250)
                            Layout.preferredHeight: Theme.px(144)
                            fillMode: Image.Stretch
                            source: news.readyToLoadImages ? card.modelData.imageUrl || "" : ""
                            Component.onCompleted: sourceSize.width = Theme.px(279)
                            MouseArea {
                                id: mouseAreaImage
                                anchors.fill: parent
                                hoverEnabled: true
                            }
                        }
                        MorvaneText {
                            objectName: "newsTitle"
                            textStyle: Theme.textTitle
                            Layout.preferredWidth: content.width * 0.9 * Theme.scale
                            Layout.preferredHeight: Theme.px(50)
                            Layout.topMargin: Theme.px(20)
                            Layout.alignment: Qt.AlignVCenter
                            text: card.modelData.title || ""
                            textFormat: Text.PlainText
                            color: Theme.textBright
                            wrapMode: Text.WordWrap
                            elide: Text.ElideRight
                        }
                        MorvaneText {
                            objectName: "newsExcerpt"
                            textStyle: Theme.textCaption
                            Layout.preferredWidth: content.width * 0.9
                            Layout.preferredHeight: content.height * 0.1
                            Layout.minimumHeight: Theme.px(60)
                            Layout.topMargin: 5
                            Layout.alignment: Qt.AlignTop
                            text: card.modelData.excerpt ? card.modelData.excerpt : qsTr("Check it out!")
                            textFormat: Text.PlainText
                            color: Theme.textSoft
                            wrapMode: Text.WordWrap
                            elide: Text.ElideRight
                        }
                    }
                }
            }
        }
    }
    RowLayout {
        Layout.alignment: Qt.AlignTop
        Layout.preferredHeight: 30
        Layout.fillWidth: true
        PagingArrow {
            objectName: "newsLeftArrow"
            glyph: "\uf177"
            enabled: carousel.contentX > 0
            onStep: carousel.contentX = Math.max(0, carousel.contentX - news.itemDelegateWidth)
        }
        Item { Layout.fillWidth: true }
        PagingArrow {
            objectName: "newsRightArrow"
            glyph: "\uf178"
            enabled: carousel.contentX < carousel.contentWidth - carousel.width
            onStep: carousel.contentX = Math.min(carousel.contentWidth - carousel.width,
                                                 carousel.contentX + news.itemDelegateWidth)
        }
    }
    Error {
        Layout.preferredWidth: news.width
        Layout.preferredHeight: news.height
        Layout.alignment: Qt.AlignCenter
        visible: news.isErrorMode
    }
}
