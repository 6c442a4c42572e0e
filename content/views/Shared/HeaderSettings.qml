import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import morvane

// A page's head: a picture across the page with the title and description over its left
// part, and on the profile page the user's e-mail address.
Item {
    id: headerComponent

    property string page: ""
    property string pageTitle: ""
    property string pageDescription: ""
    property string pageVideoClipText: ""
    property string pageVideoClipAuxText: ""
    property alias sourceImage: imageBackGround.source
    property alias imageBackGround: imageBackGround.children

    implicitWidth: parent ? parent.width : 0
    implicitHeight: imageBackGround.height

    Image {
        id: imageBackGround
        width: headerComponent.width
        fillMode: Image.PreserveAspectCrop

        RowLayout {
            objectName: "headerEmailRow"
            width: imageBackGround.width * 0.8 * resizeAspectRatio
            height: imageBackGround.height * 2 / 3 * resizeAspectRatio
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: parent.top
            visible: headerComponent.page === "profile"
            Label {
                objectName: "headerEmail"
                Layout.alignment: Qt.AlignLeft | Qt.AlignBottom
                text: ProfileController.email
                color: Theme.white
                font.family: Theme.fontFamily
                font.styleName: "Bold"
                font.pixelSize: 30 * resizeAspectRatio
            }
            Item { Layout.fillWidth: true }
        }

        RowLayout {
            id: titleRow
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: 44 * resizeAspectRatio
            anchors.rightMargin: 44 * resizeAspectRatio
            anchors.top: parent.top
            height: imageBackGround.height * 2 / 3 * resizeAspectRatio
            spacing: 20 * resizeAspectRatio
            z: LayersManager.alertZ

            ColumnLayout {
                Layout.preferredWidth: (titleRow.width - titleRow.spacing) / 2
                Layout.alignment: Qt.AlignLeft | Qt.AlignVCenter
                Layout.leftMargin: 0
                spacing: 20 * resizeAspectRatio
                Label {
                    objectName: "headerTitle"
                    text: headerComponent.pageTitle
                    color: Theme.white
                    font.family: Theme.fontFamily
                    font.styleName: "Bold"
                    font.pixelSize: 30 * resizeAspectRatio
                }
                Label {
                    objectName: "headerDescription"
                    Layout.fillWidth: true
                    text: headerComponent.pageDescription
                    color: Theme.textSecondary
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontSizeBody
                    wrapMode: Text.WordWrap
                }
            }
            Item { Layout.fillWidth: true }
        }
    }
}
