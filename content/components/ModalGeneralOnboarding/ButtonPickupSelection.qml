import QtQuick
import QtQuick.Templates as T

// One answer tile of the onboarding survey: a click toggles it; a chosen tile shows a red
// border and label on the unchanged dark fill, and hovering shows the same red look.
T.Button {
    id: control

    required property string buttonText

    checkable: true
    hoverEnabled: true

    background: Rectangle {
        objectName: "pickupBackground"
        color: control.hovered ? Qt.rgba(236 / 255, 64 / 255, 70 / 255, 0.1) : "#111317"
        border.width: 1
        border.color: control.hovered || control.checked ? "#EC4046" : "#242933"
        radius: 8 * resizeAspectRatio
    }

    contentItem: Text {
        objectName: "pickupLabel"
        anchors.fill: parent
        text: control.buttonText
        color: control.hovered || control.checked ? "#EC4046" : "#EBECED"
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WordWrap
        leftPadding: 15
        rightPadding: 15
        font.family: "Ubuntu"
        font.pixelSize: 16 * resizeAspectRatio
        font.bold: true
        font.weight: 500
    }

    HoverHandler { cursorShape: Qt.PointingHandCursor }
}
