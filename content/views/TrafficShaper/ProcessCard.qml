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
    property int optimizedCount: 0

    signal tabChosen(int tab)
    signal searched()
    signal policyChosen(var processDelegate, int policy)
    // A row's slider let go: the row, the limit's role and the limit in kbps.
    signal limitReleased(var processDelegate, int role, int kbps)
    // A row's rule removed from "My priorities".
    signal ruleRemoved(var processDelegate)
    // An order chosen, with its label as shown.
    signal sortChosen(string option)

    color: Theme.surface
    radius: Theme.radiusLarge
    implicitHeight: Math.max(400, contentCol.implicitHeight)

    // The model outlives the page: a page closed under the pointer must not leave it held.
    Component.onDestruction: if (model) model.holdRows = false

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
                    readonly property bool current: processCard.currentTab === index
                    objectName: index === 0 ? "btnRunning" : "btnPriorities"
                    // Both tabs share the fill; the current one carries the accent's frame.
                    kind: MorvaneButton.Flat
                    fillColor: Theme.surfaceRaised
                    hoverColor: Theme.surfaceRaised
                    borderColor: current ? Theme.green : Theme.clear
                    radius: Theme.radiusMedium
                    // The blocked count's noun stays untranslated, as the label has always read.
                    text: index === 1 && processCard.blockedCount > 0
                          ? qsTr("My priorities (%1 blocked %2)").arg(processCard.blockedCount)
                                .arg(processCard.blockedCount === 1 ? "app" : "apps")
                          : modelData
                    font.pixelSize: Theme.fontSizeLarge
                    font.weight: Font.Medium
                    implicitHeight: 42
                    implicitWidth: label.implicitWidth + 32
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
                placeholderTextColor: Theme.textDim
                color: Theme.white
                topPadding: 0
                bgHover: Theme.surfaceHighlight
                Layout.preferredWidth: 296
                Layout.fillWidth: false
                Layout.preferredHeight: 44
                leftPadding: 1.5 * searchIconText.width
                rightPadding: 1.5 * closeIconButton.width
                onTextChanged: if (processCard.model) processCard.model.search = text
                // A search that finds nothing goes when the field is left, bringing the rows back.
                onActiveFocusChanged: {
                    if (activeFocus)
                        processCard.searched()
                    else if (processList.count === 0)
                        clear()
                }
                Behavior on implicitWidth { NumberAnimation { duration: 130; easing.type: Easing.InOutQuad } }
                MorvaneText {
                    id: searchIconText
                    objectName: "searchIconText"
                    text: "\uf002"
                    textStyle: Theme.textIcon
                    font.pixelSize: Theme.fontSizeSubtitle
                    color: Theme.textPrimary
                    width: 24
                    verticalAlignment: Text.AlignVCenter
                    anchors.left: parent.left
                    anchors.leftMargin: 12
                    anchors.top: parent.top
                    anchors.bottom: parent.bottom
                }
                MorvaneText {
                    id: closeIconButton
                    objectName: "closeIconButton"
                    visible: textFieldSearchProcess.activeFocus || textFieldSearchProcess.text.length > 0
                    text: "\uf00d"
                    textStyle: Theme.textIcon
                    font.pixelSize: Theme.fontSizeSubtitle
                    color: Theme.textPrimary
                    verticalAlignment: Text.AlignVCenter
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.bottom: parent.bottom
                    anchors.rightMargin: 10
                    MouseArea {
                        anchors.fill: parent
                        hoverEnabled: true
                        cursorShape: Qt.PointingHandCursor
                        onClicked: {
                            textFieldSearchProcess.clear()
                            textFieldSearchProcess.focus = false
                        }
                    }
                }
            }
            ShaperSortButton {
                model: processCard.model
                // The card's room below the tab row, in the full window; the list's in the reduced one.
                availableHeight: Theme.scale < 1 ? processList.implicitHeight + 26 : contentCol.height
                Layout.preferredWidth: implicitWidth
                Layout.preferredHeight: implicitHeight
                onOpening: textFieldSearchProcess.focus = false
                onChosen: option => processCard.sortChosen(option)
            }
        }

        // On "Running processes" while nothing listed is optimized: where such apps will stand.
        Rectangle {
            objectName: "optimizedEmptyState"
            visible: processCard.currentTab === 0 && processCard.optimizedCount === 0
                     && textFieldSearchProcess.text.length === 0
            color: Theme.surface
            radius: Theme.radiusMedium
            border.width: 1
            border.color: Theme.surfaceHighlight
            Layout.fillWidth: true
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            Layout.preferredHeight: visible ? 64 : 0
            OptimizedGround {}
            RowLayout {
                anchors.fill: parent
                anchors.margins: 16
                spacing: 20
                OptimizedMark {}
                MorvaneText {
                    text: qsTr("Apps optimized by Morvane will appear here")
                    textStyle: Theme.textBodyStrong
                    color: Theme.textPrimary
                    Layout.alignment: Qt.AlignVCenter
                }
                Item { Layout.fillWidth: true }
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

        ProcessList {
            id: processList
            objectName: "processList"
            model: processCard.model
            currentTab: processCard.currentTab
            searching: textFieldSearchProcess.text.length > 0
            optimizedCount: processCard.optimizedCount
            visible: !(processCard.currentTab === 0 && searching && count === 0)
            Layout.fillWidth: true
            Layout.preferredHeight: contentHeight
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            Layout.bottomMargin: 24
            Layout.topMargin: processCard.optimizedCount === 0 ? 10 : 0
            // Rows stay where they are while the pointer is over them, so a click lands on the row
            // it was aimed at however often the snapshots re-sort the list.
            // An empty list holds nothing, or a list opened under a resting pointer would stay empty.
            readonly property bool holding: listHover.hovered && count > 0
            onHoldingChanged: if (processCard.model) processCard.model.holdRows = holding
            HoverHandler { id: listHover }
            onPolicyChosen: (row, policy) => processCard.policyChosen(row, policy)
            onLimitReleased: (row, role, kbps) => processCard.limitReleased(row, role, kbps)
            onRuleRemoved: row => processCard.ruleRemoved(row)
        }
        // The card's least height leaves room below a short list, not between its parts.
        Item { Layout.fillHeight: true }
    }
}
