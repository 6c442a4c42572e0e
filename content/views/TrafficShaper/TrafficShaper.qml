import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import morvane

// The traffic shaper page: the shaper's switches, the card that turns it on, the applications
// with their speeds and policies, the bandwidth drawer and the reset of every priority.
Morvane_Page {
    id: root
    objectName: "trafficShaperPage"

    // The policies as the process model numbers them.
    readonly property int policySecondary: 0
    readonly property int policyCustomLimit: 2
    readonly property int modeRunningProcesses: 1
    readonly property int modeMyPriorities: 2
    readonly property int roleName: 257
    readonly property int rolePolicy: 260

    property bool isNDISActive: AppController.getDivertDriver() === "winpkf"
    readonly property bool trafficShaperEnabled: TrafficShaperController.enabled && !isNDISActive
    property bool hasSpeedtestHistory: TrafficShaperController.limitsSetTimestamp > 0
    readonly property var shaperModel: TrafficShaperController.model
    readonly property int blockedCount: shaperModel ? shaperModel.numBlockedRules : 0
    readonly property int optimizedCount: shaperModel ? shaperModel.numOptimized : 0
    readonly property real customLimitFactor: 0.8
    property int currentTab: 0
    readonly property bool isDoctorWebConflict: TrafficShaperController.hasDrWebConflict

    // The window and its page stack, as the shell gives every page: the page's only reads of
    // the document that loads it, which the linter cannot see from here.
    readonly property var shell: main // qmllint disable unqualified
    readonly property var pageStack: pagesLoader // qmllint disable unqualified

    // kbps in whole Mbps, halves upwards.
    function kbpsToMbps(kbps) { return Math.round(kbps / 1000) }
    // A limit for a new custom rule: 1 Mbps where there is none.
    function safeLimit(limit) { return limit && limit > 0 ? limit : 1000 }
    function applyPolicyChange(processDelegate, newValue) {
        var m = TrafficShaperController.model
        var sourceIndex = m.mapToSource(m.index(processDelegate.index, 0))
        var dl = 0
        var ul = 0
        if (newValue === policyCustomLimit) {
            dl = safeLimit(Math.round(TrafficShaperController.downloadLimit * customLimitFactor))
            ul = safeLimit(Math.round(TrafficShaperController.uploadLimit * customLimitFactor))
        }
        // A refused rule (a limit above the global one) is no success to report.
        if (m.setRule(sourceIndex, newValue, dl, ul))
            shell.showToast(qsTr("Priority changed!"), "success", 4, true, "", qsTr("Your preferences have been saved."))
        else
            shell.showToast(qsTr("Priority not changed"), "error", 4, true, "", qsTr("Your preferences could not be saved."))
    }
    function showTab(tab) {
        currentTab = tab
        shaperModel.viewMode = tab === 0 ? modeRunningProcesses : modeMyPriorities
        shaperModel.search = ""
    }

    title: qsTr("Traffic shaper")
    headerImage: "TrafficShaper.png"
    newFeature: TrafficShaperController.newFeatureAvailable
    scrollEnabled: contentLayout.height + 100 > root.height

    Component.onCompleted: {
        hasSpeedtestHistory = TrafficShaperController.limitsSetTimestamp > 0
        TrafficShaperController.startProcessMonitor()
        if (shaperModel) {
            shaperModel.viewMode = modeRunningProcesses
            shaperModel.sortRole = rolePolicy
            shaperModel.sortAscending = true
            shaperModel.search = ""
        }
    }
    Component.onDestruction: {
        TrafficShaperController.stopProcessMonitor()
        TrafficShaperController.newFeatureAvailable = false
    }

    headerButtons: TrafficShaperHeader {
        anchors.left: parent ? parent.left : undefined
        anchors.right: parent ? parent.right : undefined
        visible: root.shell.hasInternet
        switchesShown: root.trafficShaperEnabled && root.hasSpeedtestHistory
        smartMode: TrafficShaperController.throttleOnSlow
        resetEnabled: !!root.shaperModel && root.shaperModel.customRulesEnabled
        onTurnOffClicked: {
            TrafficShaperController.enabled = false
            AppController.track("traffic_turn_off_button", {})
            root.shell.sendMixpanelProfileProperties()
        }
        onSmartModeToggled: checked => {
            TrafficShaperController.throttleOnSlow = checked
            AppController.track("traffic_toggle_smartmode", { toggle_switched: checked })
            if (checked)
                root.shell.showToast(qsTr("Smart mode enabled!"), "success", 4, true, "",
                               qsTr("Traffic will now dynamically adjust based on your bandwidth conditions."))
            else
                root.shell.showToast(qsTr("Smart mode disabled!"), "success", 4, true, "",
                               qsTr("Traffic will no longer dynamically adjust based on your bandwidth conditions."))
        }
        onResetClicked: {
            resetDialog.open()
            AppController.track("traffic_reset_priorities", {})
        }
    }

    content: ColumnLayout {
        id: contentLayout
        width: parent ? parent.width : 0
        spacing: 0

        // Items, not loaders: the page's states switch often and each is light.
        InitialStateCard {
            id: initialState
            objectName: "initialState"
            readonly property int bottomMargin: 36
            visible: (root.isNDISActive || !TrafficShaperController.enabled || !root.hasSpeedtestHistory)
                     && root.shell.hasInternet
            ndis: root.isNDISActive
            drweb: root.isDoctorWebConflict
            Layout.fillWidth: true
            Layout.preferredHeight: visible ? root.height - root.reservedHeaderHeight - bottomMargin : 0
            Layout.alignment: Qt.AlignTop
            onTurnOnClicked: {
                AppController.track("traffic_turn_on_button", {})
                TrafficShaperController.enabled = true
                if (!root.hasSpeedtestHistory)
                    bandwidthDrawer.open()
                root.shell.sendMixpanelProfileProperties()
            }
            onLinkActivated: link => {
                if (link === "settings")
                    root.pageStack.open(Pages.generalSettings, { scrollToPacketsRedirection: true })
            }
        }

        ColumnLayout {
            id: shaperContent
            objectName: "shaperContent"
            visible: TrafficShaperController.enabled && root.hasSpeedtestHistory && !root.isNDISActive
                     && root.shell.hasInternet
            spacing: 24
            Layout.fillWidth: true
            RowLayout {
                spacing: 24
                Layout.fillWidth: true
                BandwidthMonitor {
                    id: bandwidthMonitor
                    objectName: "bandwidthMonitor"
                    compact: Theme.scale < 1
                    shaperModel: root.shaperModel
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.minimumWidth: 0
                    onRunSpeedTestClicked: bandwidthDrawer.open()
                }
                ConnectionHealth {
                    objectName: "connectionHealth"
                    Layout.preferredWidth: Theme.px(304)
                    Layout.preferredHeight: 144
                    Layout.fillHeight: true
                }
            }
            ProcessCard {
                id: processCard
                objectName: "processCard"
                model: root.shaperModel
                currentTab: root.currentTab
                blockedCount: root.blockedCount
                Layout.fillWidth: true
                onTabChosen: tab => root.showTab(tab)
                onSearched: AppController.track("traffic_searchbar", {})
                optimizedCount: root.optimizedCount
                onPolicyChosen: (processDelegate, policy) => root.applyPolicyChange(processDelegate, policy)
                // The model answers a refused limit by keeping the row's; nothing more to say.
                onLimitReleased: (processDelegate, role, kbps) => {
                    var m = TrafficShaperController.model
                    m.setData(m.index(processDelegate.index, 0), kbps, role)
                }
                onRuleRemoved: processDelegate => {
                    var m = TrafficShaperController.model
                    m.setData(m.index(processDelegate.index, 0), root.policySecondary, root.rolePolicy)
                    AppController.track("traffic_remove_rule", {})
                }
                onSortChosen: option => AppController.track("traffic_order_by", { selected_option: option })
            }
            Exceptions {
                id: exceptionsPanel
                objectName: "exceptionsPanel"
                Layout.fillWidth: true
                Layout.bottomMargin: 25
                onOverlayRequested: shown => root.shell.setOverlay(shown)
            }
        }

        Loader {
            id: offlineLoader
            objectName: "offlineLoader"
            active: !root.shell.hasInternet
            visible: active
            Layout.fillWidth: true
            Layout.preferredHeight: Theme.px(450)
            sourceComponent: OfflineCardSurface {
                OfflineAnimation {
                    anchors.centerIn: parent
                    width: Theme.px(380)
                    height: Theme.px(480)
                    imageWidth: 251
                    imageHeight: 214
                    textWidth: Theme.px(380)
                }
            }
        }
    }

    BandwidthDrawer {
        id: bandwidthDrawer
        parent: root
        hasSpeedtestHistory: root.hasSpeedtestHistory
        onGoToPrioritizerClicked: {
            root.hasSpeedtestHistory = true
            root.shaperModel.viewMode = root.modeRunningProcesses
        }
        // The drawer stays open over the figures that were refused.
        onApplyFailed: root.shell.showToast(qsTr("Limits not changed"), "error", 4, true, "",
                                            qsTr("Your preferences could not be saved."))
        onClosed: {
            if (!root.hasSpeedtestHistory)
                TrafficShaperController.enabled = false
        }
    }

    ModalComponent {
        id: resetDialog
        objectName: "resetDialog"
        headerText: qsTr("Reset priorities to default")
        bodyText: qsTr("This will reset the priorities of all applications to the default (secondary priority). Your settings in 'my priorities' will be removed.")
        subBodyText: qsTr("Do you want to continue?")
        buttonLeftText: qsTr("Cancel")
        buttonRightText: qsTr("Yes, reset")
        controller: TrafficShaperController
        onOpenedChanged: root.shell.setOverlay(opened)
        onLeftButtonClicked: close()
        onRightButtonClicked: {
            root.shaperModel.resetRules()
            root.shell.showToast(qsTr("Priorities reset to default!"), "success", 4, true, "",
                                 qsTr("Your preferences have been removed."))
            close()
        }
    }
}
