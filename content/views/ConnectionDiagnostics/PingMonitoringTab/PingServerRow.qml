import QtQuick
import QtQuick.Layouts
import morvane

// One server of a result section: flag, city and alias, the highest, lowest and average ping
// with a dot in the average's colour; or, for a group where nobody answered, the one
// "Server unresponsive" row.
Item {
    id: listViewServersDelegate

    required property var modelData
    readonly property var entry: modelData
    readonly property bool isUnresponsive: listViewServersDelegate.entry.isUnresponsive === true
    property bool compact: false
    property color pingColor: Theme.green

    objectName: isUnresponsive ? "unresponsiveRow" : "serverRow"
    Layout.fillWidth: true
    Layout.preferredHeight: 50

    RowLayout {
        anchors.fill: parent
        spacing: 0
        visible: !listViewServersDelegate.isUnresponsive

        Image {
            id: imgFlag
            objectName: "imgFlag"
            Layout.preferredWidth: 16
            Layout.preferredHeight: 16
            Layout.leftMargin: 36
            source: listViewServersDelegate.entry.country ? "qrc:/qt/qml/morvane/content/assets/images/flags/" + listViewServersDelegate.entry.country + ".png" : ""
        }
        ColumnLayout {
            spacing: 2
            Layout.preferredWidth: 150
            Layout.leftMargin: listViewServersDelegate.compact ? 5 : -18
            MorvaneText {
                objectName: "serverCity"
                color: Theme.textPrimary
                text: listViewServersDelegate.entry.city || ""
            }
            MorvaneText {
                objectName: "serverAlias"
                textStyle: Theme.textCaption
                color: Theme.textSecondary
                text: listViewServersDelegate.entry.alias || ""
            }
        }
        MorvaneText {
            objectName: "serverMaxPing"
            color: Theme.textPrimary
            text: qsTr("%1 ms").arg(listViewServersDelegate.entry.maxPing)
            Layout.preferredWidth: 193
            Layout.alignment: Qt.AlignRight
            Layout.leftMargin: 30
            horizontalAlignment: Text.AlignRight
        }
        MorvaneText {
            objectName: "serverMinPing"
            color: Theme.textPrimary
            text: qsTr("%1 ms").arg(listViewServersDelegate.entry.minPing)
            Layout.preferredWidth: 193
            Layout.alignment: Qt.AlignRight
            Layout.leftMargin: 15
            horizontalAlignment: Text.AlignRight
        }
        Item {
            Layout.preferredWidth: 193
            Layout.fillHeight: true
            Layout.alignment: Qt.AlignRight
            Layout.rightMargin: 50

            MorvaneText {
                id: textPing
                objectName: "textPing"
                anchors.right: parent.right
                anchors.rightMargin: 5
                anchors.verticalCenter: parent.verticalCenter
                horizontalAlignment: Text.AlignRight
                color: listViewServersDelegate.pingColor
                text: qsTr("%1 ms").arg(listViewServersDelegate.entry.avgPing)
            }
            Rectangle {
                objectName: "pingDot"
                width: 8
                height: 8
                radius: 4
                anchors.right: textPing.left
                anchors.rightMargin: 5
                anchors.verticalCenter: parent.verticalCenter
                color: listViewServersDelegate.pingColor
            }
        }
    }

    RowLayout {
        anchors.fill: parent
        anchors.bottomMargin: 10
        visible: listViewServersDelegate.isUnresponsive
        spacing: 10
        Text {
            Layout.leftMargin: 36
            font: Theme.textIcon
            color: Theme.orange
            text: "\uf06a"
        }
        ColumnLayout {
            spacing: 2
            Layout.preferredWidth: 150
            Layout.leftMargin: listViewServersDelegate.compact ? 0 : -12
            MorvaneText {
                textStyle: Theme.textBodyStrong
                color: Theme.textPrimary
                text: qsTr("Server unresponsive")
            }
            MorvaneText {
                textStyle: Theme.textCaption
                color: Theme.textSecondary
                text: qsTr("Server communication unavailable for this region")
            }
        }
        Repeater {
            model: [{ left: 30, right: 0 }, { left: 15, right: 0 }, { left: 0, right: 50 }]
            delegate: MorvaneText {
                id: dash
                required property var modelData
                color: Theme.textPrimary
                text: "-"
                Layout.preferredWidth: 193
                Layout.alignment: Qt.AlignRight
                Layout.leftMargin: dash.modelData.left
                Layout.rightMargin: dash.modelData.right
                horizontalAlignment: Text.AlignRight
            }
        }
    }
}
