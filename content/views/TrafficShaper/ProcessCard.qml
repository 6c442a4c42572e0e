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

        // Nothing on "My priorities" yet, or nothing that matches the search.
        EmptyStateComponent {
            objectName: "emptyStatePriorities"
            visible: processCard.currentTab === 1 && processList.count === 0
            iconSource: "\ue00e"
            isCustomFont: true
            noResultText: qsTr("No apps with changed priorities yet")
            textNotFound: qsTr("When you change an app’s priority, the setting remains until the app is removed or set back to default.")
            Layout.fillWidth: true
            Layout.preferredHeight: visible ? implicitHeight : 0
            Layout.bottomMargin: visible ? 50 : 0
        }
        EmptyStateComponent {
            objectName: "emptyStateSearch"
            visible: processCard.currentTab === 0 && textFieldSearchProcess.text.length > 0 && processList.count === 0
            iconSource: "\uf002"
            noResultText: qsTr("No results found")
            textNotFound: qsTr("We couldn’t find any process matching your search.")
            auxTextNotFound: qsTr("Try adjusting your search or check if the process is currently running.")
            Layout.fillWidth: true
            Layout.preferredHeight: visible ? implicitHeight : 0
            Layout.bottomMargin: visible ? 50 : 0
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
