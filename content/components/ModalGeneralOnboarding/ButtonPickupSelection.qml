import QtQuick
import QtQuick.Templates as T
import morvane

// One answer tile of the onboarding survey: a click toggles it; a chosen tile shows a red
// border and label on the unchanged dark fill, and hovering shows the same red look.
T.Button {
    id: control

    required property string buttonText

    checkable: true
    hoverEnabled: true

    background: Rectangle {
        objectName: "pickupBackground"
        color: control.hovered ? Qt.rgba(236 / 255, 64 / 255, 70 / 255, 0.1) : Theme.surface
        border.width: 1
        border.color: control.hovered || control.checked ? Theme.red : Theme.surfaceHighlight
        radius: Theme.px(8)
    }

    contentItem: Text {
        objectName: "pickupLabel"
        anchors.fill: parent
        text: control.buttonText
        color: control.hovered || control.checked ? Theme.red : Theme.textPrimary
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WordWrap
        leftPadding: 15
        rightPadding: 15
        font.family: Theme.fontFamily
        font.pixelSize: Theme.px(16)
        font.bold: true
        font.weight: 500
    }

    HoverHandler { cursorShape: Qt.PointingHandCursor }
}
