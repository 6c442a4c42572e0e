pragma Singleton
import QtQuick

// Stands in for the native DnsOptimizer in QML tests: the tests set its state and servers, and
// read back what the interface called. stopTest() ends a running test inside the call, as the
// native one does; setServer() answers what the test put in setServerResult.
FakeRecorder {
    enum Status { Unresponsive, Poor, Fair, Good, NotMeasured }

    property bool available: true
    property bool testRunning: false
    property int testTimestamp: 0
    property bool optimizedServerInUse: false
    property QtObject currentServer: null
    property var servers: []
    property bool setServerResult: true
    property bool resetResult: true

    signal testFinished(bool success)
    signal serverChanged(string serverName, bool isFastest)
    signal serverUnchanged(string serverName, bool isFastest)
    signal serverChangeError(string serverName)

    function startTest() {
        record("startTest", arguments)
        if (testRunning)
            return false
        testRunning = true
        return true
    }
    function stopTest() {
        record("stopTest", arguments)
        if (!testRunning)
            return
        testRunning = false
        testFinished(false)
    }
    // Ends the running test as the native one does after its time.
    function completeTest() {
        testRunning = false
        testFinished(true)
    }
    function setServer(index) {
        record("setServer", arguments)
        return setServerResult
    }
    function resetWindowsDefault() {
        record("resetWindowsDefault", arguments)
        return resetResult
    }
    function recheckAvailability() { record("recheckAvailability", arguments) }
}
