import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import morvane

// The interface's one tooltip: a title row (title, "New" badge, grey suffix), an optional
// wrapped description and an optional rich-text block. The placing item binds `visible`.
ToolTip {
    id: root

    required property string title
    property string description: ""
    property bool isNewFeature: false
    property string extraInfo: ""
    property string titleSuffix: ""
    // Titles that repeat names from the service are set to plain text by their placers.
    property int titleFormat: Text.AutoText

    implicitWidth: Math.max(descriptionText.visible ? 320 : 0,
                            titleText.paintedWidth + suffixText.paintedWidth + rectIsNewFeature.width) + 24
    width: implicitWidth
    z: LayersManager.tooltipZ
    implicitHeight: content.implicitHeight + Theme.px(16)

    contentItem: ColumnLayout {
        id: content

        RowLayout {
            id: rowTitle
            spacing: 4
            Layout.leftMargin: Theme.px(6)
            Layout.rightMargin: Theme.px(6)

            Text {
                id: titleText
                objectName: "tooltipTitle"
                text: root.title
                textFormat: root.titleFormat
                visible: root.title.length > 0
                Layout.preferredWidth: implicitWidth
                wrapMode: Text.NoWrap
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontSizeSmall
                font.weight: Font.Medium
                color: Theme.textPrimary
            }
            Loader {
                id: rectIsNewFeature
                objectName: "tooltipNewBadge"
                active: root.isNewFeature
                visible: active
                Layout.preferredWidth: active ? 48 : 0
                width: active ? 48 : 0
                sourceComponent: Rectangle {
                    implicitWidth: 48
                    implicitHeight: 18
                    radius: Theme.radiusLarge
                    color: Theme.greenDeep
                    MorvaneText {
                        textStyle: Theme.textBodyBold
                        anchors.centerIn: parent
                        text: qsTr("New")
                        color: Theme.green
                    }
                }
            }
            Text {
                id: suffixText
                objectName: "tooltipSuffix"
                text: root.titleSuffix
                visible: root.titleSuffix.length > 0
                Layout.preferredWidth: implicitWidth
                wrapMode: Text.NoWrap
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontSizeSmall
                font.weight: Font.Medium
                color: Theme.textSecondary
            }
        }

        Text {
            id: descriptionText
            objectName: "tooltipDescription"
            text: root.description
            visible: root.description !== ""
            width: 320
            Layout.fillWidth: true
            Layout.margins: Theme.px(6)
            wrapMode: Text.WordWrap
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontSizeSmall
            font.weight: Font.Medium
            color: Theme.textSecondary
        }

        Text {
            id: extraInfoText
            objectName: "tooltipExtraInfo"
            text: root.extraInfo
            visible: root.extraInfo.length > 0
            width: 320
            Layout.fillWidth: true
            Layout.leftMargin: Theme.px(6)
            Layout.rightMargin: Theme.px(6)
            Layout.bottomMargin: Theme.px(6)
            Layout.topMargin: Theme.px(10)
            wrapMode: Text.WordWrap
            textFormat: Text.RichText
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontSizeSmall
            font.weight: Font.Medium
            color: Theme.textSecondary
        }
    }

    background: Rectangle {
        color: Theme.surfaceHighlight
        radius: Theme.radiusLarge
    }
}
