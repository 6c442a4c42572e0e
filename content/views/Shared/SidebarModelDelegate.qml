import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import morvane

// One tile of the sidebar: a page's glyph (or the logo picture), its hover and current-page
// marks, the new-feature badge and its tooltip. Lives inside the sidebar and reads it by id.
Rectangle {
    id: button
    // The window, as the shell gives every part of it: the only read of the document that loads
    // it, which the linter cannot see from here.
    readonly property var shell: main // qmllint disable unqualified

    required property string image
    required property string text
    required property int leftMargin
    property var subPages: []
    property bool hovered: true
    property bool isLogo: text === ""
    property bool isNewFeature: false
    property bool networkMapRunning: false
    property bool hasOneMiInterfaceActive: MultiInternetController.numActiveInterfaces === 1
    readonly property bool isCurrent: subPages.indexOf(pagesLoader.currentPage) >= 0
    readonly property bool pointerInside: buttonMouseArea.containsMouse

    signal clicked()

    radius: 10
    color: buttonMouseArea.containsMouse && !isLogo ? Theme.sidebarHover : "transparent"
    Behavior on color { ColorAnimation { duration: 200 } }

    state: "middle"
    states: [
        State {
            name: "middle"
            PropertyChanges {
                target: button
                Layout.leftMargin: Math.ceil((sideBarItem.width - 50) / 2)
                Layout.preferredWidth: 50
            }
        },
        State {
            name: "left"
            PropertyChanges {
                target: button
                Layout.leftMargin: button.leftMargin
                Layout.preferredWidth: 0.91 * sideBarItem.width
            }
        }
    ]
    transitions: Transition { PropertyAnimation { properties: "Layout.leftMargin,Layout.preferredWidth"; duration: 0 } }

    Loader {
        objectName: "newFeatureBadge"
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.rightMargin: -5
        anchors.topMargin: -5
        active: button.isNewFeature
        visible: active
        sourceComponent: Image {
            width: 20
            height: 20
            fillMode: Image.PreserveAspectFit
            source: "qrc:/qt/qml/morvane/content/assets/images/newfeatureicon.png"
        }
    }

    Loader {
        objectName: "glowDot"
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.rightMargin: -5
        anchors.topMargin: -5
        active: button.text === qsTr("Multi internet") && MultiInternetController.enableMultiInternet
                && button.hasOneMiInterfaceActive
        visible: active
        sourceComponent: GlowDotComponent { width: 22; height: 22; dotColor: Theme.orangeGlow }
    }

    Rectangle {
        id: currentMarker
        objectName: "currentMarker"
        width: Theme.px(5)
        height: 0.6 * button.height
        radius: Theme.radiusSmall
        anchors.verticalCenter: parent.verticalCenter
        anchors.right: parent.left
        anchors.rightMargin: sideBarItem.state === "close" ? (Theme.scale < 1 ? 0.25 : 9) : 6
        color: button.isCurrent ? Theme.red : "transparent"
    }

    Loader {
        id: morvaneLoaderLogo
        width: 28
        anchors.centerIn: parent
        active: button.isLogo
        visible: active
        sourceComponent: Image {
            width: 28
            anchors.centerIn: parent
            fillMode: Image.PreserveAspectFit
            source: button.image
        }
    }

    Rectangle {
        objectName: "currentHighlight"
        width: 0.8 * button.width
        height: 0.8 * button.height
        anchors.centerIn: parent
        radius: Theme.radiusSmall
        opacity: 0.1
        color: button.isCurrent ? Theme.red : "transparent"
    }

    Text {
        id: textIcon
        objectName: "glyph"
        anchors.centerIn: parent
        visible: !button.isLogo
        text: button.image
        font.family: button.text === qsTr("Community servers") ? Theme.iconFontCustom : Theme.iconFont
        font.pixelSize: Math.max(Theme.px(16), 13)
        color: button.isCurrent ? Theme.red : Theme.white
    }

    MouseArea {
        id: buttonMouseArea
        objectName: button.objectName + "Area"
        anchors.fill: parent
        hoverEnabled: button.hovered
        onClicked: button.clicked()
        HoverHandler { cursorShape: button.hovered ? Qt.PointingHandCursor : Qt.ArrowCursor }
    }

    MorvaneToolTip {
        objectName: "sidebarTooltip"
        title: button.text
        isNewFeature: button.isNewFeature
        visible: buttonMouseArea.containsMouse && !button.isLogo && !button.shell.overlay && !button.networkMapRunning
    }

    Connections {
        target: NetworkMapController
        function onNetworkMapStarted() { button.networkMapRunning = true }
        function onNetworkMapCompleted(success) { button.networkMapRunning = false }
    }
}
