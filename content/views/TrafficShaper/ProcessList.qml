import QtQuick
import QtQuick.Layouts
import morvane

// The applications over the filter model: optimized ones first, then "Other apps" under its
// head. Not bound, and so its delegates' reads of the list are unqualified: Qt 6.4 makes no
// section heads for a list in a file whose components are bound.
ListView {
    id: processList

    // The tab shown: 0 "Running processes", 1 "My priorities".
    property int currentTab: 0
    // Whether the search field holds text.
    property bool searching: false
    // How many listed applications the service optimizes.
    property int optimizedCount: 0

    // A row's choice of policy.
    signal policyChosen(var row, int policy)
    // A row's slider let go: the limit's role and the limit in kbps.
    signal limitReleased(var row, int role, int kbps)
    // A row's rule removed from "My priorities".
    signal ruleRemoved(var row)

    // The list is as tall as its rows (the card lays it out so); the sort pop-up of the compact
    // window takes its room from it.
    implicitHeight: contentHeight
    clip: true
    spacing: 10
    interactive: false
    section.property: "optimized"
    section.criteria: ViewSection.FullString
    // qmllint disable unqualified
    section.delegate: Item {
        id: sectionHeader
        required property string section
        // On the first tab only, and under a search only after an optimized row.
        readonly property bool shown: processList.currentTab === 0 && section === "false"
                                      && (!processList.searching || processList.optimizedCount > 0)
        objectName: "otherAppsHeader"
        width: processList.width
        height: shown ? 36 : 0
        RowLayout {
            anchors.fill: parent
            anchors.topMargin: 3
            anchors.bottomMargin: 12
            spacing: 16
            visible: sectionHeader.shown
            Rectangle { color: Theme.surfaceHighlight; Layout.fillWidth: true; Layout.preferredHeight: 1 }
            MorvaneText {
                text: qsTr("Other apps")
                textStyle: Theme.textBodyStrong
                color: Theme.textSecondary
            }
            Rectangle { color: Theme.surfaceHighlight; Layout.fillWidth: true; Layout.preferredHeight: 1 }
        }
    }
    footer: Item { height: Theme.scale < 1 ? 0 : 32 }
    delegate: ProcessRow {
        width: processList.width
        currentTab: processList.currentTab
        onPolicyChosen: policy => processList.policyChosen(this, policy)
        onLimitReleased: (role, kbps) => processList.limitReleased(this, role, kbps)
        onRemoveClicked: processList.ruleRemoved(this)
    }
    // qmllint enable unqualified
}
