pragma Singleton
import QtQuick

// Stands in for the native NetworkMapController in QML tests.
FakeRecorder {
    property int progress: 0
    property string status: ""
    signal networkMapStarted()
    signal networkMapCompleted(bool success)
    signal continentDefined(int continent)
    signal rateLimitError()

    function startNetworkMap(afterLogin, initialData) { record("startNetworkMap", arguments) }
}
