import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import AppsModel
import morvane
import "BuiltInBanners.js" as BuiltIn

// "For you": the service's banners (or the built-in ones) that apply to this account, one
// slide at a time, advancing every five seconds unless the pointer rests on them.
Item {
    id: root
    // The window, as the shell gives every part of it: the only read of the document that loads
    // it, which the linter cannot see from here.
    readonly property var shell: main // qmllint disable unqualified

    property bool isErrorMode: false
    readonly property int isDataEmpty: filteredCarouselModel.count === 0 ? 1 : 0
    property var bannersData
    property var currentBanner: filteredCarouselModel.count > swipeView.currentIndex && swipeView.currentIndex >= 0
                                ? filteredCarouselModel.get(swipeView.currentIndex) : undefined
    property bool isBannerLoading: false
    readonly property string localeName: AppController.applicationLanguage
    readonly property var bannerLocale: {
        var names = []
        if (currentBanner && currentBanner.available_locales)
            names = Object.keys(currentBanner.available_locales).sort()
        if (names.length === 0)
            return ""
        if (names.indexOf(localeName) >= 0)
            return localeName
        return names.indexOf("en_US") >= 0 ? "en_US" : names[0]
    }
    property alias autoSwipeTimer: autoSwipeTimer
    property alias swipeView: swipeView

    QtObject {
        id: _internal
        property var banners: BuiltIn.banners(root.shell.websiteUrl, root.shell.websiteUrl + "/s/champz-fortnite")
    }

    ListModel { id: filteredCarouselModel }
    // The game page's data comes from the applications list, by the banner's application id.
    AppsModel { id: appsLookup }

    function getPageParameters(appId) {
        for (var row = 0; row < appsLookup.rowCount(); ++row) {
            var index = appsLookup.index(row, 0)
            // The applications model's roles: Id, Name, Category and Icon.
            if (Number(appsLookup.data(index, 0x0101)) === Number(appId)) {
                return { appId: Number(appId), gameName: appsLookup.data(index, 0x0102),
                         gameIcon: appsLookup.data(index, 0x0105), category: appsLookup.data(index, 0x0103) }
            }
        }
        return { appId: Number(appId) }
    }

    function variantOf(entry) {
        if (!entry)
            return null
        var available = entry.available_locales
        if (available && typeof available === "object" && available[bannerLocale])
            return available[bannerLocale]
        return entry.default_locale || null
    }

    function isBannerVisible(banner) {
        var m = banner.metadata
        var affiliate = ProfileController.affiliateId !== "0"
        if (typeof m.affiliate === "boolean" && m.affiliate !== affiliate)
            return false
        if (Array.isArray(m.country) && m.country.indexOf(ProfileController.country) < 0)
            return false
        if (typeof m.onboarding_done === "boolean" && m.onboarding_done !== OnBoardingController.isOnboardingCompleted)
            return false
        return true
    }

    function updateModel() {
        isBannerLoading = true
        filteredCarouselModel.clear()
        var data = {}
        var candidates = _internal.banners
        try {
            var parsed = JSON.parse(AppController.remoteBannersJson)
            if (parsed === null)
                console.error("Invalid remote banners: null")
            else if (Array.isArray(parsed) && parsed.length > 0)
                candidates = parsed
            else
                console.info("No remote banners defined, falling back to local ones")
        } catch (e) {
            console.error("Invalid remote banners: " + e)
        }
        for (var i = 0; i < candidates.length; ++i) {
            var candidate = candidates[i]
            if (!candidate || typeof candidate !== "object")
                continue
            if (candidate.metadata && typeof candidate.metadata === "object" && !isBannerVisible(candidate))
                continue
            data[candidate.slug] = candidate
            filteredCarouselModel.append(candidate)
        }
        bannersData = data
        isBannerLoading = false
        root.shell.bannerCarouselVisible = filteredCarouselModel.count > 0
        if (filteredCarouselModel.count > 0)
            currentBanner = filteredCarouselModel.get(0)
    }

    function step(delta) {
        swipeView.currentIndex += delta
        autoSwipeTimer.restart()
    }

    Component.onCompleted: updateModel()
    Connections {
        target: AppController
        function onRemoteBannersJsonChanged() { root.updateModel() }
    }

    ColumnLayout {
        id: contentLayout
        anchors.fill: parent
        spacing: 24

        MorvaneText {
            id: labelTitle
            textStyle: Theme.textHeading
            text: qsTr("For you")
            color: Theme.textLight
            font.styleName: "Bold"
        }

        Item {
            id: swipeViewContainer
            Layout.fillWidth: true
            Layout.fillHeight: true

            SwipeView {
                id: swipeView
                objectName: "bannerSwipeView"
                anchors.top: parent.top
                width: parent.width
                height: root.isDataEmpty === 0 ? Theme.px(250) : 0
                clip: true
                spacing: 0
                interactive: false
                currentIndex: 0
                visible: !root.isErrorMode || (root.isDataEmpty === 0 && root.shell.bannerCarouselVisible)
                onCurrentIndexChanged: {
                    if (currentIndex >= 0 && currentIndex < filteredCarouselModel.count)
                        root.currentBanner = filteredCarouselModel.get(currentIndex)
                }

                Repeater {
                    id: bannerRepeater
                    model: filteredCarouselModel
                    delegate: Rectangle {
                        id: delegateRoot
                        required property int index
                        required property string slug
                        readonly property var entry: root.bannersData ? root.bannersData[slug] : null
                        readonly property var variant: root.variantOf(entry)
                        color: Theme.black
                        radius: Theme.radiusLarge
                        gradient: BannerLoadingGradient {
                            enabled: root.isBannerLoading || !bannerImageLoader.item
                                     || bannerImageLoader.item.status !== Image.Ready
                        }
                        Loader {
                            id: bannerImageLoader
                            anchors.top: parent.top
                            width: parent.width
                            active: !root.isBannerLoading
                            visible: active
                            sourceComponent: Image {
                                id: bannerImage
                                objectName: "bannerImage"
                                width: bannerImageLoader.width
                                height: implicitWidth > 0 ? width * implicitHeight / implicitWidth : 0
                                visible: false
                                fillMode: Image.PreserveAspectFit
                                asynchronous: true
                                cache: true
                                source: delegateRoot.variant && delegateRoot.variant.body_image_url
                                        ? delegateRoot.variant.body_image_url : ""
                                onStatusChanged: {
                                    // A banner whose picture cannot be had goes for good; the rest stay.
                                    if (status === Image.Error && delegateRoot.index >= 0)
                                        filteredCarouselModel.remove(delegateRoot.index)
                                }
                            }
                        }
                        // The banner's picture inside the carousel's rounded corners.
                        RoundedCopy {
                            anchors.fill: parent
                            radius: Theme.radiusLarge
                            sourceItem: bannerImageLoader.item as Item
                        }
                        Item {
                            anchors.fill: bannerImageLoader
                            HoverHandler {
                                onHoveredChanged: hovered ? autoSwipeTimer.stop() : autoSwipeTimer.restart()
                            }
                        }
                    }
                }
            }

            Rectangle {
                id: bannerFooter
                anchors.bottom: swipeView.bottom
                width: swipeView.width
                height: Theme.scale < 1 ? 62 : 72
                color: Theme.surface
                radius: Theme.radiusLarge
                // Only the bottom corners are round: a square band covers the top ones.
                Rectangle {
                    width: parent.width
                    height: parent.radius
                    color: parent.color
                }

                PageIndicator {
                    id: indicator
                    readonly property bool canSwipe: swipeView.count > 1
                    readonly property bool isEnabled: !root.isBannerLoading
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 26
                    anchors.left: parent.left
                    count: swipeView.count
                    currentIndex: swipeView.currentIndex
                    visible: swipeView.count > 0 && !root.isErrorMode
                    delegate: null
                }
                // The footer's controls sit over the indicator, which draws no dots of its own.
                RowLayout {
                    id: footerContent
                    property int indicatorSize: 32
                    anchors.verticalCenter: indicator.verticalCenter
                    anchors.left: parent.left
                    anchors.leftMargin: 24
                    width: swipeView.width - 24
                    spacing: 24
                    visible: indicator.visible

                    FooterArrow {
                        objectName: "bannerPrevious"
                        glyph: "❮"
                        active: swipeView.currentIndex > 0 && indicator.isEnabled
                        isEnabled: indicator.isEnabled
                        visible: indicator.canSwipe
                        onPressed: root.step(-1)
                    }
                    MorvaneText {
                        objectName: "bannerCounter"
                        textStyle: Theme.textLead
                        text: qsTr("%1 of %2").arg(swipeView.currentIndex + 1).arg(swipeView.count)
                        color: indicator.isEnabled ? Theme.textLight : Theme.indicatorIdle
                        visible: indicator.canSwipe
                    }
                    FooterArrow {
                        objectName: "bannerNext"
                        glyph: "❯"
                        active: swipeView.currentIndex < swipeView.count - 1 && indicator.isEnabled
                        isEnabled: indicator.isEnabled
                        visible: indicator.canSwipe
                        onPressed: root.step(1)
                    }
                    Item { Layout.fillWidth: true }
                    MorvaneButton {
                        id: buttonAction
                        objectName: "bannerButton"
                        kind: MorvaneButton.Outline
                        readonly property var variant: root.variantOf(root.currentBanner && root.bannersData
                                                                      ? root.bannersData[root.currentBanner.slug] : null)
                        Layout.preferredHeight: 44
                        Layout.preferredWidth: label.implicitWidth + 35
                        Layout.rightMargin: 48
                        visible: text !== ""
                        text: variant && variant.primary_action_text ? variant.primary_action_text : ""
                        label.objectName: "bannerButtonText"
                        hoverColor: Theme.line
                        onClicked: {
                            var entry = root.currentBanner && root.bannersData ? root.bannersData[root.currentBanner.slug] : null
                            if (entry && entry.primary_button_action)
                                Scripts.handleUserMessagesAction(entry.primary_button_action)
                        }
                        HoverHandler {
                            id: buttonActionHoverHandler
                            onHoveredChanged: hovered ? autoSwipeTimer.stop() : autoSwipeTimer.restart()
                        }
                    }
                }
            }

            Timer {
                id: autoSwipeTimer
                interval: 5000
                repeat: true
                running: swipeView.count > 1
                onTriggered: swipeView.currentIndex = (swipeView.currentIndex + 1) % Math.max(swipeView.count, 1)
            }

            Error {
                anchors.fill: parent
                visible: root.isErrorMode
            }

        }
    }
}
