import QtQuick
import morvane

// How the client captures traffic: automatically, the legacy NDIS driver or WFP. Choosing
// NDIS while its driver is missing asks to install it and leaves the method in use.
ChoiceRow {
    id: redirectionRow

    // The window, whose profile properties follow the method.
    required property var shell
    readonly property alias packetsComboBox: packetsComboBox

    // The NDIS driver is missing and was chosen: the page offers its installation.
    signal ndisInstallRequested()

    label: qsTr("Redirection method")
    tip: qsTr("Defines how Morvane redirects and optimizes your\nnetwork data.\n\nAutomatic: Morvane chooses the most suitable method.\n\nWFP: Current method compatible with all features.\n\nNDIS: Legacy method compatible with systems that do not\nsupport WFP. However, it does not support Multi Internet\nand Traffic Priority features.")

    Morvane_ComboBox {
        id: packetsComboBox
        objectName: "packetsComboBox"
        width: 180
        height: 44
        iconText: "\ue609"
        textRole: "label"
        valueRole: "id"
        model: [
            { id: "auto", label: qsTr("Automatic") }, { id: "winpkf", label: qsTr("NDIS (legacy)") },
            { id: "nfsdk", label: qsTr("WFP") }
        ]
        selectedId: GeneralSettingsController ? GeneralSettingsController.packetRedirectionMethod : "auto"

        function labelOf(id) {
            for (var i = 0; i < model.length; ++i)
                if (model[i].id === id)
                    return model[i].label
            return id
        }
        onModelChanged: {
            var index = indexOfValue(selectedId)
            if (index !== -1 && index !== currentIndex)
                currentIndex = index
        }
        onSelectedIdChanged: {
            if (!GeneralSettingsController || selectedId === ""
                    || selectedId === GeneralSettingsController.packetRedirectionMethod)
                return
            if (selectedId === "winpkf") {
                if (!GeneralSettingsController.ndisInstalled) {
                    redirectionRow.ndisInstallRequested()
                    selectedId = GeneralSettingsController.packetRedirectionMethod
                    return
                }
                GeneralSettingsController.packetRedirectionMethod = "winpkf"
                AppController.track("settings_routes_ndis")
            } else {
                GeneralSettingsController.packetRedirectionMethod = selectedId
                AppController.track("settings_routes_pktsredir", { method: labelOf(selectedId) })
            }
            redirectionRow.shell.sendMixpanelProfileProperties()
        }
        // The controller may refuse or move the method: the list shows what it holds.
        Connections {
            target: GeneralSettingsController
            function onPacketRedirectionMethodChanged() {
                packetsComboBox.selectedId = GeneralSettingsController.packetRedirectionMethod
            }
        }
    }
}
