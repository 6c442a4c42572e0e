// Kept for the module's type list: no page places it; every page's head is drawn by Morvane_Page.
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
            width: imageBackGround.width * 0.8 * Theme.scale
            height: imageBackGround.height * 2 / 3 * Theme.scale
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
                font.pixelSize: Theme.px(30)
            }
            Item { Layout.fillWidth: true }
        }

        RowLayout {
            id: titleRow
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: Theme.px(44)
            anchors.rightMargin: Theme.px(44)
            anchors.top: parent.top
            height: imageBackGround.height * 2 / 3 * Theme.scale
            spacing: Theme.px(20)
            z: LayersManager.alertZ

            ColumnLayout {
                Layout.preferredWidth: (titleRow.width - titleRow.spacing) / 2
                Layout.alignment: Qt.AlignLeft | Qt.AlignVCenter
                Layout.leftMargin: 0
                spacing: Theme.px(20)
                Label {
                    objectName: "headerTitle"
                    text: headerComponent.pageTitle
                    color: Theme.white
                    font.family: Theme.fontFamily
                    font.styleName: "Bold"
                    font.pixelSize: Theme.px(30)
                }
                MorvaneText {
                    objectName: "headerDescription"
                    textStyle: Theme.textBody
                    Layout.fillWidth: true
                    text: headerComponent.pageDescription
                    color: Theme.textSecondary
                    wrapMode: Text.WordWrap
                }
            }
            Item { Layout.fillWidth: true }
        }
    }
}
