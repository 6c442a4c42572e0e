import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import morvane

// Why multi-internet cannot run here and what to try; the last remedy leads to the Help page.
// The page opens it as soon as it is created and dims the window while it is open.
Dialog {
    id: errorModal
    objectName: "multiInternetErrorModal"

    // The support link was followed: the Help page opens, which takes the multi-internet
    // page and this dialog with it. The page also follows `opened` with the window's cover.
    signal helpAsked()

    component Bullet: MorvaneText {
        width: parent ? parent.width : 0
        wrapMode: Text.WordWrap
        textStyle: Theme.textBody
        color: Theme.textSecondary
    }
    component Heading: MorvaneText {
        width: parent ? parent.width : 0
        textStyle: Theme.textLead
        font.weight: Font.Bold
        color: Theme.textPrimary
    }

    width: 581
    height: contentColumn.implicitHeight + 24
    closePolicy: Popup.CloseOnEscape
    padding: 0

    anchors.centerIn: parent

    background: Rectangle {
        color: Theme.surface
        radius: Theme.radiusLarge

        Column {
            id: contentColumn
            anchors.fill: parent
            spacing: 0

            RowLayout {
                width: contentColumn.width
                height: 56
                spacing: 10
                MorvaneText {
                    Layout.leftMargin: 24
                    Layout.alignment: Qt.AlignVCenter
                    textStyle: Theme.textTitle
                    font.weight: Font.Bold
                    color: Theme.textPrimary
                    text: qsTr("Why is this feature unavailable?")
                }
                Item { Layout.fillWidth: true }
                MorvaneText {
                    Layout.rightMargin: 24
                    Layout.alignment: Qt.AlignVCenter
                    textStyle: Theme.textIconLarge
                    color: Theme.textPrimary
                    text: "\uf00d"
                    MouseArea {
                        objectName: "errorModalClose"
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: errorModal.close()
                    }
                }
            }

            Rectangle {
                width: contentColumn.width
                height: 1
                color: Theme.lineHeader
            }

            Rectangle {
                width: contentColumn.width
                height: contentLayout.implicitHeight + 40
                color: Theme.clear

                Column {
                    id: contentLayout
                    anchors.fill: parent
                    anchors.margins: 24
                    anchors.topMargin: 20
                    anchors.bottomMargin: 20
                    spacing: 24

                    Heading {
                        wrapMode: Text.WordWrap
                        text: qsTr("Something on your system is preventing Morvane from running it.")
                    }
                    Column {
                        width: contentLayout.width
                        spacing: 8
                        Heading { text: qsTr("Possible causes:") }
                        Column {
                            width: parent.width
                            spacing: 4
                            Bullet { text: "\u2022 " + qsTr("Missing administrator privilege during installation") }
                            Bullet { text: "\u2022 " + qsTr("Bad driver installation, needs reinstall") }
                            Bullet { text: "\u2022 " + qsTr("Recent Windows update") }
                            Bullet { text: "\u2022 " + qsTr("Driver not supported") }
                        }
                    }
                    Column {
                        width: contentLayout.width
                        spacing: 8
                        Heading { text: qsTr("What you can try:") }
                        Column {
                            width: parent.width
                            spacing: 4
                            Bullet { text: "\u2022 " + qsTr("Run Morvane as administrator and try again") }
                            Bullet { text: "\u2022 " + qsTr("Restart your PC and try again") }
                            Bullet { text: "\u2022 " + qsTr("Uninstall and do a clean Morvane installation") }
                            Row {
                                width: parent.width
                                spacing: 4
                                MorvaneText {
                                    wrapMode: Text.WordWrap
                                    textStyle: Theme.textBody
                                    color: Theme.textSecondary
                                    text: "\u2022 " + qsTr("If the error persists, please")
                                }
                                MorvaneText {
                                    id: supportLink
                                    objectName: "supportLink"
                                    wrapMode: Text.WordWrap
                                    textStyle: Theme.textBody
                                    font.underline: true
                                    color: linkArea.containsMouse ? Theme.red : Theme.white
                                    text: qsTr("contact our support")
                                    MouseArea {
                                        id: linkArea
                                        objectName: "supportLinkArea"
                                        anchors.fill: parent
                                        hoverEnabled: true
                                        cursorShape: Qt.PointingHandCursor
                                        onClicked: errorModal.helpAsked()
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
