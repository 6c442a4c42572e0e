pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import morvane

// The process card: the tabs "Running processes" and "My priorities", the search field and the
// list of applications over the controller's filter model.
Rectangle {
    id: processCard

    property var model: null
    property int currentTab: 0
    property int blockedCount: 0

    signal tabChosen(int tab)
    signal searched()
    signal policyChosen(var processDelegate, int policy)

    color: Theme.surface
    radius: Theme.radiusLarge
    implicitHeight: Math.max(400, contentCol.implicitHeight)

    ColumnLayout {
        id: contentCol
        anchors.fill: parent
        spacing: 0

        RowLayout {
            id: tabRow
            Layout.fillWidth: true
            Layout.preferredHeight: 60
            Layout.margins: 24
            Layout.bottomMargin: 12
            spacing: 16
            Repeater {
                model: [qsTr("Running processes"), qsTr("My priorities")]
                delegate: MorvaneButton {
                    required property int index
                    required property string modelData
                    objectName: index === 0 ? "btnRunning" : "btnPriorities"
                    kind: processCard.currentTab === index ? MorvaneButton.Primary : MorvaneButton.Flat
                    // The blocked count's noun stays untranslated, as the label has always read.
                    text: index === 1 && processCard.blockedCount > 0
                          ? qsTr("My priorities (%1 blocked %2)").arg(processCard.blockedCount)
                                .arg(processCard.blockedCount === 1 ? "app" : "apps")
                          : modelData
                    font.pixelSize: Theme.fontSizeBody
                    implicitHeight: 40
                    implicitWidth: label.implicitWidth + 24
                    onClicked: {
                        textFieldSearchProcess.clear()
                        processCard.tabChosen(index)
                    }
                }
            }
            Item { Layout.fillWidth: true }
            MorvaneTextField {
                id: textFieldSearchProcess
                objectName: "textFieldSearchProcess"
                labelText: ""
                placeholderText: qsTr("Search")
                Layout.preferredWidth: 296
                Layout.fillWidth: false
                Layout.preferredHeight: 44
                onTextChanged: if (processCard.model) processCard.model.search = text
                onActiveFocusChanged: if (activeFocus) processCard.searched()
            }
        }

        MorvaneText {
            objectName: "processListEmpty"
            visible: processList.count === 0
            textStyle: Theme.textBody
            text: processCard.currentTab === 1 ? qsTr("No priorities set yet") : qsTr("No applications found")
            color: Theme.textSecondary
            horizontalAlignment: Text.AlignHCenter
            Layout.fillWidth: true
            Layout.topMargin: 48
        }

        ListView {
            id: processList
            objectName: "processList"
            model: processCard.model
            clip: true
            spacing: 4
            interactive: false
            Layout.fillWidth: true
            Layout.preferredHeight: contentHeight
            Layout.leftMargin: 12
            Layout.rightMargin: 12
            Layout.bottomMargin: 12
            delegate: ProcessRow {
                width: ListView.view.width
                onPolicyChosen: policy => processCard.policyChosen(this, policy)
            }
        }
    }
}
