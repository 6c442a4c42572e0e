pragma Singleton
import QtQuick

// Stands in for the native FpsBoostController in QML tests. A write of undefined runs the
// property's reset, as on the native class: recorded, then the tweak goes off.
FakeRecorder {
    // var, so that a write of undefined arrives as on the native class.
    property var disableWinPerfCounters: false
    property var disableGameBar: false
    property var disableCoreParking: false
    property var disableNtfsLastAccess: false
    property var disableSuperFetch: false
    property var disableWindowsSearch: false
    property var enableUltimatePerfPlan: false
    property var enableInputLagReducer: false
    property var maxGamesPriority: false
    property var minSystemPriority: false
    property var quickKeys: false
    property var disableEnergyEffEthernet: false
    property bool newFeatureAvailable: false
    // What the availability calls answer.
    property bool inputLagReducerAvailable: true
    property bool gameBarSwitchable: true
    property bool superFetchSwitchable: true
    property bool powerConfigAvailable: true
    // Whether some adapter has energy-efficient Ethernet (the native class finds out at its check).
    property bool energyEffEthernetSupported: false
    readonly property var tweakKeys: ["disableWinPerfCounters", "disableGameBar", "disableCoreParking",
        "disableNtfsLastAccess", "disableSuperFetch", "disableWindowsSearch", "enableUltimatePerfPlan",
        "enableInputLagReducer", "maxGamesPriority", "minSystemPriority", "quickKeys",
        "disableEnergyEffEthernet"]

    onDisableWinPerfCountersChanged: settle("disableWinPerfCounters")
    onDisableGameBarChanged: settle("disableGameBar")
    onDisableCoreParkingChanged: settle("disableCoreParking")
    onDisableNtfsLastAccessChanged: settle("disableNtfsLastAccess")
    onDisableSuperFetchChanged: settle("disableSuperFetch")
    onDisableWindowsSearchChanged: settle("disableWindowsSearch")
    onEnableUltimatePerfPlanChanged: settle("enableUltimatePerfPlan")
    onEnableInputLagReducerChanged: settle("enableInputLagReducer")
    onMaxGamesPriorityChanged: settle("maxGamesPriority")
    onMinSystemPriorityChanged: settle("minSystemPriority")
    onQuickKeysChanged: settle("quickKeys")
    onDisableEnergyEffEthernetChanged: settle("disableEnergyEffEthernet")
    // Each write recorded in order; undefined is the reset, which turns the tweak off.
    property bool settling: false
    function settle(key) {
        if (settling)
            return
        settling = true
        if (this[key] === undefined) {
            record("reset", [key])
            this[key] = false
        } else {
            record("write", [key, this[key]])
        }
        settling = false
    }
    function isInputLagReducerAvailable() { return inputLagReducerAvailable }
    function canDisableGameBar() { return gameBarSwitchable }
    function canDisableSuperFetch() { return superFetchSwitchable }
    function isPowerConfigAvailable() { return powerConfigAvailable }
    function restartComputer() { record("restartComputer", arguments) }
    function checkEnergyEfficientEthernet() { record("checkEnergyEfficientEthernet", arguments) }
    // Every tweak off, nothing recorded.
    function resetAll() {
        settling = true
        for (const key of tweakKeys)
            this[key] = false
        settling = false
        clear()
    }
}
