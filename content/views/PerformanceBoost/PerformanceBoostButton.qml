import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import morvane

// One profile button of the tweaks' header strip: drawn as the chosen profile or not, and
// telling its row of every click, also on the profile already chosen.
Button {
    id: pfButton

    property bool isSelected: false
    property string buttonText: ""
    signal buttonClicked()

    Layout.preferredHeight: 44
    Layout.preferredWidth: pfButtonText.implicitWidth + 40
    padding: 14
    onClicked: buttonClicked()

    contentItem: RowLayout {
        spacing: 10
        MorvaneText {
            id: pfButtonText
            objectName: "pfButtonText"
            Layout.alignment: Qt.AlignCenter
            textStyle: Theme.textCardTitle
            text: pfButton.buttonText
            color: pfButton.isSelected ? Theme.textPrimary : Theme.textSecondary
        }
    }
    background: Rectangle {
        objectName: "pfButtonBackground"
        anchors.fill: parent
        radius: Theme.radiusSmall
        color: pfButton.hovered && !pfButton.isSelected ? Theme.surfaceHighlight : Theme.surfaceRaised
        border.width: 1
        border.color: pfButton.isSelected ? Theme.green : "transparent"
    }
    // Hover stays the button's own, so the pointer area only shapes the cursor and clicks.
    MouseArea {
        anchors.fill: parent
        hoverEnabled: false
        cursorShape: Qt.PointingHandCursor
        onClicked: pfButton.clicked()
    }
}
