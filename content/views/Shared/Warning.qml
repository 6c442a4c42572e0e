import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import morvane

// A rounded box with one message and an optional icon glyph at its left.
Rectangle {
    id: warningComponent

    required property string messageText
    property string iconSource: ""
    property string backgroundColor: Theme.bannerYellow
    property string borderColor: "transparent"
    property string textColor: Theme.textSecondary
    property int iconHeight: 20 * resizeAspectRatio
    property int iconWidth: 20 * resizeAspectRatio
    property int borderRadius: 4
    property int fontSize: 14

    width: 300 * resizeAspectRatio
    height: 70 * resizeAspectRatio
    color: backgroundColor
    radius: borderRadius
    border.color: borderColor

    RowLayout {
        anchors.fill: parent
        spacing: 10 * resizeAspectRatio

        Text {
            objectName: "warningGlyph"
            Layout.preferredWidth: warningComponent.iconWidth
            Layout.preferredHeight: warningComponent.iconHeight
            Layout.alignment: Qt.AlignVCenter
            Layout.leftMargin: 15 * resizeAspectRatio
            text: warningComponent.iconSource
            color: warningComponent.textColor
            font.family: Theme.iconFont
            font.pixelSize: Math.max(14 * resizeAspectRatio, 10)
        }
        Label {
            objectName: "warningMessage"
            Layout.fillWidth: true
            Layout.rightMargin: 5 * resizeAspectRatio
            text: qsTr(warningComponent.messageText)
            color: warningComponent.textColor
            font.pixelSize: warningComponent.fontSize
            wrapMode: Text.WordWrap
            verticalAlignment: Text.AlignVCenter
        }
    }
}
