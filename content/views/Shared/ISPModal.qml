import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Layouts
import morvane

// Tells the user that their internet provider backs them, as a reward to unwrap. It asks to be
// shown once, when it is made, from the controller's flag; Claim lowers that flag for good.
Dialog {
    id: ispModal

    property var controller
    property bool showISPDialog: false
    // Claim closes this instance for the rest of its life, whatever the notifications do later.
    property bool claimed: false
    property bool unwrapped: false

    // Settled on the title line's own width, so the line and the dialog do not size each other.
    width: rowLayoutContentTitle.implicitWidth + Theme.px(60) + leftPadding + rightPadding
    height: Theme.px(408)
    anchors.centerIn: parent
    modal: true
    closePolicy: Popup.NoAutoClose
    visible: showISPDialog && !claimed && !notificationsDialog.visible

    Component.onCompleted: showISPDialog = !!(controller && controller.ispContractUpdated)

    Overlay.modal: Rectangle {
        color: Theme.scrim
        radius: Theme.windowRadius
    }

    background: Rectangle {
        color: Theme.surface
        border.color: Theme.surfaceRaised
        border.width: 1
        radius: Theme.radiusLarge
        clip: true
        Image {
            id: modalBg
            anchors.fill: parent
            fillMode: Image.Stretch
            source: "qrc:/qt/qml/morvane/content/assets/images/isp/bg-modal-isp.png"
        }
    }

    component RewardButton: Rectangle {
        id: rewardButton
        property alias text: label.text
        property alias hovered: area.containsMouse
        signal clicked()
        implicitWidth: Math.max(Theme.px(82), label.implicitWidth + Theme.px(40))
        implicitHeight: Theme.px(48)
        radius: Theme.radiusSmall
        color: area.containsMouse ? Theme.red : Theme.redDeep
        Text {
            id: label
            anchors.centerIn: parent
            color: Theme.textWhiteSoft
            font.pixelSize: Math.max(Theme.px(16), 14)
            font.weight: 600
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        MouseArea {
            id: area
            objectName: rewardButton.objectName + "MouseArea"
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: rewardButton.clicked()
        }
    }

    function unwrap() {
        if (unwrapped || findOutButtonAnimation.running)
            return
        findOutButtonAnimation.start()
    }

    function claim() {
        if (controller)
            controller.ispContractUpdated = false
        claimed = true
        close()
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        RowLayout {
            id: rowLayoutContentTitle
            Layout.fillWidth: true
            spacing: 0
            Item { Layout.fillWidth: true }
            Text {
                id: title
                objectName: "title"
                Layout.topMargin: Theme.px(15)
                text: qsTr("You have received a ")
                color: Theme.white
                font.pixelSize: Math.max(Theme.px(30), 28)
                font.weight: 700
                horizontalAlignment: Text.AlignHCenter
            }
            Text {
                id: paintedTitle
                Layout.topMargin: Theme.px(15)
                text: qsTr("Rare item!")
                color: Theme.green
                font.pixelSize: Math.max(Theme.px(30), 28)
                font.weight: 700
                horizontalAlignment: Text.AlignHCenter
            }
            Item { Layout.fillWidth: true }
        }

        Item {
            objectName: "upperSpacer"
            Layout.preferredHeight: Theme.px(40)
            visible: !logoISP.visible
        }

        Image {
            id: badgeISP
            objectName: "badgeISP"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: Theme.px(416)
            Layout.preferredHeight: Theme.px(134)
            fillMode: Image.Stretch
            source: "qrc:/qt/qml/morvane/content/assets/images/isp/isp-badge.png"
            visible: false
            opacity: 0
        }

        Image {
            id: initialBadgeISP
            objectName: "initialBadgeISP"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: Theme.px(150)
            Layout.preferredHeight: Theme.px(150)
            fillMode: Image.Stretch
            source: "qrc:/qt/qml/morvane/content/assets/images/isp/isp-bagde-initial.png"

            Image {
                id: backgroundInitialBadgeISP
                objectName: "backgroundInitialBadgeISP"
                anchors.centerIn: parent
                z: -1
                source: "qrc:/qt/qml/morvane/content/assets/images/isp/background-initial.png"
                // Blinks only while it is on screen; each start begins with the fade-out.
                readonly property bool onScreen: ispModal.opened && initialBadgeISP.visible
                onOnScreenChanged: {
                    if (onScreen) {
                        opacity = 1
                        blinkAnimation.restart()
                    } else {
                        blinkAnimation.stop()
                    }
                }
                SequentialAnimation {
                    id: blinkAnimation
                    loops: Animation.Infinite
                    NumberAnimation { target: backgroundInitialBadgeISP; property: "opacity"; from: 1; to: 0; duration: 1000 }
                    NumberAnimation { target: backgroundInitialBadgeISP; property: "opacity"; from: 0; to: 1; duration: 1000 }
                }
            }
        }

        Image {
            id: logoISP
            objectName: "logoISP"
            Layout.alignment: Qt.AlignHCenter | Qt.AlignTop
            Layout.preferredWidth: 40
            Layout.preferredHeight: 40
            fillMode: Image.PreserveAspectFit
            source: ispModal.controller ? ispModal.controller.ispContractImageUrl : ""
            visible: false
            opacity: 0
        }

        MorvaneText {
            id: bodyFirstLine
            objectName: "bodyFirstLine"
            textStyle: Theme.textDetail
            Layout.alignment: Qt.AlignHCenter
            Layout.bottomMargin: Theme.px(20)
            text: qsTr("is with you on the game!")
            color: Theme.textLight
            horizontalAlignment: Text.AlignHCenter
            visible: false
            opacity: 0
        }

        Item {
            objectName: "lowerSpacer"
            Layout.preferredHeight: Theme.px(40)
            visible: !logoISP.visible
        }

        Item {
            Layout.preferredWidth: parent.width
            Layout.preferredHeight: Theme.px(50)
            Layout.topMargin: 20
            RowLayout {
                anchors.fill: parent
                spacing: 0
                Item { Layout.fillWidth: true }
                RewardButton {
                    id: claimButton
                    objectName: "claimButton"
                    text: qsTr("Claim")
                    visible: false
                    opacity: 0
                    onClicked: ispModal.claim()
                }
                RewardButton {
                    id: findOutButton
                    objectName: "findOutButton"
                    text: qsTr("Open and find out")
                    onClicked: ispModal.unwrap()
                }
                Item { Layout.fillWidth: true }
            }
        }

        Item {
            Layout.preferredWidth: parent.width
            Layout.preferredHeight: Theme.px(16)
        }
    }

    NumberAnimation {
        id: findOutButtonAnimation
        target: findOutButton
        property: "opacity"
        from: 1
        to: 0
        duration: 500
        onFinished: {
            ispModal.unwrapped = true
            claimButton.visible = true
            badgeISP.visible = true
            logoISP.visible = true
            bodyFirstLine.visible = true
            findOutButton.visible = false
            initialBadgeISP.visible = false
            revealAnimation.start()
        }
    }

    ParallelAnimation {
        id: revealAnimation
        NumberAnimation { target: logoISP; property: "opacity"; from: 0; to: 1; duration: 500 }
        NumberAnimation { target: badgeISP; property: "opacity"; from: 0; to: 1; duration: 500 }
        NumberAnimation { target: bodyFirstLine; property: "opacity"; from: 0; to: 1; duration: 500 }
        NumberAnimation { target: claimButton; property: "opacity"; from: 0; to: 1; duration: 500 }
    }
}
