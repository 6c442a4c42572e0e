pragma Singleton
import QtQuick

// Stands in for the native GamePageController in QML tests.
FakeRecorder {
    property int appId: -1
    property bool continentSet: false
    property int autoFsRegion: 0
    property QtObject fsSelectionController: QtObject { property string serversFilter: "" }
}
