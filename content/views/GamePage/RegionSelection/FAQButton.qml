import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import morvane

// An option tab of the "What's the difference?" dialog; its placer keeps the selection.
Button {
    id: faqButton

    property bool isSelected: false
    property string buttonText: ""

    signal buttonClicked()

    horizontalPadding: 14
    verticalPadding: 12
    onClicked: buttonClicked()

    contentItem: MorvaneText {
        textStyle: Theme.textCardTitle
        anchors.fill: faqButton
        text: faqButton.buttonText
        color: faqButton.isSelected ? Theme.textPrimary : Theme.textSecondary
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
    background: Rectangle {
        anchors.fill: faqButton
        radius: Theme.radiusSmall
        color: "transparent"
        border.width: 1
        border.color: faqButton.isSelected ? Theme.green : "transparent"
    }

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: faqButton.clicked()
    }
}
