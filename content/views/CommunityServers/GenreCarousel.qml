pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import morvane

// The strip of genre chips: one genre at a time, "All" for none. The strip scrolls by drag or
// by an arrow at either end, each shown only while there is more to that side.
RowLayout {
    id: genderFilter
    objectName: "genderFilter"

    // The page's filter model, whose genre a chip writes.
    required property var serversModel
    // The chips: {key, text}; the key "All" stands for no genre.
    property var genres: []

    // Scrolls by delta pixels, animated, never past either end.
    function smoothScroll(delta) {
        scrollAnimation.to = Math.min(Math.max(carousel.contentX + delta, 0), carousel.contentWidth - carousel.width)
        scrollAnimation.start()
    }
    function genreOf(key) { return key === "All" ? "" : key }

    MorvaneText {
        id: arrowText
        objectName: "arrowLeft"
        text: "\uf104"
        textStyle: Theme.textIcon
        font.pixelSize: Math.round(Theme.px(Theme.fontSizeTitle))
        color: Theme.textSecondary
        visible: carousel.contentX > 0
        Layout.alignment: Qt.AlignCenter
        MouseArea {
            id: mouseArea
            objectName: "arrowLeftMouseArea"
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: genderFilter.smoothScroll(-450)
        }
    }

    Flickable {
        id: carousel
        objectName: "carousel"
        Layout.fillWidth: true
        Layout.preferredHeight: 44
        clip: true
        contentWidth: chipRowLayout.width
        boundsBehavior: Flickable.StopAtBounds

        NumberAnimation {
            id: scrollAnimation
            target: carousel
            property: "contentX"
            duration: 300
            easing.type: Easing.InOutQuad
        }

        RowLayout {
            id: chipRowLayout
            spacing: 16
            height: 36
            anchors.verticalCenter: parent.verticalCenter
            Repeater {
                model: genderFilter.genres
                delegate: ChipComponent {
                    required property var modelData
                    required property int index
                    objectName: "genreChip_" + modelData.key
                    text: modelData.text
                    isSelected: genderFilter.serversModel.genre === genderFilter.genreOf(modelData.key)
                    Layout.leftMargin: index === 0 ? 20 : 0
                    onClicked: {
                        genderFilter.serversModel.genre = genderFilter.genreOf(modelData.key)
                        AppController.track("click_cs_genre_filter", { genre: modelData.key })
                    }
                }
            }
        }
    }

    MorvaneText {
        id: arrowTextright
        objectName: "arrowRight"
        text: "\uf105"
        textStyle: Theme.textIcon
        font.pixelSize: Math.round(Theme.px(Theme.fontSizeTitle))
        color: Theme.textSecondary
        visible: carousel.contentX + carousel.width < carousel.contentWidth
        Layout.alignment: Qt.AlignCenter
        MouseArea {
            id: mouseArearight
            objectName: "arrowRightMouseArea"
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: genderFilter.smoothScroll(450)
        }
    }
}
