import QtQuick
import QtQuick.Layouts
import morvane

// The connection page's waiting picture: three game tiles drop into a row, the row scrolls
// left fading two more in, a pointer rises onto the rocket and presses it, and the rocket
// swells and fades with its neighbours. One cycle lasts 8.89 s and repeats until destroyed,
// moving only while it shows.
ColumnLayout {
    id: root

    property var icons: ["\ue025", "\uf8f6", "\uf447", "\ue027", "\uf11b"]
    property color iconColor: Theme.textDim
    property color glowColor: Theme.red
    property int itemSize: 80
    property int iconSpacing: 10
    property real cursorTargetX: 130
    property real cursorTargetY: 150
    property real scrollTargetX: -200
    property int centeredIndex: 0
    property real nonSelectedOpacity: 0.4
    property real rightRevealPadding: 90
    property Item iconGun: null
    property Item iconHelmet: null
    property Item iconTower: null
    property Item iconRocket: null
    property Item iconGamepad: null
    property alias mainAnim: mainAnim
    // The cycle holds still where it cannot be seen (a hidden page, a hidden or minimised window)
    // and goes on from there when it can.
    readonly property bool onScreen: shownState.shown
    onOnScreenChanged: if (mainAnim.running) mainAnim.paused = !onScreen
    readonly property OnScreen shownState: OnScreen { item: root }

    spacing: -80
    clip: false

    function restartAnimations() {
        mainAnim.restart()
        mainAnim.paused = !onScreen
    }

    // The tiles exist only once the Repeater has made them; with fewer than five icons
    // item 4 never comes, so the start gives up with one warning instead of retrying forever.
    function startAnimationSafe() {
        if (icons.length < 5) {
            console.warn("AnimationFallingIcons needs at least five icons, got", icons.length)
            return
        }
        if (iconsRepeater.count < icons.length || !iconsRepeater.itemAt(0) || !iconsRepeater.itemAt(4)) {
            Qt.callLater(startAnimationSafe)
            return
        }
        iconGun = iconsRepeater.itemAt(0)
        iconHelmet = iconsRepeater.itemAt(1)
        iconTower = iconsRepeater.itemAt(2)
        iconRocket = iconsRepeater.itemAt(3)
        iconGamepad = iconsRepeater.itemAt(4)
        mainAnim.start()
        mainAnim.paused = !onScreen
    }

    function resetCycle() {
        centeredIndex = 0
        iconsContainer.x = animationContainer.width / 2 - (20 + itemSize / 2)
        iconsContainer.opacity = 1
        cursorHand.opacity = 0
        cursorHand.scale = 1
        cursorHand.x = 130
        cursorHand.y = 330
        scrollTargetX = -200
        var tiles = [iconGun, iconHelmet, iconTower, iconRocket, iconGamepad]
        for (var i = 0; i < tiles.length; ++i) {
            var t = tiles[i]
            if (!t)
                continue
            t.appearOpacity = 0
            t.dropY = i <= 2 ? -(animationContainer.height / 2 + itemSize) : 0
            t.slideX = 0
            t.scale = 1
            t.z = 0
            t.bg.color = Theme.surfaceRaisedHover
            t.bg.radius = 12
            t.bg.border.width = 0
            t.bg.opacity = i === centeredIndex ? 1 : nonSelectedOpacity
            t.txt.color = iconColor
            t.txt.scale = 1
            t.txt.opacity = 1
        }
    }

    function highlightRocket() {
        iconRocket.bg.border.width = 2
        iconRocket.txt.color = Theme.white
        iconRocket.z = 10
        if (iconTower)
            iconTower.z = 0
        if (iconGamepad)
            iconGamepad.z = 0
    }

    Component.onCompleted: startAnimationSafe()

    Item {
        id: animationContainer
        Layout.preferredWidth: 260
        Layout.preferredHeight: 300
        Layout.alignment: Qt.AlignHCenter

        Item {
            id: viewport
            anchors.left: parent.left
            anchors.top: parent.top
            width: animationContainer.width + root.rightRevealPadding
            height: animationContainer.height

            Item {
                id: iconsContainer
                objectName: "iconsContainer"
                x: 0
                y: 0
                width: 40 + root.icons.length * (root.itemSize + root.iconSpacing)
                height: parent.height

                Repeater {
                    id: iconsRepeater
                    model: root.icons
                    delegate: Item {
                        id: iconDelegate
                        property real dropY: -(animationContainer.height / 2 + root.itemSize)
                        property real slideX: 0
                        property real appearOpacity: 0
                        property real positionOpacity: {
                            var p = iconDelegate.x + iconsContainer.x
                            return p >= 30 ? 1 : p <= -20 ? 0 : (p + 20) / 50
                        }
                        property alias bg: bgRect
                        property alias txt: iconText
                        width: root.itemSize
                        height: root.itemSize
                        x: 20 + index * (root.itemSize + root.iconSpacing)
                        y: (animationContainer.height - height) / 2
                        transformOrigin: Item.Center
                        transform: Translate { x: iconDelegate.slideX; y: iconDelegate.dropY }
                        opacity: appearOpacity * positionOpacity

                        Rectangle {
                            id: bgRect
                            anchors.fill: parent
                            radius: 12
                            color: Theme.surfaceRaisedHover
                            border.width: 0
                            border.color: root.glowColor
                            Text {
                                id: iconText
                                anchors.centerIn: parent
                                text: modelData
                                font.family: Theme.iconFont
                                font.pixelSize: Theme.fontSizeDisplay
                                color: root.iconColor
                            }
                        }
                    }
                }
            }

            Text {
                id: cursorHand
                objectName: "cursorHand"
                x: 130
                y: 330
                z: 10
                text: "\uf245"
                font.family: Theme.iconFont
                font.pixelSize: Theme.fontSizeDisplay
                color: Theme.white
                style: Text.Outline
                styleColor: Theme.black
                opacity: 0
            }
        }
    }

    ColumnLayout {
        spacing: 8
        Layout.alignment: Qt.AlignHCenter
        Text {
            Layout.alignment: Qt.AlignHCenter
            text: qsTr("Launch any application and enjoy")
            color: Theme.white
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontSizeSubtitle
            font.weight: 500
        }
        MorvaneText {
            Layout.alignment: Qt.AlignHCenter
            text: qsTr("When you start any of your optimized apps, you\u2019ll see their data here")
            color: Theme.textSecondary
            textStyle: Theme.textBody
        }
    }

    component Drop: ParallelAnimation {
        property Item tile
        NumberAnimation { target: tile; property: "appearOpacity"; to: 1; duration: 300 }
        NumberAnimation { target: tile; property: "dropY"; to: 0; duration: 450; easing.type: Easing.OutBack }
    }
    component Scroll: ParallelAnimation {
        property real toX
        property Item leaving
        property Item arriving
        property Item appearing
        NumberAnimation { target: iconsContainer; property: "x"; to: toX; duration: 600; easing.type: Easing.InOutQuad }
        NumberAnimation { target: leaving ? leaving.bg : null; property: "opacity"; to: root.nonSelectedOpacity; duration: 600 }
        NumberAnimation { target: arriving ? arriving.bg : null; property: "opacity"; to: 1; duration: 600 }
        NumberAnimation { target: appearing; property: "appearOpacity"; to: appearing ? 1 : 0; duration: 600; easing.type: Easing.OutQuad }
    }

    SequentialAnimation {
        id: mainAnim
        running: false
        loops: Animation.Infinite

        NumberAnimation { target: iconsContainer; property: "opacity"; to: 0; duration: 250; easing.type: Easing.InCubic }
        ScriptAction { script: root.resetCycle() }
        PauseAnimation { duration: 500 }
        Drop { tile: root.iconGun }
        PauseAnimation { duration: 200 }
        Drop { tile: root.iconHelmet }
        PauseAnimation { duration: 200 }
        Drop { tile: root.iconTower }
        PauseAnimation { duration: 800 }
        ScriptAction { script: root.scrollTargetX = -200 }
        Scroll { toX: -20; leaving: root.iconGun; arriving: root.iconHelmet }
        PauseAnimation { duration: 400 }
        Scroll { toX: -110; leaving: root.iconHelmet; arriving: root.iconTower; appearing: root.iconRocket }
        PauseAnimation { duration: 400 }
        Scroll { toX: root.scrollTargetX; leaving: root.iconTower; arriving: root.iconRocket; appearing: root.iconGamepad }
        PauseAnimation { duration: 500 }
        ScriptAction {
            script: {
                iconsContainer.x = root.scrollTargetX
                root.centeredIndex = 3
            }
        }
        PauseAnimation { duration: 500 }
        ScriptAction {
            script: {
                root.cursorTargetX = 130
                root.cursorTargetY = 150
            }
        }
        ParallelAnimation {
            NumberAnimation { target: cursorHand; property: "opacity"; to: 1; duration: 300 }
            NumberAnimation { target: cursorHand; property: "x"; to: root.cursorTargetX; duration: 700; easing.type: Easing.OutQuad }
            NumberAnimation { target: cursorHand; property: "y"; to: root.cursorTargetY; duration: 700; easing.type: Easing.OutQuad }
        }
        SequentialAnimation {
            ParallelAnimation {
                NumberAnimation { target: cursorHand; property: "scale"; to: 0.85; duration: 90 }
                PropertyAction { target: root.iconRocket ? root.iconRocket.bg : null; property: "color"; value: Theme.tourPressed }
                PropertyAction { target: root.iconRocket ? root.iconRocket.bg : null; property: "border.width"; value: 2 }
                NumberAnimation { target: root.iconRocket; property: "scale"; to: 0.91; duration: 90 }
                ColorAnimation { target: root.iconRocket ? root.iconRocket.bg : null; property: "border.color"; to: root.glowColor; duration: 90 }
            }
            PauseAnimation { duration: 500 }
        }
        ScriptAction { script: root.highlightRocket() }
        ParallelAnimation {
            NumberAnimation { target: cursorHand; property: "scale"; to: 1; duration: 110 }
            NumberAnimation { target: cursorHand; property: "opacity"; to: 0; duration: 300 }
            NumberAnimation { target: root.iconRocket ? root.iconRocket.bg : null; property: "radius"; to: 18; duration: 220; easing.type: Easing.OutQuad }
            NumberAnimation { target: root.iconRocket; property: "scale"; to: 3; duration: 600; easing.type: Easing.OutQuad }
            NumberAnimation { target: root.iconRocket; property: "appearOpacity"; to: 0; duration: 600 }
            NumberAnimation { target: root.iconTower; property: "scale"; to: 0.85; duration: 250; easing.type: Easing.OutQuad }
            NumberAnimation { target: root.iconGamepad; property: "scale"; to: 0.85; duration: 250; easing.type: Easing.OutQuad }
            NumberAnimation { target: root.iconTower; property: "appearOpacity"; to: 0; duration: 600; easing.type: Easing.OutQuad }
            NumberAnimation { target: root.iconGamepad; property: "appearOpacity"; to: 0; duration: 600; easing.type: Easing.OutQuad }
        }
        PauseAnimation { duration: 100 }
    }
}
