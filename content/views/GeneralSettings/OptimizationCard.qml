import QtQuick
import QtQuick.Layouts
import morvane

// How routes are chosen: real-time and smart optimisation, dual routes, and the accuracy,
// protocol and IP version of the route analysis. A choice goes to the controller when it
// differs from what the controller holds, so building the page writes nothing.
SettingsCard {
    id: optimizationCard

    // The window's notices.
    required property var shell
    readonly property alias accuracyComboBox: accuracyComboBox
    readonly property alias protocolComboBox: protocolComboBox
    readonly property alias ipVersionComboBox: ipVersionComboBox

    // The label of the entry with that id; the id itself when none has one.
    function labelOf(box, id) {
        for (var i = 0; i < box.model.length; ++i)
            if (box.model[i].id === id && box.model[i].label !== "")
                return box.model[i].label
        return id
    }
    function followSelection(box) {
        var index = box.indexOfValue(box.selectedId)
        if (index !== -1 && index !== box.currentIndex)
            box.currentIndex = index
    }

    title: qsTr("Optimization options")
    titleStyle: Theme.textBodyBold

    Morvane_ConfigLine {
        title: qsTr("Real-time optimization")
        auxText: qsTr("Monitors your network in real time and automatically\nswitches routes when a better path is detected.")
        key: "realTimeOptimization"
        isToggle: true
        checkPermission: true
        betaFeature: true
        Layout.fillWidth: true
        Layout.preferredHeight: 44
    }
    MenuSeparatorCustom { Layout.fillWidth: true }
    Morvane_ConfigLine {
        title: qsTr("Smart optimization")
        auxText: qsTr("Ignores routes with low performance potential, focusing\nonly on those that can truly improve your connection.\nThis makes optimization faster and more efficient.")
        key: "smartOptimization"
        isToggle: true
        checkPermission: true
        recommended: true
        Layout.fillWidth: true
        Layout.preferredHeight: 44
    }
    MenuSeparatorCustom { Layout.fillWidth: true }
    Morvane_ConfigLine {
        title: qsTr("Use dual routes")
        auxText: qsTr("Your connection gains an extra bridge along the way,\nallowing you to reach your destination faster and reduce\nping, but this additional hop may increase the chance\nof packet loss.")
        key: "allowDualRoutes"
        isToggle: true
        checkPermission: true
        recommended: true
        Layout.fillWidth: true
        Layout.preferredHeight: 44
        onSettingChanged: (key, value) => {
            if (key !== "allowDualRoutes")
                return
            optimizationCard.shell.showToast(value ? qsTr("Use dual routes enabled!") : qsTr("Use dual routes disabled!"),
                                             "success", 5, true, "",
                                             value ? qsTr("Configuration successfully enabled.")
                                                   : qsTr("Configuration successfully disabled."))
        }
    }
    MenuSeparatorCustom { Layout.fillWidth: true }
    ChoiceRow {
        label: qsTr("Optimization accuracy level")
        tip: qsTr("Higher precision optimization checks more paths\nto lock in the best route but can take a bit longer.")
        Layout.fillWidth: true
        Layout.preferredHeight: 44
        Morvane_ComboBox {
            id: accuracyComboBox
            objectName: "accuracyComboBox"
            width: 111
            height: 44
            textRole: "label"
            valueRole: "id"
            model: [
                { id: "low", label: qsTr("Low") }, { id: "medium", label: qsTr("Medium") },
                { id: "high", label: qsTr("High") }
            ]
            selectedId: GeneralSettingsController ? GeneralSettingsController.accuracyInRoute : ""
            onModelChanged: optimizationCard.followSelection(accuracyComboBox)
            onSelectedIdChanged: {
                if (!GeneralSettingsController || selectedId === "" || selectedId === GeneralSettingsController.accuracyInRoute)
                    return
                GeneralSettingsController.accuracyInRoute = selectedId
                var label = optimizationCard.labelOf(accuracyComboBox, selectedId)
                AppController.track("settings_optimization_accuracy", { level: label })
                optimizationCard.shell.showToast(qsTr("Optimization accuracy level set as %1").arg(label.toLowerCase()),
                                                 "success", 5, true, "", qsTr("Configuration successfully changed."))
            }
        }
    }
    MenuSeparatorCustom { Layout.fillWidth: true }
    ChoiceRow {
        label: qsTr("Route analysis protocol")
        wraps: false
        Layout.fillWidth: true
        Layout.preferredHeight: 44
        Morvane_ComboBox {
            id: protocolComboBox
            objectName: "protocolComboBox"
            width: 180
            height: 44
            iconText: "\uf6ff"
            textRole: "label"
            valueRole: "id"
            model: [
                { id: "auto", label: qsTr("Automatic") }, { id: "icmp", label: qsTr("ICMP") },
                { id: "tcp", label: qsTr("TCP") }, { id: "udp", label: qsTr("UDP") },
                { id: "tcp_udp", label: qsTr("UDP/TCP") }
            ]
            selectedId: GeneralSettingsController ? GeneralSettingsController.upperProtocolForRoutes : ""
            onModelChanged: optimizationCard.followSelection(protocolComboBox)
            // Only a choice that differs is written and recorded: the binding's first value at
            // each opening of the page is the controller's own.
            onSelectedIdChanged: {
                if (!GeneralSettingsController || selectedId === "" || selectedId === GeneralSettingsController.upperProtocolForRoutes)
                    return
                GeneralSettingsController.upperProtocolForRoutes = selectedId
                AppController.track("settings_route_analysis_protocol",
                                    { protocol: optimizationCard.labelOf(protocolComboBox, selectedId) })
            }
        }
    }
    MenuSeparatorCustom { Layout.fillWidth: true }
    ChoiceRow {
        label: qsTr("IP version for route analysis")
        Layout.fillWidth: true
        Layout.preferredHeight: 44
        Morvane_ComboBox {
            id: ipVersionComboBox
            objectName: "ipVersionComboBox"
            width: 180
            height: 44
            iconText: "\ue012"
            textRole: "label"
            valueRole: "id"
            model: [
                { id: "auto", label: qsTr("Automatic") }, { id: "ipv4", label: qsTr("IPv4") },
                { id: "ipv4_and_ipv6", label: qsTr("IPv4/IPv6") }
            ]
            selectedId: GeneralSettingsController ? GeneralSettingsController.lowerProtocolForRoutes : ""
            onModelChanged: optimizationCard.followSelection(ipVersionComboBox)
            onSelectedIdChanged: {
                if (!GeneralSettingsController || selectedId === "" || selectedId === GeneralSettingsController.lowerProtocolForRoutes)
                    return
                GeneralSettingsController.lowerProtocolForRoutes = selectedId
                AppController.track("settings_route_analysis_ip_version",
                                    { ip_version: optimizationCard.labelOf(ipVersionComboBox, selectedId) })
            }
        }
    }
}
