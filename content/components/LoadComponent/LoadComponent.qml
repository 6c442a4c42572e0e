import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import morvane

// The one spinner: a red circle turning while the component is visible, with an optional
// line of text hanging under it.
ColumnLayout {
    id: root

    property string auxText: ""
    property int imageWidth: 50
    property int imageHeight: 50

    Item { Layout.fillHeight: true }

    Rectangle {
        color: "transparent"
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.alignment: Qt.AlignCenter

        Item {
            width: parent.width
            height: parent.height

            Image {
                id: loadingLogo
                objectName: "loadingLogo"
                source: "../../assets/images/loading-red-circle.png"
                width: root.imageWidth
                height: root.imageHeight
                smooth: true
                transformOrigin: Item.Center
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.verticalCenter: parent.verticalCenter
                z: LayersManager.coverZ

                RotationAnimation {
                    id: rotationAnimation
                    target: loadingLogo
                    property: "rotation"
                    from: 0
                    to: 360
                    duration: 4500
                    loops: Animation.Infinite
                    running: root.visible
                }
            }

            MorvaneText {
                id: textLoading
                objectName: "loadingText"
                textStyle: Theme.textTitle
                text: root.auxText
                color: Theme.textBright
                anchors.horizontalCenter: loadingLogo.horizontalCenter
                anchors.top: loadingLogo.bottom
                anchors.topMargin: 15
            }
        }
    }

    Item {
        Layout.topMargin: 2
        Layout.fillHeight: true
    }
}
