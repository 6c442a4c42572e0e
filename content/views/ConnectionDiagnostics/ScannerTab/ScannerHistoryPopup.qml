pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic

// The scan history panel; there is no history yet, so it closes as it opens.
Popup {
    // The user picked history entry index.
    signal requestLoadHistory(int index)

    onOpened: close()
}
