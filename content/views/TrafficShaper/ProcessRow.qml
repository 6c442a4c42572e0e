pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import morvane

// One application of the process list: its icon and name, its speeds and its policy selector.
Rectangle {
    id: processDelegate

    required property int index
    required property string name
    required property string processName
    required property bool showProcessName
    required property string decoration
    required property int policy
    required property bool optimized
    required property var downloadSpeed
    required property var uploadSpeed
    required property var downloadLimit
    required property var uploadLimit

    // Whole Mbps of a kbps figure, as the page shows them.
    function kbpsToMbps(kbps) { return Math.round(kbps / 1000) }

    signal policyChosen(int policy)

    implicitHeight: 64
    color: rowHover.hovered ? Theme.surfaceRaised : Theme.surface
    radius: Theme.radiusSmall

    HoverHandler { id: rowHover }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 24
        anchors.rightMargin: 24
        spacing: 12

        Image {
            source: processDelegate.decoration
            sourceSize.width: 24
            sourceSize.height: 24
            Layout.preferredWidth: 24
            Layout.preferredHeight: 24
        }
        ColumnLayout {
            spacing: 2
            Layout.fillWidth: true
            MorvaneText {
                objectName: "processName"
                textStyle: Theme.textBodyStrong
                text: processDelegate.name
                color: Theme.textPrimary
                elide: Text.ElideRight
                Layout.fillWidth: true
            }
            MorvaneText {
                visible: processDelegate.showProcessName || processDelegate.optimized
                textStyle: Theme.textCaption
                text: processDelegate.optimized ? qsTr("Optimized by Morvane") : processDelegate.processName
                color: processDelegate.optimized ? Theme.green : Theme.textSecondary
                elide: Text.ElideRight
                Layout.fillWidth: true
            }
        }
        MorvaneText {
            objectName: "processSpeeds"
            textStyle: Theme.textCaption
            text: qsTr("%1 Mbps").arg(processDelegate.kbpsToMbps(processDelegate.downloadSpeed)) + " \u2193  "
                  + qsTr("%1 Mbps").arg(processDelegate.kbpsToMbps(processDelegate.uploadSpeed)) + " \u2191"
            color: Theme.textSecondary
            Layout.preferredWidth: 160
        }
        RowLayout {
            spacing: 4
            Repeater {
                model: [
                    { value: 1, text: qsTr("Primary") },
                    { value: 0, text: qsTr("Secondary") },
                    { value: 2, text: qsTr("Custom") },
                    { value: 3, text: qsTr("Blocked") }
                ]
                delegate: MorvaneButton {
                    required property var modelData
                    objectName: "policy" + modelData.value
                    kind: processDelegate.policy === modelData.value ? MorvaneButton.Primary : MorvaneButton.Outline
                    text: modelData.text
                    font.pixelSize: Theme.fontSizeSmall
                    implicitHeight: 32
                    implicitWidth: label.implicitWidth + 20
                    onClicked: if (processDelegate.policy !== modelData.value) processDelegate.policyChosen(modelData.value)
                }
            }
        }
        MorvaneText {
            objectName: "customLimit"
            // Always there, so that every row's speeds stand in one column.
            textStyle: Theme.textCaption
            text: processDelegate.policy === 2
                  ? qsTr("%1 Mbps").arg(processDelegate.kbpsToMbps(processDelegate.downloadLimit)) : ""
            horizontalAlignment: Text.AlignRight
            Layout.preferredWidth: 64
            color: Theme.textPrimary
        }
    }
}
