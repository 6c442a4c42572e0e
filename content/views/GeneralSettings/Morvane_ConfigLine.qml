import QtQuick
import QtQuick.Layouts
import morvane

// One on/off setting of GeneralSettingsController, named by `key`: its switch, title and
// explanation with optional marks. A click writes the opposite on a worker thread; every change
// after the line has settled is recorded (for the keys of `events`) and reported.
RowLayout {
    id: configLine

    // The setting's name.
    property string title: ""
    // Its explanation, the info icon's tooltip.
    property string auxText: ""
    // Whether the switch shows.
    property bool isToggle: false
    // The controller property the switch reads and writes; the analytics key.
    property string key: ""
    // Without permission the switch is disabled and shows off.
    property bool checkPermission: false
    // Kept for the page, which sets them; they change nothing here.
    property bool restartComputer: false
    property string actionType: "switch"
    property bool isLastItem: false
    // The marks after the title.
    property bool betaFeature: false
    property bool recommended: false
    // The window, whose profile properties a change of the start with Windows sends again.
    property var shell: null

    readonly property var events: ({
        startAutomatically: "settings_auto_startup",
        minimizeMorvane: "settings_minimize_to_tray",
        displayNotification: "settings_alert_connection_start",
        serverUnavailableAlerts: "settings_alert_server_unavailable",
        realTimeOptimization: "settings_realtime_optimization",
        smartOptimization: "settings_smart_optimization",
        allowDualRoutes: "settings_dual_routes",
        hotkeyToStop: "settings_shortcut_restart_connections"
    })

    // The switch moved after the line settled: the key and the setting's new value.
    signal settingChanged(string key, bool value)

    spacing: 0

    ToggleSwitch {
        id: toggleSwitch
        objectName: "configSwitch_" + configLine.key
        // The values the bindings deliver while the page is built are no changes of the user's.
        property bool __initialized: false

        controller: GeneralSettingsController
        propertyAsyncHandler: configLine.key
        isChecked: configLine.checkPermission ? GeneralSettingsController[configLine.key] : false
        enabled: configLine.checkPermission
        visible: configLine.isToggle
        Layout.minimumWidth: implicitWidth
        Layout.alignment: Qt.AlignVCenter

        Component.onCompleted: settleTimer.start()
        onCheckedChanged: {
            if (!__initialized)
                return
            var event = configLine.events[configLine.key]
            if (event) {
                AppController.track(event, { status: isChecked ? "on" : "off" })
                if (configLine.key === "startAutomatically" && configLine.shell)
                    configLine.shell.sendMixpanelProfileProperties()
            }
            configLine.settingChanged(configLine.key, isChecked)
        }
        // The first pass of the event loop after the line is complete.
        Timer {
            id: settleTimer
            interval: 0
            onTriggered: toggleSwitch.__initialized = true
        }
    }
    MorvaneText {
        id: titleText
        objectName: "configTitle"
        // As wide as its natural width where the line has room, narrower (wrapping at word
        // boundaries) where it has not. The room is what the line leaves beside the switch, the
        // info mark and a fixed reservation for each mark (76 for "Beta", 136 for "Recommended",
        // whatever their translations measure), so that the title never shares the line's spare
        // room with the filler and wraps with room to spare. The layout itself shrinks the title
        // to that room: the filler holds the reservations as its minimum, and every other item
        // keeps its own width. A width bound to the line's own width would be set while the line
        // lays itself out, which the layout does not take up again, so that a title could stay as
        // narrow as a first pass left it. The natural width comes from an unwrapped copy, since a
        // wrapped text's own implicit width follows the width it was given.
        readonly property real naturalWidth: Math.ceil(titleMeasure.implicitWidth) + 1
        Layout.fillWidth: true
        Layout.minimumWidth: 0
        Layout.preferredWidth: naturalWidth
        Layout.maximumWidth: naturalWidth
        Layout.fillHeight: true
        Layout.alignment: Qt.AlignVCenter
        verticalAlignment: Text.AlignVCenter
        // Every line on the edge beside the switch, where an unwrapped title starts too: a
        // right-to-left title would otherwise put its lines against its box's far side, so that a
        // wrapped one leaves the column its neighbours start in.
        horizontalAlignment: Text.AlignLeft
        text: configLine.title
        textStyle: Theme.textBodyBold
        color: Theme.textPrimary
        wrapMode: Text.WordWrap
        // The same text unwrapped, shaped as drawn (Arabic takes its glyphs from a fallback face,
        // which font metrics of the interface's face under-measure).
        Text {
            id: titleMeasure
            visible: false
            text: titleText.text
            font: titleText.font
            wrapMode: Text.NoWrap
        }
    }
    InfoIcon {
        id: infoAuxTextItem
        objectName: "configInfo"
        tip: configLine.auxText
        Layout.minimumWidth: implicitWidth
        Layout.leftMargin: 8
        Layout.alignment: Qt.AlignVCenter
    }
    Loader {
        id: betaMark
        active: configLine.betaFeature
        visible: active
        Layout.minimumWidth: implicitWidth
        Layout.leftMargin: 16
        Layout.alignment: Qt.AlignVCenter
        sourceComponent: Rectangle {
            color: Qt.rgba(34 / 255, 108 / 255, 235 / 255, 0.1)
            radius: Theme.radiusSmall
            implicitHeight: 22
            implicitWidth: betaLabel.width + 16
            MorvaneText {
                id: betaLabel
                anchors.centerIn: parent
                text: qsTr("Beta")
                color: Theme.blue
                textStyle: Theme.textCaptionStrong
                font.weight: Font.Bold
            }
        }
    }
    Loader {
        id: recommendedMark
        active: configLine.recommended
        visible: active
        Layout.minimumWidth: implicitWidth
        Layout.leftMargin: 16
        Layout.alignment: Qt.AlignVCenter
        sourceComponent: Rectangle {
            color: Theme.surfaceRaised
            radius: Theme.radiusSmall
            implicitHeight: 22
            implicitWidth: recommendedLabel.width + 16
            MorvaneText {
                id: recommendedLabel
                anchors.centerIn: parent
                text: qsTr("Recommended")
                color: Theme.textPrimary
                textStyle: Theme.textCaptionStrong
                font.weight: Font.Bold
            }
        }
    }
    // The rest of the line, never less than the 32 kept free at its end and what the marks leave
    // of their reservations: a mark's margin and width count against its reservation.
    Item {
        readonly property real reserved: 32
                                         + (betaMark.active ? Math.max(0, 76 - 16 - betaMark.implicitWidth) : 0)
                                         + (recommendedMark.active
                                            ? Math.max(0, 136 - 16 - recommendedMark.implicitWidth) : 0)
        Layout.fillWidth: true
        Layout.minimumWidth: reserved
        Layout.preferredWidth: reserved
    }
}
