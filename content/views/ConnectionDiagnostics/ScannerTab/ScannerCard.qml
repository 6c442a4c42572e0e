pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import morvane

// One test of the selection page: its glyph, title and description, a box that chooses it for
// the next scan (fixed on for a required test) and "Learn more", which explains it.
Rectangle {
    id: root

    // Chosen when the card is made.
    property bool isDefaultChecked: false
    // Always run: chosen, the box fixed, the badge shown.
    property bool requirement: false
    // Whether the test is chosen.
    readonly property bool checked: checkbox.checked
    // The test's glyph, texts and the details dialog's texts.
    property string icon: ""
    property string titleText: ""
    property string descriptionText: ""
    property string popupTitle: ""
    property string popupText: ""

    // The user asked for the test's details.
    signal learnMore()

    color: Theme.surface
    radius: Theme.px(Theme.radiusMedium)

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.px(18)
        RowLayout {
            Layout.fillWidth: true
            Layout.preferredHeight: Theme.px(30)
            MorvaneText {
                textStyle: Theme.textIcon
                font.pixelSize: Theme.px(Theme.fontSizeTitle)
                text: root.icon
                color: Theme.textSecondary
            }
            Item { Layout.fillWidth: true }
            Rectangle {
                objectName: "requirementBadge"
                visible: root.requirement
                Layout.alignment: Qt.AlignTop
                Layout.preferredHeight: Theme.px(24)
                Layout.preferredWidth: requirementText.implicitWidth + 16
                color: "transparent"
                border.color: Theme.surfaceHighlight
                radius: Theme.px(Theme.radiusSmall)
                MorvaneText {
                    id: requirementText
                    anchors.centerIn: parent
                    textStyle: Theme.textCaption
                    text: qsTr("Requirement")
                    color: Theme.textPrimary
                }
            }
            CheckBox {
                id: checkbox
                objectName: "checkbox"
                Layout.alignment: Qt.AlignTop
                Layout.preferredWidth: Theme.px(16)
                Layout.preferredHeight: Theme.px(24)
                checked: root.requirement || root.isDefaultChecked
                enabled: !root.requirement
                contentItem: Item {}
                indicator: Rectangle {
                    anchors.centerIn: parent
                    width: Theme.px(16)
                    height: Theme.px(16)
                    radius: Theme.radiusSmall
                    border.width: 1
                    color: !checkbox.enabled ? Theme.line : checkbox.checked ? Theme.greenLight : "transparent"
                    border.color: !checkbox.enabled ? Theme.line : checkbox.checked ? Theme.greenLight : Theme.textDim
                    MorvaneText {
                        anchors.centerIn: parent
                        visible: checkbox.checked
                        textStyle: Theme.textIcon
                        font.pixelSize: Theme.px(Theme.fontSizeSmall)
                        text: "\uf00c"
                        color: Theme.black
                    }
                }
                MouseArea {
                    anchors.fill: parent
                    enabled: checkbox.enabled
                    cursorShape: Qt.PointingHandCursor
                    onClicked: checkbox.checked = !checkbox.checked
                }
            }
        }
        MorvaneText {
            textStyle: Theme.textBodyBold
            font.pixelSize: Theme.px(Theme.fontSizeLarge)
            text: root.titleText
            color: Theme.textPrimary
        }
        MorvaneText {
            Layout.fillWidth: true
            textStyle: Theme.textBodyBold
            wrapMode: Text.WordWrap
            text: root.descriptionText
            color: Theme.textSecondary
        }
        MorvaneText {
            id: link
            objectName: "learnMore"
            Layout.fillWidth: true
            textStyle: Theme.textCaptionStrong
            font.bold: true
            wrapMode: Text.WordWrap
            textFormat: Text.StyledText
            text: qsTr("<a href=\"#\">Learn more</a>")
            color: Theme.textSecondary
            linkColor: link.hoveredLink !== "" ? Theme.red : Theme.white
            onLinkActivated: root.learnMore()
            HoverHandler { cursorShape: Qt.PointingHandCursor }
        }
        Item { Layout.fillHeight: true }
    }
}
