import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import morvane

// The summary of the user's most recent optimised session, with its rating for a game.
Item {
    id: lastSession
    // The window, as the shell gives every part of it: the only read of the document that loads
    // it, which the linter cannot see from here.
    readonly property var shell: main // qmllint disable unqualified

    property var session: AppController.lastSessionData
    property bool isErrorMode: false
    property bool isDisabled: !lastSession.shell.hasInternet
    // A rating belongs to the connection it was given for: another session offers its own.
    readonly property bool ratedThisSession: popOverCSAT.answered && !!session
                                             && popOverCSAT.connectionId === session.connectionId

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.scale < 1 ? 10 : 24

        MorvaneText {
            id: labelTitle
            textStyle: Theme.textHeading
            text: qsTr("Last session data")
            color: Theme.textLight
            font.styleName: "Bold"
        }

        Rectangle {
            id: fixedRectangle
            Layout.fillWidth: true
            Layout.preferredHeight: Theme.px(250)
            Layout.alignment: Qt.AlignVCenter
            color: Theme.surface
            radius: Theme.radiusLarge
            visible: !lastSession.isErrorMode

            ColumnLayout {
                id: rowLayout
                objectName: "lastSessionSummary"
                anchors.fill: parent
                spacing: 0
                visible: !!lastSession.session && lastSession.session.available

                RowLayout {
                    id: header
                    Layout.fillWidth: true
                    Layout.preferredHeight: 44
                    Layout.leftMargin: 24
                    Layout.topMargin: 15

                    AppIcon {
                        id: imgGameLastSession
                        objectName: "lastSessionAppIcon"
                        Layout.preferredWidth: 40
                        Layout.preferredHeight: 40
                        Layout.alignment: Qt.AlignVCenter
                        fillMode: Image.PreserveAspectFit
                        iconSource: lastSession.session && lastSession.session.appIcon ? lastSession.session.appIcon : ""
                    }
                    Label {
                        objectName: "lastSessionAppName"
                        Layout.fillWidth: true
                        Layout.leftMargin: 12
                        Layout.rightMargin: 24
                        Layout.preferredHeight: header.height
                        Layout.alignment: Qt.AlignVCenter
                        // Beside the rating entry of the small window "Counter-Strike 2" left its "2" alone.
                        text: lastSession.session && lastSession.session.appName
                              ? Scripts.keepLastWordsTogether(lastSession.session.appName) : ""
                        textFormat: Text.PlainText
                        color: Theme.textBright
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontSizeLarge
                        font.weight: 500
                        font.styleName: "Bold"
                        verticalAlignment: Text.AlignVCenter
                        wrapMode: Text.WordWrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                    }
                    Rectangle {
                        id: openPopOverCSATButton
                        objectName: "openPopOverCSATButton"
                        Layout.preferredWidth: openPopOverCSATButtonIcon.width + openPopOverCSATButtonText.width + 40
                        Layout.preferredHeight: 44
                        Layout.leftMargin: 24
                        Layout.rightMargin: 24
                        Layout.alignment: Qt.AlignVCenter
                        visible: !!lastSession.session && lastSession.session.connectionId !== ""
                                 && lastSession.session.isGame && !lastSession.ratedThisSession
                        color: openPopOverCSATButtonMouseArea.containsMouse && !lastSession.isDisabled ? Theme.surfaceHighlight : "transparent"
                        border.width: 1
                        border.color: Theme.line
                        radius: Theme.radiusSmall
                        opacity: lastSession.isDisabled ? 0.5 : 1
                        z: header.z + 1

                        RowLayout {
                            anchors.fill: parent
                            anchors.leftMargin: 14
                            anchors.rightMargin: 14
                            spacing: 0
                            MorvaneText {
                                id: openPopOverCSATButtonIcon
                                textStyle: Theme.textIcon
                                Layout.alignment: Qt.AlignCenter
                                text: "\uf005"
                                color: lastSession.isDisabled ? Theme.line : Theme.textPrimary
                            }
                            MorvaneText {
                                id: openPopOverCSATButtonText
                                textStyle: Theme.textCardTitle
                                Layout.leftMargin: 12
                                Layout.rightMargin: 14
                                Layout.alignment: Qt.AlignCenter
                                text: qsTr("Rate connection")
                                color: lastSession.isDisabled ? Theme.line : Theme.textPrimary
                            }
                        }
                        MouseArea {
                            id: openPopOverCSATButtonMouseArea
                            objectName: "openPopOverCSATButtonMouseArea"
                            anchors.fill: parent
                            enabled: !lastSession.isDisabled
                            hoverEnabled: !lastSession.isDisabled
                            cursorShape: lastSession.isDisabled ? Qt.ArrowCursor : Qt.PointingHandCursor
                            onClicked: {
                                if (lastSession.isDisabled)
                                    return
                                lastSession.shell.openPopOverCSAT(lastSession.session.connectionId, lastSession.session.appName,
                                                     lastSession.session.appIcon, true)
                            }
                        }
                    }
                    RowLayout {
                        id: popOverCSATVisualAnswer
                        objectName: "popOverCSATVisualAnswer"
                        Layout.preferredWidth: openPopOverCSATButtonIcon.width + openPopOverCSATButtonText.width + 36
                        Layout.preferredHeight: 44
                        Layout.leftMargin: 24
                        Layout.rightMargin: 24
                        Layout.alignment: Qt.AlignVCenter
                        visible: !!lastSession.session && lastSession.session.isGame && lastSession.ratedThisSession
                        z: header.z + 1
                        Repeater {
                            model: ["bad", "regular", "great"]
                            Image {
                                required property int index
                                required property string modelData
                                objectName: "face_" + modelData
                                Layout.alignment: Qt.AlignVCenter
                                sourceSize.width: 28
                                sourceSize.height: 28
                                source: "qrc:/qt/qml/morvane/content/assets/images/icons/" + modelData
                                        + (popOverCSAT.chosenRating === index + 1 ? "_selected.png" : "_gray.png")
                            }
                        }
                    }
                }

                RowLayout {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 30
                    Layout.leftMargin: 24
                    Layout.topMargin: 0
                    Layout.alignment: Qt.AlignVCenter
                    spacing: 12
                    MorvaneText {
                        textStyle: Theme.textLead
                        text: qsTr("Duration")
                        color: Theme.textSecondary
                        wrapMode: Text.WordWrap
                    }
                    MorvaneText {
                        objectName: "lastSessionDuration"
                        textStyle: Theme.textCardTitle
                        text: lastSession.session && lastSession.session.duration ? lastSession.session.duration : ""
                        color: Theme.textPrimary
                        horizontalAlignment: Text.AlignRight
                        wrapMode: Text.WordWrap
                    }
                }

                SessionMetrics {
                    session: lastSession.session
                }

                Item { Layout.preferredHeight: 24 }
            }

            Rectangle {
                id: exceptionsRectangle
                anchors.fill: parent
                color: Theme.surface
                radius: Theme.radiusSmall
                visible: !(lastSession.session && lastSession.session.available)
                EmptyStateComponent {
                    objectName: "lastSessionEmptyState"
                    width: parent.width
                    height: parent.height * 0.6
                    anchors.top: parent.top
                    anchors.topMargin: (parent.height / 5) * Theme.scale
                    iconSource: "\uf8dd"
                    noResultText: qsTr("No connections yet")
                    textNotFound: qsTr("View data from your last session here and rate its quality.")
                    auxTextNotFound: qsTr("Ready to optimize? <a href=\"#\"> Add connection </a>")
                    onLinkActivatedAction: pagesLoader.open(Pages.gamesLibrary)
                }
            }
        }

        Error {
            Layout.alignment: Qt.AlignCenter
            Layout.preferredHeight: Theme.px(250)
            Layout.preferredWidth: parent.width
            visible: lastSession.isErrorMode
        }
    }
}
