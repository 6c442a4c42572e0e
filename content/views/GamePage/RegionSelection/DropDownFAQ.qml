import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Controls.Basic
import morvane

// One question of the region selection's explanations; its placer opens and closes it.
Column {
    id: dropdownFAQ

    property string title: ""
    property string primaryText: ""
    property string secondaryText: ""
    property alias rectTextDropdown: recTextDropdown
    property alias iconChevronDown: iconChevronDown

    signal openInfo()

    spacing: 0

    Rectangle {
        width: dropdownFAQ.width
        height: 51
        color: Theme.surfaceRaised
        radius: Theme.radiusSmall
        RowLayout {
            anchors.fill: parent
            MorvaneText {
                textStyle: Theme.textBodyMedium
                text: dropdownFAQ.title
                color: Theme.textPrimary
                Layout.preferredWidth: parent.width * 0.8
                Layout.alignment: Qt.AlignLeft
                Layout.leftMargin: 15
            }
            MorvaneText {
                id: iconChevronDown
                objectName: "iconChevronDown"
                textStyle: Theme.textIconLarge
                text: "\uf078"
                color: Theme.textPrimary
                antialiasing: true
                Layout.alignment: Qt.AlignRight
                Layout.rightMargin: 45
                state: recTextDropdown.visible ? "up" : "down"
                states: [
                    State { name: "up"; PropertyChanges { target: iconChevronDown; rotation: 180 } },
                    State { name: "down"; PropertyChanges { target: iconChevronDown; rotation: 360 } }
                ]
            }
        }
        MouseArea {
            id: rectangleAutoMouseArea
            objectName: "rectangleAutoMouseArea"
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: dropdownFAQ.openInfo()
        }
    }

    Rectangle {
        id: recTextDropdown
        visible: false
        width: dropdownFAQ.width
        height: labelAutoInfoFirst.height + labelAutoInfoSecond.height + 15
        color: "transparent"
        Label {
            id: labelAutoInfoFirst
            anchors.top: parent.top
            anchors.topMargin: 12
            anchors.left: parent.left
            anchors.leftMargin: 2
            width: parent.width
            text: dropdownFAQ.primaryText
            wrapMode: Text.WordWrap
            font.pixelSize: Theme.fontSizeBodyPlus
            font.family: Theme.fontFamily
            font.weight: 400
            color: Theme.textSecondary
        }
        MorvaneText {
            id: labelAutoInfoSecond
            textStyle: Theme.textBody
            anchors.top: labelAutoInfoFirst.bottom
            anchors.topMargin: 12
            anchors.left: parent.left
            anchors.leftMargin: 2
            width: parent.width
            text: dropdownFAQ.secondaryText
            wrapMode: Text.WordWrap
            color: Theme.textSecondary
        }
    }
}
