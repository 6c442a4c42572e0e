import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import morvane

// The region selection's explanations beside the lists, at the full window size only.
Rectangle {
    id: rectangleFAQ
    objectName: "rectangleFAQ"

    // The region selection page it explains: its texts, and the dropdowns it opens.
    required property var page
    property alias automaticDropdown: automaticDropdown
    property alias manualDropdown: manualDropdown
    property alias communityDropdown: communityDropdown

    visible: Theme.scale === 1
    Layout.preferredWidth: 320
    Layout.preferredHeight: columnFAQ.implicitHeight + 60
    Layout.alignment: Qt.AlignTop
    color: Theme.surface
    radius: Theme.radiusSmall

    ColumnLayout {
        id: columnFAQ
        anchors.fill: parent
        anchors.margins: Theme.px(24)
        spacing: 0

        RowLayout {
            spacing: 10
            Layout.fillWidth: true
            Layout.preferredHeight: 20
            Layout.alignment: Qt.AlignTop
            MorvaneText {
                textStyle: Theme.textIconSmall
                text: "\uf059"
                color: Theme.textDim
            }
            Label {
                text: qsTr("What's the difference?")
                Layout.fillWidth: true
                wrapMode: Text.WordWrap
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontSizeLarge
                font.weight: 500
                color: Theme.white
            }
        }
        DropDownFAQ {
            id: automaticDropdown
            objectName: "automaticDropdown"
            Layout.preferredWidth: 272
            Layout.topMargin: 20
            Layout.alignment: Qt.AlignTop
            title: qsTr("Automatic")
            primaryText: rectangleFAQ.page.faqTexts.auto.primaryText
            secondaryText: rectangleFAQ.page.faqTexts.auto.secondaryText
            onOpenInfo: rectangleFAQ.page.toggleDropdown(RegionSelection.TypeSelectionEnum.Auto)
        }
        DropDownFAQ {
            id: manualDropdown
            objectName: "manualDropdown"
            Layout.preferredWidth: 272
            Layout.topMargin: 20
            Layout.alignment: Qt.AlignTop
            title: qsTr("Manual")
            primaryText: rectangleFAQ.page.faqTexts.manual.primaryText
            secondaryText: rectangleFAQ.page.faqTexts.manual.secondaryText
            onOpenInfo: rectangleFAQ.page.toggleDropdown(RegionSelection.TypeSelectionEnum.Manual)
        }
        DropDownFAQ {
            id: communityDropdown
            objectName: "communityDropdown"
            visible: !!rectangleFAQ.page.communityServers && rectangleFAQ.page.communityServers.length > 0
            Layout.preferredWidth: 272
            Layout.topMargin: 20
            Layout.alignment: Qt.AlignTop
            title: qsTr("Community")
            primaryText: rectangleFAQ.page.faqTexts.community.primaryText
            secondaryText: rectangleFAQ.page.faqTexts.community.secondaryText
            onOpenInfo: rectangleFAQ.page.toggleDropdown(RegionSelection.TypeSelectionEnum.Community)
        }
        FaqLinkLabel {
            Layout.alignment: Qt.AlignTop
            Layout.topMargin: 22
            Layout.leftMargin: 2
            Layout.preferredWidth: columnFAQ.width
        }
    }
}
