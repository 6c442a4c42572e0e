import QtQuick
import morvane

// The offline picture with its title and explanation, centred as one block.
Item {
    id: root

    property string titleText: qsTr("Oops! You're offline")
    property string subtitleText: qsTr("We\u2019ll reconnect automatically as soon as your internet is back.")
    property real imageWidth: 180
    property real imageHeight: 170
    property real textWidth: 260
    property real subtitleSpacing: 4

    anchors.fill: parent

    Item {
        id: centerBlock
        objectName: "offlineBlock"
        width: root.textWidth
        height: root.imageHeight + title.implicitHeight + subtitle.implicitHeight + root.subtitleSpacing
        anchors.centerIn: parent

        Item {
            id: imageContainer
            objectName: "offlineImage"
            width: root.imageWidth
            height: root.imageHeight
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: parent.top

            Image {
                anchors.fill: parent
                source: "qrc:/qt/qml/morvane/content/assets/images/offline-bg-animation.png"
                fillMode: Image.PreserveAspectFit
                smooth: true
            }
            AnimatedImage {
                objectName: "offlineAnimation"
                anchors.fill: parent
                source: "qrc:/qt/qml/morvane/content/assets/images/animations/offline.gif"
                fillMode: Image.PreserveAspectFit
                smooth: true
            }
        }

        MorvaneText {
            id: title
            objectName: "offlineTitle"
            textStyle: Theme.textCardTitle
            width: centerBlock.width
            anchors.top: imageContainer.bottom
            anchors.topMargin: -40
            text: root.titleText
            horizontalAlignment: Text.AlignHCenter
            color: Theme.textPrimary
        }

        MorvaneText {
            id: subtitle
            objectName: "offlineSubtitle"
            textStyle: Theme.textBody
            width: centerBlock.width
            anchors.top: title.bottom
            anchors.topMargin: root.subtitleSpacing
            text: root.subtitleText
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            color: Theme.textSecondary
        }
    }
}
