pragma Singleton
import QtQuick

// The window's dialogs take turns: one stands over the window at a time. Every dialog built on
// TurnDialog tells it when it opens and when it goes; what opens dialogs on its own (the message
// hub's queue, the tour's welcome, the service's picture messages) waits while one stands.
QtObject {
    // The dialogs open now, oldest first.
    property var shown: []
    readonly property bool any: shown.length > 0

    function opened(dialog) {
        if (shown.indexOf(dialog) === -1)
            shown = shown.concat([dialog])
    }
    function closed(dialog) {
        const at = shown.indexOf(dialog)
        if (at !== -1)
            shown = shown.slice(0, at).concat(shown.slice(at + 1))
    }
}
