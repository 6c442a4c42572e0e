import QtQuick
import QtQuick.Controls.Basic
import morvane

// The reset of the system's network settings: a button that asks the page to confirm it.
Item {
    id: networkResetRow

    // "Reset network settings" was pressed.
    signal resetRequested()

    implicitHeight: 44

    MorvaneText {
        id: networkSettingsLabel
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(implicitWidth, parent.width - networkSettingsInfoIcon.width - rowResetNetworkButton.width - 24)
        text: qsTr("Windows network settings")
        textStyle: Theme.textBodyBold
        color: Theme.textPrimary
        wrapMode: Text.WordWrap
    }
    InfoIcon {
        id: networkSettingsInfoIcon
        anchors.left: networkSettingsLabel.left
        anchors.leftMargin: networkSettingsLabel.contentWidth + 8
        anchors.verticalCenter: parent.verticalCenter
        tip: qsTr("Resets your system's network settings\nto default.")
    }
    Button {
        id: rowResetNetworkButton
        objectName: "rowResetNetworkButton"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: contentItem.implicitWidth + 24
        height: 44
        background: Rectangle {
            radius: Theme.radiusSmall
            color: "transparent"
            border.color: Theme.line
        }
        contentItem: MorvaneText {
            text: qsTr("Reset network settings")
            color: Theme.white
            textStyle: Theme.textBodyStrong
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.WordWrap
        }
        HoverHandler { cursorShape: Qt.PointingHandCursor }
        onClicked: networkResetRow.resetRequested()
    }
}
