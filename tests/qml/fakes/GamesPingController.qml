pragma Singleton
import QtQuick

// Stands in for the native GamesPingController in QML tests.
FakeRecorder {
    // Tests only: the stored runs, oldest first, and each game's continents by id.
    property var history: []
    property var continents: ({})

    function getHistory() { return history }
    function getContinents(app_id) {
        record("getContinents", arguments)
        return continents[app_id] || []
    }
}
