pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic

// The scan-running modal; no scan runs yet, so it closes as soon as it opens.
Dialog {
    // The user asked to see the results.
    signal viewResultsClicked()

    modal: true
    onOpened: close()
}
