pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import morvane

// RAM cleaner: the status card above the allow list where the cleaner can run, a notice that
// it is blocked where it cannot. While a clean-up runs a copy of the card stands above the
// window's cover, so its progress and Cancel stay in reach.
Item {
    id: ramCleanerTab
    objectName: "ramCleanerTabContent"

    property bool isCleaning: false
    // The page: its error modal, its drawer and the window it was given.
    property var page: null
    readonly property var shell: page ? page.shell : null
    // Asked once: the answer never changes while the program runs.
    readonly property bool available: RamOptimizer.isAvailable()

    implicitHeight: available ? availableStateColumn.implicitHeight : emptyState.implicitHeight

    function openDrawer() { page.addAppDrawer.active = true }
    function removeEntry(entry) {
        shell.showToast(qsTr("Allow list updated!"), "success", 5, true, "", qsTr("%1 was removed.").arg(entry.name))
        RamOptimizer.removeExceptions([entry.path])
    }

    Component.onCompleted: if (!available) AppController.track("ram_cleaner_error_displayed")

    OnScreen { id: onScreen; item: ramCleanerTab }

    // The figures add up every process's memory: read only while the tab can be seen (at once
    // when it shows) or a clean-up runs, not behind another tab or a hidden window.
    Timer {
        objectName: "ramStatsTimer"
        running: onScreen.shown || ramCleanerTab.isCleaning
        triggeredOnStart: true
        interval: 1000
        repeat: true
        onTriggered: if (RamOptimizer.isAvailable()) RamOptimizer.updateStats()
    }
    Popup {
        id: ramCleanerPopup
        objectName: "ramCleanerPopup"
        x: ramStatusCard.x
        y: ramStatusCard.y
        width: ramStatusCard.width
        height: ramStatusCard.height
        padding: 0
        closePolicy: Popup.NoAutoClose
        visible: ramCleanerTab.isCleaning
        background: RamStatusCard { host: ramCleanerTab }
    }
    ColumnLayout {
        id: mainColumnLayout
        width: ramCleanerTab.width
        Rectangle {
            id: emptyState
            objectName: "ramBlockedState"
            visible: !ramCleanerTab.available
            Layout.alignment: Qt.AlignCenter
            Layout.preferredWidth: mainColumnLayout.width
            Layout.preferredHeight: Theme.px(492)
            implicitHeight: Theme.px(492)
            color: Theme.surface
            radius: Theme.radiusLarge
            EmptyStateComponent {
                id: blockedNotice
                objectName: "ramBlockedNotice"
                anchors.centerIn: parent
                width: parent.width - 48
                iconSource: "\uf05e"
                noResultText: qsTr("This feature is blocked on your system")
                textNotFound: qsTr("Morvane couldn't access the system resources needed to run it.")
                auxTextNotFound: qsTr("Want to know what might be causing this? <a href='#'>See possible solutions</a>")
                onLinkActivatedAction: {
                    AppController.track("ram_cleaner_error_info_click")
                    ramCleanerTab.page.modalRamCleaner.active = true
                }
            }
        }
        Column {
            id: availableStateColumn
            visible: ramCleanerTab.available
            spacing: 24
            Layout.preferredWidth: mainColumnLayout.width
            RamStatusCard {
                id: ramStatusCard
                objectName: "ramStatusCard"
                host: ramCleanerTab
                width: availableStateColumn.width
                height: 188
            }
            Rectangle {
                objectName: "allowListCard"
                readonly property bool listed: RamOptimizer.exceptions.length > 0
                width: availableStateColumn.width
                height: listed ? allowListColumn.implicitHeight + 48 : 328
                color: Theme.surface
                radius: Theme.radiusLarge
                ColumnLayout {
                    id: allowListColumn
                    anchors.fill: parent
                    anchors.margins: 24
                    spacing: 24
                    RowLayout {
                        Layout.fillWidth: true
                        Layout.preferredHeight: 44
                        spacing: 16
                        MorvaneText { textStyle: Theme.textCardTitle; font.weight: Font.Bold; color: Theme.textPrimary; text: qsTr("Allow list") }
                        Rectangle { Layout.preferredWidth: 1; Layout.preferredHeight: 22; color: Theme.lineHeader }
                        MorvaneText { color: Theme.textSecondary; text: qsTr("Don't clean these apps") }
                        Item { Layout.fillWidth: true }
                        Button {
                            objectName: "addAppButton"
                            Layout.preferredHeight: 44
                            Layout.preferredWidth: addAppButtonContent.implicitWidth + 28
                            onClicked: ramCleanerTab.openDrawer()
                            background: Rectangle {
                                radius: Theme.radiusSmall
                                border.width: 1
                                border.color: Theme.line
                                color: addAppButtonHoverHandler.hovered ? Theme.surfaceRaised : "transparent"
                                RowLayout {
                                    id: addAppButtonContent
                                    anchors.centerIn: parent
                                    spacing: 8
                                    MorvaneText { Layout.alignment: Qt.AlignCenter; textStyle: Theme.textIcon; color: Theme.textPrimary; text: "\uf067" }
                                    MorvaneText { Layout.alignment: Qt.AlignCenter; textStyle: Theme.textLead; font.weight: Font.Bold; color: Theme.textPrimary; text: qsTr("Add App") }
                                }
                            }
                            HoverHandler { id: addAppButtonHoverHandler; cursorShape: Qt.PointingHandCursor }
                        }
                    }
                    EmptyStateComponent {
                        objectName: "allowListEmptyState"
                        Layout.fillWidth: true
                        visible: RamOptimizer.exceptions.length === 0
                        iconSource: "\uf129"
                        noResultText: qsTr("No exceptions added")
                        textNotFound: qsTr("Keep your essential apps untouched")
                        auxTextNotFound: qsTr("Prefer not to clean a specific app? <a href='#'>Add app</a>")
                        onLinkActivatedAction: ramCleanerTab.openDrawer()
                    }
                    Column {
                        id: tableHeader
                        objectName: "allowListTable"
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        visible: RamOptimizer.exceptions.length > 0
                        spacing: 0
                        RowLayout {
                            width: tableHeader.width
                            height: 48
                            spacing: 0
                            Item {
                                Layout.preferredWidth: 414
                                Layout.fillHeight: true
                                MorvaneText { anchors.left: parent.left; anchors.verticalCenter: parent.verticalCenter; textStyle: Theme.textBodyMedium; color: Theme.textSecondary; text: qsTr("Application") }
                            }
                            Item {
                                Layout.fillWidth: true
                                Layout.fillHeight: true
                                MorvaneText { anchors.left: parent.left; anchors.verticalCenter: parent.verticalCenter; textStyle: Theme.textBodyMedium; color: Theme.textSecondary; text: qsTr("Local") }
                            }
                            Item { Layout.preferredWidth: 24 }
                        }
                        Rectangle { width: tableHeader.width; height: 1; color: Theme.surfaceHighlight }
                        Repeater {
                            objectName: "allowListRows"
                            model: RamOptimizer.exceptions
                            RamAllowListRow {
                                width: tableHeader.width
                                onRemoveRequested: ramCleanerTab.removeEntry(itemData)
                            }
                        }
                    }
                }
            }
        }
    }
}
