import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts

// One server type of the region selection: selection dot, status badge, title and text.
Rectangle {
    id: cardServerSelection

    property bool selected: false
    // Shadows the item's own flag: only the click area follows it.
    property bool enabled: false
    property string type: ""
    property string cardTitle: ""
    property string cardAuxText: ""
    readonly property bool automatic: type === "automatic"

    signal mouseAreaClicked()

    Layout.fillWidth: true
    Layout.preferredHeight: 162
    color: "#111317"
    radius: 4
    border.width: 1
    border.color: selected && !main.isTutorialRunning ? "#22EBA3" : "transparent"

    MouseArea {
        objectName: "cardMouseArea"
        anchors.fill: parent
        enabled: cardServerSelection.enabled
        cursorShape: enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: cardServerSelection.mouseAreaClicked()
    }

    ColumnLayout {
        id: contentLayout
        anchors.fill: parent

        RowLayout {
            Layout.preferredWidth: contentLayout.width
            Layout.alignment: Qt.AlignTop
            spacing: 0
            Rectangle {
                objectName: "selectionIndicator"
                Layout.preferredWidth: 15
                Layout.preferredHeight: 15
                Layout.topMargin: 24
                Layout.leftMargin: 24
                Layout.alignment: Qt.AlignTop | Qt.AlignLeft
                radius: 30
                border.width: 1
                color: cardServerSelection.selected ? "#22EBA3"
                       : cardServerSelection.enabled ? "transparent" : "#191D24"
                border.color: cardServerSelection.selected ? "transparent"
                              : cardServerSelection.enabled ? "#D0D5DD" : "#313741"
                Rectangle {
                    objectName: "selectionDot"
                    anchors.centerIn: parent
                    visible: cardServerSelection.selected
                    width: parent.width / 2
                    height: width
                    radius: parent.radius / 2
                    color: "#0B0C0F"
                }
            }
            Item { Layout.fillWidth: true }
            Rectangle {
                objectName: "statusBadge"
                visible: !cardServerSelection.enabled || cardServerSelection.automatic
                Layout.preferredWidth: recTextAuto.width + 15
                Layout.preferredHeight: 26
                Layout.alignment: Qt.AlignTop | Qt.AlignRight
                Layout.topMargin: 15
                Layout.rightMargin: 24
                radius: 4
                color: cardServerSelection.enabled ? "#132925" : "#202225"
                Label {
                    id: recTextAuto
                    objectName: "recTextAuto"
                    anchors.centerIn: parent
                    text: cardServerSelection.enabled ? qsTr("Recommended") : qsTr("Not Available")
                    color: cardServerSelection.enabled ? "#22EBA3" : "#878D97"
                    font.pixelSize: 12
                    font.weight: 700
                }
            }
        }
        Label {
            objectName: "cardTitle"
            text: cardServerSelection.cardTitle
            font.pixelSize: 15
            font.weight: 700
            color: cardServerSelection.enabled ? "#EBECED" : "#555C68"
            Layout.leftMargin: 24
            Layout.topMargin: 5
            Layout.alignment: Qt.AlignTop
        }
        Label {
            objectName: "cardDescription"
            text: cardServerSelection.enabled ? cardServerSelection.cardAuxText
                  : qsTr("This Game does not have %1 server selection.").arg(cardServerSelection.type)
            color: cardServerSelection.enabled ? "#878D97" : "#313741"
            font.family: "Ubuntu"
            font.pixelSize: 14
            font.weight: 400
            wrapMode: Text.Wrap
            Layout.preferredWidth: contentLayout.width * 0.87
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            Layout.bottomMargin: 20
            Layout.alignment: Qt.AlignTop
        }
    }
}
