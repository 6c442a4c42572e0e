pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Layouts
import morvane

// What a scanner test measures, under "What is it?": its glyph, title and a few paragraphs.
Dialog {
    id: root
    objectName: "detailsPopup"

    // The test's glyph, title and explanation.
    property string icon: ""
    property string popupTitle: ""
    property string popupText: ""

    width: Theme.px(436)
    padding: 0
    bottomPadding: 15
    margins: 0
    // Centred in the window: the loader that makes it lies at the top of the page's content.
    parent: Overlay.overlay
    anchors.centerIn: parent
    closePolicy: Popup.CloseOnPressOutside
    background: Rectangle { color: Theme.dialogBackground; radius: Theme.radiusMedium }

    contentItem: ColumnLayout {
        spacing: 0
        RowLayout {
            id: headerRow
            Layout.fillWidth: true
            Layout.preferredHeight: Theme.px(56)
            MorvaneText {
                Layout.leftMargin: Theme.px(18)
                textStyle: Theme.textBodyBold
                font.pixelSize: Theme.px(Theme.fontSizeSubtitle)
                text: qsTr("What is it?")
                color: Theme.textPrimary
            }
            Item { Layout.fillWidth: true }
            MorvaneText {
                Layout.rightMargin: Theme.px(18)
                textStyle: Theme.textIcon
                font.pixelSize: Theme.px(Theme.fontSizeTitle)
                text: "\uf00d"
                color: Theme.textPrimary
                MouseArea {
                    objectName: "closeDetails"
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: root.close()
                }
            }
        }
        Rectangle { Layout.fillWidth: true; Layout.preferredHeight: 1; color: Theme.surfaceHighlight }
        RowLayout {
            id: contentRow
            Layout.fillWidth: true
            Layout.leftMargin: Theme.px(24)
            Layout.preferredHeight: Theme.px(63)
            spacing: Theme.px(15)
            MorvaneText {
                textStyle: Theme.textIcon
                font.pixelSize: Theme.px(Theme.glyphSizeLarge)
                text: root.icon
                color: Theme.textSecondary
            }
            MorvaneText {
                objectName: "detailsTitle"
                textStyle: Theme.textBodyBold
                font.pixelSize: Theme.px(Theme.fontSizeLarge)
                text: root.popupTitle
                color: Theme.textSoft
            }
            Item { Layout.fillWidth: true }
        }
        TextArea {
            id: detailsText
            objectName: "detailsText"
            Layout.fillWidth: true
            Layout.leftMargin: Theme.px(18)
            Layout.rightMargin: Theme.px(18)
            text: root.popupText
            color: Theme.textSecondary
            wrapMode: TextEdit.Wrap
        }
    }
}
