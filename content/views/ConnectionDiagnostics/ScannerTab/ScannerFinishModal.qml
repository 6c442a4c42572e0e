pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic

// The scan-finished modal; there are no results to export yet, so it closes as it opens.
Popup {
    modal: true
    onOpened: close()
}
