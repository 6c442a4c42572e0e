import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import morvane

// What a home section shows instead of its content while it is in error mode.
Item {
    id: help

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Text {
            objectName: "errorIcon"
            Layout.alignment: Qt.AlignHCenter
            text: "\ue12e"
            color: Theme.red
            font.family: Theme.iconFont
            font.pixelSize: Math.max(Theme.px(28), 24)
        }
        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 20
            Layout.alignment: Qt.AlignHCenter
            color: "transparent"
            Text {
                id: errorText
                anchors.centerIn: parent
                text: qsTr("An error occured while loading")
                color: Theme.textSecondary
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontSizeTitle
                font.styleName: "Bold"
                font.weight: 500
            }
        }
        Button {
            objectName: "errorRetryButton"
            Layout.preferredWidth: 88
            Layout.preferredHeight: 36
            Layout.alignment: Qt.AlignHCenter | Qt.AlignVCenter
            Layout.bottomMargin: 20
            background: Rectangle {
                color: Theme.surfaceRaised
                radius: Theme.radiusSmall
                border.width: 1
                border.color: "transparent"
            }
            contentItem: Text {
                text: qsTr("Try again")
                color: Theme.textSoft
                font.family: Theme.fontFamily
                font.bold: true
                font.pointSize: 10
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
            HoverHandler { cursorShape: Qt.PointingHandCursor }
        }
    }
}
