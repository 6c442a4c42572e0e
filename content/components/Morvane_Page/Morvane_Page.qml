import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import morvane

// The frame every page is built on: background, an optional header (hero image and
// title row) and the scrolling content a page hands over through `content`.
Rectangle {
    id: root

    property string title: ""
    property string headerImage: ""
    property bool newFeature: false
    property bool scrollEnabled: true
    property var headerButtons: null
    property bool isSubpage: false
    property bool isTransparent: false
    property string subpageGameIcon: ""

    property alias content: contentItem.data
    property alias flickable: flickable
    readonly property alias reservedHeaderHeight: columnLayout.reservedHeaderHeight
    // The room the content keeps free under its last item, and what of it is left in view once
    // the content is scrolled fully down (the scroll length leaves out the header's top margin).
    readonly property int contentBottomMargin: 50
    readonly property real contentBottomRoom: contentBottomMargin - columnLayout.anchors.topMargin

    readonly property bool hasHeader: title !== ""

    signal backButtonClicked()

    anchors.fill: parent
    color: isTransparent ? "transparent" : Theme.surfaceDeepest
    radius: Theme.windowRadius
    clip: true

    onScrollEnabledChanged: flickable.contentY = 0

    Flickable {
        id: flickable
        objectName: "pageFlickable"
        anchors.fill: parent
        clip: true
        interactive: root.scrollEnabled
        contentWidth: root.width
        contentHeight: columnLayout.height

        Loader {
            id: heroLoader
            objectName: "heroLoader"
            y: 0
            width: parent.width
            height: active ? 195 : 0
            active: root.hasHeader
            visible: active
            sourceComponent: Image {
                id: heroImage
                objectName: "heroImage"
                source: "qrc:/qt/qml/morvane/content/assets/images/pageHeros/"
                        + (Theme.scale < 1 ? "1080x608" : "1440x810") + "/" + root.headerImage
                sourceSize: Qt.size(root.width, 195)
            }
        }

        ColumnLayout {
            id: columnLayout
            readonly property int preferredTitleHeight: 44
            readonly property int reservedHeaderHeight: root.hasHeader
                ? Math.floor(anchors.topMargin + spacing + preferredTitleHeight) : 0

            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.leftMargin: 36
            anchors.rightMargin: 36
            anchors.topMargin: root.hasHeader ? 36 : 0
            spacing: 32

            Loader {
                objectName: "titleRowLoader"
                Layout.fillWidth: true
                Layout.preferredHeight: columnLayout.preferredTitleHeight
                active: root.hasHeader
                visible: active
                sourceComponent: RowLayout {
                    spacing: 0

                    Loader {
                        active: root.isSubpage
                        visible: active
                        Layout.rightMargin: 16
                        Layout.alignment: Qt.AlignVCenter
                        sourceComponent: MorvaneText {
                            text: "\uf060"
                            textStyle: Theme.textIcon
                            color: Theme.textPrimary
                            MouseArea {
                                objectName: "backButton"
                                anchors.fill: parent
                                cursorShape: Qt.PointingHandCursor
                                onClicked: root.backButtonClicked()
                            }
                        }
                    }
                    Loader {
                        objectName: "gameIconLoader"
                        active: root.subpageGameIcon !== ""
                        visible: active
                        Layout.leftMargin: 24
                        Layout.rightMargin: 16
                        Layout.preferredWidth: 40
                        Layout.preferredHeight: 40
                        Layout.alignment: Qt.AlignVCenter
                        sourceComponent: AppIcon {
                            width: 40
                            height: 40
                            iconSource: root.subpageGameIcon
                        }
                    }
                    Text {
                        id: titleText
                        objectName: "titleText"
                        Layout.alignment: Qt.AlignVCenter
                        text: root.title
                        color: Theme.textPrimary
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontSizeHeading
                        font.weight: Font.Bold
                    }
                    Loader {
                        objectName: "newBadgeLoader"
                        active: root.newFeature
                        visible: active
                        Layout.leftMargin: 16
                        Layout.alignment: Qt.AlignVCenter
                        // Implicit sizes: the layout sizes the Loader by them, and the Loader its item.
                        sourceComponent: Rectangle {
                            implicitHeight: 18
                            implicitWidth: newFeatureText.width + 16
                            radius: Theme.radiusLarge
                            color: Theme.greenDeep
                            MorvaneText {
                                id: newFeatureText
                                textStyle: Theme.textBodyBold
                                anchors.centerIn: parent
                                text: qsTr("New")
                                color: Theme.green
                            }
                        }
                    }
                    Item {
                        id: headerButtonsItem
                        objectName: "headerButtonsItem"
                        Layout.fillWidth: true
                        Layout.preferredHeight: 44
                        Layout.alignment: Qt.AlignVCenter
                        property var buttons: root.headerButtons
                        onButtonsChanged: place()
                        Component.onCompleted: place()
                        function place() {
                            if (!buttons)
                                return
                            var items = Array.isArray(buttons) ? buttons : [buttons]
                            for (var i = 0; i < items.length; ++i)
                                items[i].parent = headerButtonsItem
                        }
                    }
                }
            }

            Item {
                id: contentItem
                objectName: "contentItem"
                Layout.fillWidth: true
                implicitHeight: childrenRect.height + root.contentBottomMargin
                Layout.preferredHeight: implicitHeight
            }
        }

        // 34 wide so the 8-pixel handle survives the 13-pixel paddings on both sides.
        ScrollBar.vertical: CustomScrollBar {
            id: flickableScroll
            objectName: "pageScrollBar"
            width: 34
            horizontalPadding: 13
            policy: root.scrollEnabled ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
            background: Item {}
            contentItem: Rectangle {
                implicitWidth: 8
                radius: 20
                color: flickableScrollHover.hovered ? Theme.textSecondary : Theme.surfaceRaised
                Behavior on color { ColorAnimation { duration: 150; easing.type: Easing.Linear } }
                HoverHandler { id: flickableScrollHover }
            }
        }
    }
}
