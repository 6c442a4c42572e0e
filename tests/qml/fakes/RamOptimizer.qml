pragma Singleton
import QtQuick

// Stands in for the native RamOptimizer in QML tests: figures set by the test, calls recorded,
// the answers of isAvailable and optimizeRam chosen by the test.
FakeRecorder {
    property int ramUsed: 0
    property int ramTotal: 0
    property bool ramOptimizationNeeded: false
    property bool optimizationRunning: false
    property var exceptions: []
    property bool available: true
    property bool optimizeResult: true
    signal ramOptimizationDone(bool success, int mbSaved)

    function isAvailable() { return available }
    function updateStats() { record("updateStats", arguments) }
    function optimizeRam() {
        record("optimizeRam", arguments)
        return optimizeResult
    }
    function abortOptimization() { record("abortOptimization", arguments) }
    function removeExceptions(exePaths) {
        record("removeExceptions", arguments)
        exceptions = exceptions.filter(function (e) { return exePaths.indexOf(e.path) < 0 })
        return true
    }
    function addExceptions(exePaths) {
        record("addExceptions", arguments)
        return true
    }
}
