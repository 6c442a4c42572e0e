import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import morvane

// A rounded box with one message and an optional icon glyph at its left.
Rectangle {
    id: warningComponent

    required property string messageText
    property string iconSource: ""
    property color backgroundColor: Theme.bannerYellow
    property string borderColor: "transparent"
    property color textColor: Theme.textSecondary
    property int iconHeight: Theme.px(20)
    property int iconWidth: Theme.px(20)
    property int borderRadius: 4
    property int fontSize: 14

    width: Theme.px(300)
    height: Theme.px(70)
    color: backgroundColor
    radius: borderRadius
    border.color: borderColor

    RowLayout {
        anchors.fill: parent
        spacing: Theme.px(10)

        Text {
            objectName: "warningGlyph"
            Layout.preferredWidth: warningComponent.iconWidth
            Layout.preferredHeight: warningComponent.iconHeight
            Layout.alignment: Qt.AlignVCenter
            Layout.leftMargin: Theme.px(15)
            text: warningComponent.iconSource
            color: warningComponent.textColor
            font.family: Theme.iconFont
            font.pixelSize: Math.max(Theme.px(14), 10)
        }
        Label {
            objectName: "warningMessage"
            Layout.fillWidth: true
            Layout.rightMargin: Theme.px(5)
            text: qsTr(warningComponent.messageText)
            color: warningComponent.textColor
            font.pixelSize: warningComponent.fontSize
            wrapMode: Text.WordWrap
            verticalAlignment: Text.AlignVCenter
        }
    }
}
