pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import morvane

// A side panel of the diagnostics page: as high as the window, against the page's right edge,
// raised over the navigation bar, sliding in and out; a header with a title, a caption and a
// close glyph over the panel's own content.
Popup {
    id: root

    // The header's title and the caption beside it.
    property string title
    property string caption
    property int captionSize: Theme.fontSizeBody
    // The window's height and the navigation bar's, which the panel also covers.
    property real windowHeight: parent ? parent.height : 0
    property real navbarHeight: 0
    // The panel's content under its header.
    default property alias body: bodyItem.data

    readonly property real restX: parent ? parent.width - width : 0

    height: windowHeight
    x: restX
    y: (parent ? parent.y : 0) - navbarHeight
    background: Rectangle {
        color: Theme.surface
        radius: Theme.px(Theme.windowRadius)
    }
    enter: Transition {
        NumberAnimation { property: "x"; from: root.parent.width; to: root.restX; duration: 100; easing.type: Easing.InOutQuad }
    }
    exit: Transition {
        NumberAnimation { property: "x"; from: root.restX; to: root.parent.width; duration: 100; easing.type: Easing.InOutQuad }
    }

    topPadding: 2
    bottomPadding: 25
    leftPadding: 12
    rightPadding: 12
    contentItem: ColumnLayout {
        spacing: 13
        RowLayout {
            id: header
            Layout.fillHeight: false
            spacing: Theme.px(16)
            MorvaneText {
                textStyle: Theme.textTitle
                text: root.title
                color: Theme.textPrimary
            }
            MorvaneText {
                textStyle: Theme.textBodyMedium
                font.pixelSize: root.captionSize
                text: root.caption
                color: Theme.textSecondary
            }
            Item { Layout.fillWidth: true; Layout.fillHeight: true }
            Rectangle {
                width: 36
                height: 36
                color: "transparent"
                MorvaneText {
                    anchors.centerIn: parent
                    textStyle: Theme.textIcon
                    text: "\ue59b"
                    color: Theme.textPrimary
                }
                MouseArea {
                    objectName: "closePanel"
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: root.close()
                }
            }
        }
        Item {
            id: bodyItem
            Layout.fillWidth: true
            Layout.fillHeight: true
        }
    }
}
