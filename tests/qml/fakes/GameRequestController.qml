pragma Singleton
import QtQuick

// Stands in for the native GameRequestController in QML tests.
FakeRecorder {
    signal requestCompleted(int status, string errorString)
    property string filter: ""
    property int numSelected: 0
    // The processes: display text and check state, as the native model's rows.
    property ListModel model: ListModel {}
    property bool requestAnswer: true
    function clear() { record("clear", arguments) }
    function requestOfficialGame(name, site, regional) { record("requestOfficialGame", arguments); return requestAnswer }
    function requestPrivateServer(name, serverName, site, regional) {
        record("requestPrivateServer", arguments)
        return requestAnswer
    }
    function startMonitor() { record("startMonitor", arguments) }
    function stopMonitor() { record("stopMonitor", arguments) }
}
