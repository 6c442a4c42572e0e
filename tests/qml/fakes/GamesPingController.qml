pragma Singleton
import QtQuick

// Stands in for the native GamesPingController in QML tests: the history and the games'
// regions are what a test sets; a ping start answers startAnswer and is recorded.
FakeRecorder {
    property int numServers: 0
    property int progress: 0
    property var history: []
    // Game id to its continent records, and to its custom-region records.
    property var continents: ({})
    property var customRegions: ({})
    property bool startAnswer: true
    property bool running: false

    signal finished(var result)

    function hasCustomRegions(appId) { return (customRegions[appId] || []).length > 0 }
    function getContinents(appId) { record("getContinents", arguments); return continents[appId] || [] }
    function getCustomRegions(appId) { return customRegions[appId] || [] }
    function pingContinents(appId, list) { record("pingContinents", arguments); running = startAnswer; return startAnswer }
    function pingCustomRegions(appId, list) { record("pingCustomRegions", arguments); running = startAnswer; return startAnswer }
    function stop() { record("stop", arguments); running = false }
    function cancel() { record("cancel", arguments); running = false }
    function isRunning() { return running }
    function getHistory() { return history }
}
