import QtQuick
import morvane

// Whether `item` can be seen: shown itself (with every item above it) in a window that is
// neither hidden (to the tray) nor minimised. A looping animation runs only while this holds, so
// that what nobody sees asks for no frames.
QtObject {
    required property Item item

    readonly property bool shown: item !== null && item.visible && item.Window.visibility !== Window.Hidden
                                  && item.Window.visibility !== Window.Minimized
}
