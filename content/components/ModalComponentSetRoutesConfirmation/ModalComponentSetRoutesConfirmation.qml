import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import morvane

// Asked before the user leaves route settings that were not applied. Callers make the
// window's dark cover follow the dialog, close it and decide where to go.
ModalComponent {
    id: dialogConfirmation

    signal leftButtonSetRouteClicked()
    signal rightButtonSetRoutesClicked()

    headerText: qsTr("Unsaved Changes")
    bodyText: qsTr("Settings were not saved. Do you really want to leave?")
    buttonLeftText: qsTr("Cancel")
    buttonRightText: qsTr("Yes, I want to leave")

    onLeftButtonClicked: leftButtonSetRouteClicked()
    onRightButtonClicked: rightButtonSetRoutesClicked()
}
