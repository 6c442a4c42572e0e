import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import morvane

// The signed-in user's own page: the account's data, the client area of the web site and the
// way out of the session, behind a confirmation.
Morvane_Page {
    id: profileScreen
    objectName: "profilePage"
    // The window, as the shell gives every part of it: the only read of the document that loads
    // it, which the linter cannot see from here.
    readonly property var shell: main // qmllint disable unqualified

    property string affiliateId: ProfileController.affiliateId
    property bool isAffiliateLinkActive: ProfileController.affiliateId !== "0"

    title: qsTr("Profile")
    headerImage: "Profile.png"
    scrollEnabled: false

    headerButtons: RowLayout {
        anchors.right: parent ? parent.right : undefined
        spacing: 16

        Button {
            id: moreDetailsButton
            objectName: "moreDetailsButton"
            Layout.preferredHeight: 44
            Layout.preferredWidth: moreDetailsButtonText.contentWidth + moreDetailsButtonIcon.contentWidth + 40
                                   + moreDetailsButton.spacing
            background: Rectangle {
                color: moreDetailsButton.hovered ? Theme.surfaceRaised : "transparent"
                opacity: moreDetailsButton.pressed ? 0.6 : 1
                radius: Theme.radiusSmall
                RowLayout {
                    id: moreDetailsButtonRowLayout
                    anchors.fill: parent
                    spacing: 8
                    MorvaneText {
                        id: moreDetailsButtonText
                        textStyle: Theme.textCardTitle
                        text: qsTr("More Details")
                        color: buttonMoreDetailsMouseArea.containsMouse ? Theme.textPrimary : Theme.textSecondary
                        Layout.leftMargin: 14
                        Layout.rightMargin: 8
                        Layout.alignment: Qt.AlignCenter
                    }
                    MorvaneText {
                        id: moreDetailsButtonIcon
                        textStyle: Theme.textIconLarge
                        text: "\uf08e"
                        color: moreDetailsButtonText.color
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        Layout.alignment: Qt.AlignCenter
                        Layout.rightMargin: 14
                    }
                }
            }
            MouseArea {
                id: buttonMoreDetailsMouseArea
                objectName: "buttonMoreDetailsMouseArea"
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: Scripts.openAuthenticatedUrl("/auth/sso?path=clientarea",
                                                        Scripts.serviceSiteUrl() + "/clientarea")
            }
        }

        Button {
            id: logoutButton
            objectName: "logoutButton"
            Layout.fillHeight: true
            Layout.preferredWidth: logoutButtonText.contentWidth + logoutButtonIcon.contentWidth + 40
                                   + logoutButton.spacing
            Layout.rightMargin: 5
            background: Rectangle {
                color: logoutButton.hovered ? Theme.surfaceRaised : "transparent"
                opacity: logoutButton.pressed ? 0.6 : 1
                radius: Theme.radiusSmall
                border.color: Theme.line
                RowLayout {
                    id: logoutButtonRowLayout
                    anchors.fill: parent
                    spacing: 8
                    MorvaneText {
                        id: logoutButtonText
                        textStyle: Theme.textCardTitle
                        text: qsTr("Log Out")
                        color: Theme.textPrimary
                        Layout.leftMargin: 14
                        Layout.rightMargin: 8
                        Layout.alignment: Qt.AlignCenter
                    }
                    MorvaneText {
                        id: logoutButtonIcon
                        textStyle: Theme.textIconLarge
                        text: "\uf08b"
                        color: Theme.textPrimary
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        Layout.alignment: Qt.AlignCenter
                        Layout.rightMargin: 14
                    }
                }
            }
            MouseArea {
                id: buttonLogOutMouseArea
                objectName: "buttonLogOutMouseArea"
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: dialog.open()
            }
        }
    }

    content: MyDataCard {
        id: mainRow
        profile: profileScreen
        width: parent ? parent.width : 0
    }

    ModalComponent {
        id: dialog
        objectName: "logoutDialog"
        headerText: qsTr("Log out")
        bodyText: qsTr(" Are you sure you want to log out? ")
        buttonLeftText: qsTr("Cancel")
        buttonRightText: qsTr("Confirm")
        controller: LoginController
        onRightButtonClicked: {
            close()
            LoginController.logout(true)
        }
        onLeftButtonClicked: close()
        onOpenedChanged: profileScreen.shell.setOverlay(opened)
    }
}
