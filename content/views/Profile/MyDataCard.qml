import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import morvane

// The profile page's content: the "My data" card with the account's e-mail, internet provider,
// country and affiliate link. It is the row's one card, at the row's full width: a second card
// beside it would have nothing to show and would only halve this one.
RowLayout {
    id: mainRow
    // The window, as the shell gives every part of it: the only read of the document that loads
    // it, which the linter cannot see from here.
    readonly property var shell: main // qmllint disable unqualified
    // The profile page it is the content of: its affiliate link.
    required property var profile
    spacing: 24

    // Read once, when the page is built: the controller announces no change of these, and a
    // value that changes under a bound text would show on one card and not on the next.
    property string provider
    property string countryName
    property string countryCode
    Component.onCompleted: {
        provider = ProfileController.internetProvider
        countryName = ProfileController.countryName
        countryCode = ProfileController.country
    }

    // A block's label and value share its left edge in every language: a right-to-left text left to
    // align by itself would go to the right of its own box, each box of its own width.
    component Label14: MorvaneText {
        textStyle: Theme.textBody
        color: Theme.textSecondary
        horizontalAlignment: Text.AlignLeft
        Layout.alignment: Qt.AlignTop | Qt.AlignLeft
    }
    component Value14: MorvaneText {
        textStyle: Theme.textBodyStrong
        color: Theme.textPrimary
        horizontalAlignment: Text.AlignLeft
        Layout.alignment: Qt.AlignTop | Qt.AlignLeft
    }

    Rectangle {
        objectName: "myDataCard"
        Layout.alignment: Qt.AlignTop
        Layout.fillWidth: true
        Layout.preferredHeight: 254
        color: Theme.surface
        radius: 10

        MorvaneText {
            id: myDataText
            textStyle: Theme.textTitle
            text: qsTr("My data")
            color: Theme.white
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.margins: 24
            anchors.topMargin: 28
        }

        RowLayout {
            id: myDataRow
            anchors.top: myDataText.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.margins: 24

            ColumnLayout {
                Layout.fillWidth: true
                Layout.fillHeight: true
                spacing: 24

                ColumnLayout {
                    spacing: 0
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignVCenter
                    Layout.preferredHeight: 56
                    Label14 { text: qsTr("Email") }
                    Value14 {
                        id: emailText
                        objectName: "emailText"
                        text: ProfileController.email
                        Layout.fillWidth: true
                        elide: Text.ElideRight
                        MouseArea {
                            id: emailTextMouseArea
                            objectName: "emailTextMouseArea"
                            anchors.fill: parent
                            hoverEnabled: true
                            cursorShape: emailText.text.length > 30 ? Qt.PointingHandCursor : Qt.ArrowCursor
                        }
                        MorvaneToolTip {
                            objectName: "emailToolTip"
                            title: emailText.text
                            visible: emailTextMouseArea.containsMouse && emailText.text.length > 30
                        }
                    }
                }

                ColumnLayout {
                    id: providerBlock
                    spacing: 6
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignTop
                    Layout.preferredHeight: 56
                    Label14 {
                        text: qsTr("Internet Provider")
                        Layout.preferredWidth: providerBlock.width * 0.8
                        wrapMode: Text.WordWrap
                    }
                    Value14 {
                        objectName: "providerText"
                        text: mainRow.provider
                        Layout.preferredWidth: myDataRow.width * 0.5
                        wrapMode: Text.WordWrap
                    }
                }
            }

            ColumnLayout {
                Layout.fillWidth: true
                Layout.fillHeight: true
                spacing: 24

                ColumnLayout {
                    spacing: 6
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignTop
                    Layout.preferredHeight: 56
                    Label14 { text: qsTr("Country") }
                    Value14 {
                        id: countryText
                        objectName: "countryText"
                        text: mainRow.countryName
                        Layout.leftMargin: 22
                        Image {
                            id: countryImage
                            objectName: "countryFlag"
                            width: 17
                            height: 17
                            anchors.right: countryText.left
                            anchors.rightMargin: 5
                            source: Qt.url("qrc:/qt/qml/morvane/content/assets/images/flags/" + mainRow.countryCode + ".png")
                        }
                    }
                }

                ColumnLayout {
                    spacing: 6
                    Layout.fillWidth: true
                    Layout.preferredHeight: 72
                    Row {
                        Layout.alignment: Qt.AlignTop | Qt.AlignLeft
                        spacing: 8
                        Label14 { id: referralText; text: qsTr("My affiliate link") }
                    }

                    MorvaneButton {
                        id: activateButton
                        objectName: "activateButton"
                        visible: !mainRow.profile.isAffiliateLinkActive
                        Layout.preferredWidth: Theme.px(244)
                        Layout.preferredHeight: 44
                        Layout.topMargin: 5
                        radius: Theme.radiusControl
                        hoverColor: Theme.redAction
                        contentItem: Item {
                            RowLayout {
                                anchors.centerIn: parent
                                spacing: 8
                                MorvaneText {
                                    textStyle: Theme.textBodyStrong
                                    text: qsTr("Activate")
                                    color: Theme.white
                                    Layout.alignment: Qt.AlignVCenter
                                }
                                MorvaneText {
                                    textStyle: Theme.textIconSmall
                                    text: "\uf35d"
                                    color: Theme.white
                                    Layout.alignment: Qt.AlignVCenter
                                    Layout.topMargin: 2
                                }
                            }
                        }
                        onClicked: Scripts.openAuthenticatedUrl("/auth/sso?path=affiliates",
                                                                Scripts.serviceSiteUrl() + "/affiliates")
                    }

                    Rectangle {
                        id: referralLinkButton
                        objectName: "referralLinkButton"
                        visible: mainRow.profile.isAffiliateLinkActive
                        Layout.preferredWidth: 220
                        Layout.preferredHeight: 40
                        radius: Theme.radiusSmall
                        color: referralLinkButtonHover.containsMouse ? Theme.surfaceRaisedHover : Theme.surfaceRaised
                        MouseArea {
                            id: referralLinkButtonHover
                            anchors.fill: parent
                            hoverEnabled: true
                            cursorShape: Qt.PointingHandCursor
                            onClicked: {
                                copyTextMemberGetMember.text = referralLinkText.text
                                copyTextMemberGetMember.selectAll()
                                copyTextMemberGetMember.copy()
                                mainRow.shell.showToast(qsTr("Link copied to clipboard"), "success", 4, true)
                            }
                        }
                        TextEdit {
                            id: copyTextMemberGetMember
                            visible: false
                            text: referralLinkText.text
                        }
                        RowLayout {
                            anchors.fill: parent
                            MorvaneText {
                                id: referralLinkText
                                objectName: "referralLinkText"
                                textStyle: Theme.textBodyBold
                                text: Scripts.serviceSiteUrl() + "/aff.php?aff=" + mainRow.profile.affiliateId
                                color: Theme.textSoft
                                elide: Text.ElideRight
                                leftPadding: 10
                                Layout.alignment: Qt.AlignVCenter
                                Layout.fillWidth: true
                                MorvaneToolTip {
                                    title: referralLinkText.text
                                    visible: referralLinkButtonHover.containsMouse
                                }
                            }
                            Rectangle {
                                id: lineSeparator
                                color: Theme.surface
                                Layout.preferredWidth: 1
                                Layout.preferredHeight: parent.height
                                Layout.alignment: Qt.AlignVCenter
                            }
                            MorvaneText {
                                id: copyIcon
                                textStyle: Theme.textIcon
                                text: "\uf0c5 "
                                color: Theme.textPrimary
                                horizontalAlignment: Text.AlignHCenter
                                Layout.alignment: Qt.AlignVCenter
                                Layout.preferredWidth: 40
                            }
                        }
                    }
                }
            }
        }
    }
}
