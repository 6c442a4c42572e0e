pragma Singleton
import QtQuick

// Stands in for the native TrafficShaperController in QML tests. `model` stands for the filter
// model: a list whose rows carry the native roles, the filter's properties and its calls;
// `ruleAccepted` and `limitsAccepted` script what the native side answers.
FakeRecorder {
    id: fake

    property bool enabled: false
    property bool throttleOnSlow: false
    property bool newFeatureAvailable: false
    property bool hasDrWebConflict: false
    property bool hasPingSpikes: false
    property var downloadLimit: 0
    property var uploadLimit: 0
    property var limitsSetTimestamp: 0
    property bool limitsFromSpeedtest: false
    property var downloadBandwidth: 0
    property var uploadBandwidth: 0
    property bool speedtestRunning: false
    property int speedtestState: 0
    property string speedtestIsp: ""
    property string speedtestPublicIp: ""
    property string speedtestInterface: ""
    property real speedtestDownloadSpeed: 0
    property real speedtestUploadSpeed: 0
    property var exceptions: []
    property bool ruleAccepted: true
    property bool limitsAccepted: true

    property var model: ListModel {
        property int viewMode: 0
        property string search: ""
        property int sortRole: 0
        property bool sortAscending: true
        property bool holdRows: false
        property int numBlockedRules: 0
        property int numOptimized: 0
        property var totDownloadSpeed: 0
        property var totUploadSpeed: 0
        property bool customRulesEnabled: false
        function mapToSource(at) { return at }
        function setRule(at, policy, dl, ul) {
            fake.record("setRule", [at.row, policy, dl, ul])
            if (fake.ruleAccepted)
                setProperty(at.row, "policy", policy)
            return fake.ruleAccepted
        }
        function resetRules() { fake.record("resetRules", []) }
        // The native roles a row's writes name, as the list's fields.
        readonly property var roleFields: ({ 260: "policy", 265: "downloadLimit", 266: "uploadLimit" })
        function setData(at, value, role) {
            fake.record("setData", [at.row, value, role])
            if (fake.ruleAccepted)
                setProperty(at.row, roleFields[role], value)
            return fake.ruleAccepted
        }
    }

    signal speedtestFinished(bool success)
    signal speedtestError(string err)

    function startProcessMonitor() { record("startProcessMonitor", arguments) }
    function stopProcessMonitor() { record("stopProcessMonitor", arguments) }
    function startSpeedtest() { record("startSpeedtest", arguments) }
    function stopSpeedtest() { record("stopSpeedtest", arguments) }
    function setLimitsFromSpeedtestResult() {
        record("setLimitsFromSpeedtestResult", arguments)
        return limitsAccepted
    }
    function setLimitsFromBandwidth(dl, ul) {
        record("setLimitsFromBandwidth", arguments)
        return limitsAccepted
    }
    function addException(entry) { record("addException", arguments) }
    function removeException(exception) { record("removeException", arguments) }
}
