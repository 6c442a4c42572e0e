pragma Singleton
import QtQuick

// Stands in for the native AppIconsController in QML tests: sets the source at once, like
// the controller does for an icon already on disk or a plain resource.
FakeRecorder {
    function load(source, item) {
        record("load", arguments)
        item.source = source
    }
}
