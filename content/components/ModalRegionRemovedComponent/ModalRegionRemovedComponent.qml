import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Layouts
import morvane

// Tells the user that the server chosen for one game can no longer be used and offers its
// region selection. Only its two actions close it; names from the service show as plain text.
TurnDialog {
    id: dialog

    property string appName: ""
    property string category: ""
    property int appId: 0
    property string server: ""
    property string countryCode: ""
    // For the owner's handler; both actions close the notice directly.
    signal buttonClose()
    // "Do it later": the owner stops reminding of the unavailable servers.
    signal postponed()

    parent: Overlay.overlay
    anchors.centerIn: parent
    implicitWidth: 500
    implicitHeight: 278
    closePolicy: Popup.NoAutoClose
    background: Rectangle { color: Theme.surface; radius: Theme.radiusLarge }

    function doItLater() {
        postponed()
        close()
    }
    function changeServer() {
        GamePageController.appId = appId
        pagesLoader.open(Pages.regionSelection, { appId: appId, gameName: appName, category: category })
        close()
    }

    header: Item {
        width: dialog.width
        height: 56
        Label {
            anchors.left: parent.left
            anchors.leftMargin: 24
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Server unavailable at the moment")
            color: Theme.textPrimary
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontSizeSubtitle
            font.weight: 700
            font.bold: true
        }
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.surfaceHighlight }
    }

    contentItem: Item {
        width: parent ? parent.width : 0
        height: 500
        ColumnLayout {
            anchors.fill: parent
            anchors.margins: 16
            spacing: 24
            Label {
                Layout.fillWidth: true
                Layout.preferredHeight: implicitHeight
                text: qsTr("Select a different one to keep your connection running.")
                color: Theme.textPrimary
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontSizeLarge
                font.weight: 900
                font.bold: true
            }
            Rectangle {
                Layout.fillWidth: true
                Layout.preferredHeight: 56
                color: "transparent"
                border.width: 1
                border.color: Theme.surfaceHighlight
                radius: Theme.radiusSmall
                RowLayout {
                    anchors.fill: parent
                    anchors.margins: 16
                    spacing: 8
                    Loader {
                        objectName: "gameIconCell"
                        visible: dialog.appId !== 0
                        active: visible
                        Layout.preferredWidth: 24
                        Layout.preferredHeight: 24
                        sourceComponent: AppIcon {
                            width: 24
                            height: 24
                            iconSource: "image://appicon/" + dialog.appId
                        }
                    }
                    MorvaneText {
                        objectName: "gameName"
                        textStyle: Theme.textBodyMedium
                        Layout.preferredWidth: implicitWidth
                        text: dialog.appName
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        color: Theme.textPrimary
                    }
                    Loader {
                        objectName: "flagCell"
                        visible: dialog.countryCode !== ""
                        active: visible
                        Layout.preferredWidth: 24
                        Layout.preferredHeight: 24
                        Layout.leftMargin: 8
                        sourceComponent: AppIcon {
                            width: 24
                            height: 24
                            iconSource: "qrc:/qt/qml/morvane/content/assets/images/flags/" + dialog.countryCode + ".png"
                        }
                    }
                    MorvaneText {
                        objectName: "serverName"
                        textStyle: Theme.textBodyMedium
                        Layout.fillWidth: true
                        text: dialog.server
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        color: Theme.textPrimary
                    }
                }
            }
        }
    }

    component FooterButton: MorvaneButton {
        Layout.fillHeight: true
        Layout.preferredWidth: label.implicitWidth + 28
        font.weight: Font.Medium
    }

    footer: Item {
        id: footerRectangle
        width: parent ? parent.width : dialog.width
        height: 76
        Rectangle { anchors.top: parent.top; width: parent.width; height: 1; color: Theme.surfaceHighlight }
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 24
            anchors.rightMargin: 24
            anchors.topMargin: 16
            anchors.bottomMargin: 16
            spacing: 16
            Item { Layout.fillWidth: true }
            FooterButton {
                objectName: "doItLaterButton"
                kind: MorvaneButton.Flat
                hoverColor: Theme.clear
                text: qsTr("Do it later")
                onClicked: dialog.doItLater()
            }
            FooterButton {
                objectName: "changeServerButton"
                textColor: Theme.textPrimary
                hoverColor: Theme.redAction
                text: qsTr("Change server")
                onClicked: dialog.changeServer()
            }
        }
    }
}
