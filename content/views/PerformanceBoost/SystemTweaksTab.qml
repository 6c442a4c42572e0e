pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import morvane

// System tweaks: the profile strip and the twelve tweak cards. The tab decides what a profile
// does, which profile shows as chosen, which switch asks first and when the window offers a
// restart; the controller alone touches the system.
Item {
    id: systemTweaksTab

    property bool isDefaultButtonSelected: true
    property bool isHighPerformanceButtonSelected: false
    property bool isCustomButtonSelected: false
    property string actionType: "default"
    property bool newFeatureAvailable: false
    property int inputLagCheckCount: 0
    // The window: its restart offer, its cover and its icon font.
    property var shell: null
    readonly property alias dialogNetworkConfirmation: dialogNetworkConfirmation
    // Rebuilt, with every card, when the language changes.
    property var cardsModel: buildCards(AppController.applicationLanguage)

    implicitHeight: gridLayout.implicitHeight

    // Names are looked up by key: the cards and profiles go through the controller's tweaks.
    function value(key) { return FpsBoostController[key] === true }
    function invoke(name) {
        const f = FpsBoostController[name]
        return typeof f === "function" ? f.call(FpsBoostController) : false
    }
    function card(icon, mainText, auxText, notRecommendedText, mixpanelEvent, key, restartComputer,
                  checkPermission, visible, isNewFeature) {
        return { icon: icon, mainText: mainText, auxText: auxText, notRecommendedText: notRecommendedText,
                 mixpanelEvent: mixpanelEvent, key: key, restartComputer: restartComputer,
                 checkPermission: checkPermission, visible: visible, isNewFeature: isNewFeature }
    }
    function buildCards(language) {
        // Where the controller cannot tell whether the adapters support it, the card stays unavailable.
        const eee = value("energyEffEthernetSupported")
        return [
            card("\uf05b", qsTr("Reduce input lag"), qsTr("Reduces the steps that delay the image from appearing on screen, improving the overall sense of smoothness and control."), qsTr("If you notice any negative impact, we recommend turning it off. This feature is in Beta and may behave differently depending on your setup."), "tweaks_input_lag_toggle", "enableInputLagReducer", false, true, FpsBoostController.isInputLagReducerAvailable(), true),
            card("\uf11c", qsTr("Reduce keyboard input time"), qsTr("Decreases the key repeat interval through operating system settings."), qsTr("If you notice any negative impact, like the game acting as if you were pressing the same key twice, we recommend turning it off."), "tweaks_keyboard_response", "quickKeys", false, true, true, false),
            card("\uf2a8", qsTr("Turn off Windows performance counters"), qsTr("Disable Windows monitoring to free up CPU resources and improve game performance."), qsTr("If you like seeing detailed system performance statistics while gaming or frequently adjusting your PC's performance, you might prefer to keep monitoring enabled."), "tweaks_win_perf_counter", "disableWinPerfCounters", true, true, true, false),
            card("\ue5b9", qsTr("Maximum performance for games"), qsTr("Prioritizes processing for the game, minimizing the impact of other programs."), qsTr("If you already have a beast of a machine that runs everything on ultra, you might not even notice a difference. But who said you want to save energy, right?"), "tweaks_max_game_priority", "maxGamesPriority", false, true, true, false),
            card("\ue479", qsTr("Minimum priority for background processes"), qsTr("Lowers the priority of background services and frees up more resources for the game."), qsTr("If you often use heavy programs alongside the game (such as recording or streaming), enabling minimum priority may impact the performance of those other tasks."), "tweaks_gameprioritization_toggle", "minSystemPriority", false, true, true, false),
            card("\uf690", qsTr("Turn off Network power-saving"), qsTr("Disables Network power-saving features to improve connection stability."), qsTr("If you're just browsing the web or watching streams, saving a bit of energy might be a good idea. But if your mission is to win, energy-saving mode could get in the way."), "tweaks_energyefficientethernet_toggle", "disableEnergyEffEthernet", false, eee, true, false),
            card("\uf28d", qsTr("Turn off Game Bar background recordings"), qsTr("Disables automatic recordings and captures to free up resources and improve FPS."), qsTr("If you enjoy automatically capturing your best plays and don't want to miss any epic clips, you might prefer to keep this feature enabled."), "tweaks_gamebar_toggle", "disableGameBar", false, FpsBoostController.canDisableGameBar(), true, false),
            card("\uf2db", qsTr("Keep all cores active"), qsTr("Keeps all CPU cores active to ensure maximum performance."), qsTr("If your goal is to save energy and you're playing something less demanding, you might not need all cores active all the time."), "tweaks_coreparking_toggle", "disableCoreParking", true, true, true, false),
            card("\ue1e9", qsTr("Turn off NTFS Last Access Time stamp"), qsTr("Disables recent files logging to improve disk performance."), qsTr("If you use your PC for work with many files and need the access history for organization or backup, it's better to keep this enabled."), "tweaks_ntfslastaccess_toggle", "disableNtfsLastAccess", true, true, true, false),
            card("\uf538", qsTr("Turn off SuperFetch"), qsTr("Disable SuperFetch to free up more RAM for the game."), qsTr("If you frequently switch quickly between multiple programs and games, disabling this feature may cause them to load more slowly when not in use."), "tweaks_superfetch_toggle", "disableSuperFetch", false, FpsBoostController.canDisableSuperFetch(), true, false),
            card("\ue18b", qsTr("Turn off Windows file indexing"), qsTr("Disable Windows file indexing, freeing up the disk for other activities."), qsTr("If you frequently use quick search to find files on your PC and rely on it for work or productivity, you might prefer to keep indexing enabled."), "tweaks_windowssearch_toggle", "disableWindowsSearch", false, true, true, false),
            card("\uf376", qsTr("Ultimate performance mode"), qsTr("Enable Ultimate performance power plan."), qsTr("If you're using a laptop unplugged or need to reduce energy consumption, this feature may significantly increase power usage, affecting battery life."), "tweaks_ultimatepowerplan_toggle", "enableUltimatePerfPlan", false, FpsBoostController.isPowerConfigAvailable(), true, false)
        ]
    }
    // The cards the profiles and the derived selection look at.
    function consideredCards() {
        return cardsModel.filter(function (c) { return c.checkPermission && c.key !== "quickKeys" })
    }
    function select(profile) {
        isDefaultButtonSelected = profile === "default"
        isCustomButtonSelected = profile === "custom"
        isHighPerformanceButtonSelected = profile === "high"
    }
    function askRestart(restart) {
        if (!shell)
            return
        shell.needsRestartToast = restart
        shell.recomputeRestartToast()
    }
    function updateSettingsStatus() {
        invoke("checkEnergyEfficientEthernet")
        const values = consideredCards().map(function (c) { return value(c.key) })
        if (values.every(function (v) { return !v }))
            select("default")
        else if (values.every(function (v) { return v }))
            select("high")
        else
            select("custom")
    }
    function showNetworkDialog(type) {
        actionType = type
        const eeeOff = value("disableEnergyEffEthernet")
        if (type !== "high")
            execActionBasedOnType(actionType)
        else if (isHighPerformanceButtonSelected)
            return
        else if (!eeeOff)
            dialogNetworkConfirmation.open()
        else
            execActionBasedOnType(actionType)
    }
    function execActionBasedOnType(type) {
        if (type === "default")
            switchDefaultPerformance()
        else if (type === "high")
            switchHighPerformance()
    }
    function switchHighPerformance() {
        let restart = false
        for (const c of consideredCards()) {
            if (!value(c.key)) {
                restart = restart || c.restartComputer
                FpsBoostController[c.key] = true
            }
        }
        select("high")
        askRestart(restart)
    }
    // Every considered tweak is reset, also one the controller still shows off: its read may not
    // have come back yet, and the reset itself asks the system whether the tweak is applied.
    function switchDefaultPerformance() {
        let restart = false
        for (const c of consideredCards()) {
            restart = restart || (c.restartComputer && value(c.key))
            FpsBoostController[c.key] = undefined
        }
        select("default")
        askRestart(restart)
    }
    function getConfirmationUI(key, toggleChecked) {
        if (key === "disableEnergyEffEthernet")
            return { headerMessage: toggleChecked ? qsTr("Disable \"Turn off Network power-saving\"?")
                                                  : qsTr("Enable \"Turn off Network power-saving\"?"),
                     rightMessage: toggleChecked ? qsTr("Yes, disable") : qsTr("Yes, enable"),
                     bodyMessage: qsTr("Changing this setting will restart all network connections."),
                     subMessage: qsTr("This may cause instability or even disconnect you from active matches. Do you want to continue?") }
        if (key === "disableWinPerfCounters" && AppController.overlayEnabled && !toggleChecked)
            return { headerMessage: qsTr("Overlay conflict"), rightMessage: qsTr("Continue anyway"),
                     bodyMessage: qsTr("The \"in-game overlay\" is currently active. Enabling this feature will turn it off."),
                     subMessage: qsTr("Do you want to continue?") }
        return { headerMessage: "", rightMessage: "", bodyMessage: "", subMessage: "" }
    }
    // A switch began writing the opposite of isChecked, its state before the change.
    function switchChanged(record, isChecked) {
        if (record.mixpanelEvent !== "") {
            let properties
            if (record.mixpanelEvent === "tweaks_input_lag_toggle") {
                properties = { status: isChecked ? "off" : "on",
                               previous_status: newFeatureAvailable && inputLagCheckCount === 0 ? null
                                              : isChecked ? "on" : "off",
                               user_id: ProfileController.userId }
                inputLagCheckCount += 1
            } else {
                properties = { enabled: !isChecked }
            }
            AppController.track(record.mixpanelEvent, properties)
        }
        isDefaultButtonSelected = false
        isHighPerformanceButtonSelected = false
        isCustomButtonSelected = true
        if (record.restartComputer)
            askRestart(true)
    }

    Component.onCompleted: updateSettingsStatus()

    ModalComponent {
        id: dialogNetworkConfirmation
        objectName: "dialogNetworkConfirmation"
        width: 500
        headerText: qsTr("Attention \u2014 Before you enable High Performance")
        bodyText: qsTr("This mode applies multiple system tweaks. It will restart your network, disable the in-game overlay, and require a PC restart to finish applying all changes.")
        subBodyText: qsTr("Do you want to continue?")
        buttonLeftText: qsTr("Cancel")
        buttonRightText: qsTr("Yes, enable High Performance")
        isLeftButtonFocused: false
        focus: true
        closePolicy: Popup.NoAutoClose
        onLeftButtonClicked: close()
        onRightButtonClicked: {
            systemTweaksTab.execActionBasedOnType(systemTweaksTab.actionType)
            close()
        }
        onOpenedChanged: if (systemTweaksTab.shell) systemTweaksTab.shell.overlay = opened
    }

    ColumnLayout {
        id: mainColumn
        anchors.fill: parent
        GridLayout {
            id: gridLayout
            Layout.preferredWidth: mainColumn.width
            columnSpacing: 24
            rowSpacing: 24
            columns: Theme.scale < 1 ? 2 : 3
            Rectangle {
                id: boostButtonsRect
                Layout.columnSpan: gridLayout.columns
                Layout.fillWidth: true
                Layout.preferredHeight: 92
                color: Theme.surface
                radius: Theme.radiusLarge
                PerformanceBoostButtonsRow {
                    id: buttonsRow
                    objectName: "buttonsRow"
                    host: systemTweaksTab
                    isDefaultButtonSelected: systemTweaksTab.isDefaultButtonSelected
                    isHighPerformanceButtonSelected: systemTweaksTab.isHighPerformanceButtonSelected
                    isCustomButtonSelected: systemTweaksTab.isCustomButtonSelected
                    settingsItens: systemTweaksTab.cardsModel
                }
            }
            Repeater {
                id: gridView
                model: systemTweaksTab.cardsModel
                SystemTweakCard {
                    tab: systemTweaksTab
                    columnWidth: mainColumn.width
                }
            }
        }
    }
}
