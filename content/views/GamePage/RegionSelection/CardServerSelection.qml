import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import morvane

// One server type of the region selection: selection dot, status badge, title and text.
Rectangle {
    id: cardServerSelection
    // The window, as the shell gives every part of it: the only read of the document that loads
    // it, which the linter cannot see from here.
    readonly property var shell: main // qmllint disable unqualified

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
    color: Theme.surface
    radius: Theme.radiusSmall
    border.width: 1
    border.color: selected && !cardServerSelection.shell.isTutorialRunning ? Theme.green : "transparent"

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
                color: cardServerSelection.selected ? Theme.green
                       : cardServerSelection.enabled ? "transparent" : Theme.surfaceRaised
                border.color: cardServerSelection.selected ? "transparent"
                              : cardServerSelection.enabled ? Theme.textPale : Theme.line
                Rectangle {
                    objectName: "selectionDot"
                    anchors.centerIn: parent
                    visible: cardServerSelection.selected
                    width: parent.width / 2
                    height: width
                    radius: parent.radius / 2
                    color: Theme.surfaceDeepest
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
                radius: Theme.radiusSmall
                color: cardServerSelection.enabled ? Theme.serverCardSelected : Theme.serverCardDisabled
                Label {
                    id: recTextAuto
                    objectName: "recTextAuto"
                    anchors.centerIn: parent
                    text: cardServerSelection.enabled ? qsTr("Recommended") : qsTr("Not Available")
                    color: cardServerSelection.enabled ? Theme.green : Theme.textSecondary
                    font.pixelSize: Theme.fontSizeSmall
                    font.weight: 700
                }
            }
        }
        Label {
            objectName: "cardTitle"
            text: cardServerSelection.cardTitle
            font.pixelSize: Theme.fontSizeBodyPlus
            font.weight: 700
            color: cardServerSelection.enabled ? Theme.textPrimary : Theme.textDim
            Layout.leftMargin: 24
            Layout.topMargin: 5
            Layout.alignment: Qt.AlignTop
        }
        MorvaneText {
            objectName: "cardDescription"
            textStyle: Theme.textBody
            text: cardServerSelection.enabled ? cardServerSelection.cardAuxText
                  : qsTr("This Game does not have %1 server selection.").arg(cardServerSelection.type)
            color: cardServerSelection.enabled ? Theme.textSecondary : Theme.line
            wrapMode: Text.Wrap
            Layout.preferredWidth: contentLayout.width * 0.87
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            Layout.bottomMargin: 20
            Layout.alignment: Qt.AlignTop
        }
    }
}
