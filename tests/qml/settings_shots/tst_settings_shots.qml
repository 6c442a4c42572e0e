import QtQuick
import QtTest
import morvane

// Draws the General Settings page (top and bottom, a tooltip, the restore-defaults, NDIS and
// network-reset modals, the shortcut's question) at both scales into artefacts/settings-*.png
// for a person to look at.
TestMain {
    id: main

    TestCase {
        name: "SettingsShots"
        when: windowShown

        function test_shots_data() {
            var states = [
                { tag: "top" }, { tag: "bottom", scroll: true }, { tag: "restore-modal", loader: "modalRestoreDefaultSettings" },
                { tag: "ndis-modal", loader: "modalNdisInstall", scroll: true },
                { tag: "reset-modal", loader: "modalResetNetworkSettings", scroll: true },
                { tag: "hotkey-question", hotkey: true, scroll: true }, { tag: "accuracy-list", list: "accuracyComboBox" }
            ]
            var rows = []
            for (var scale of [1, 0.75])
                for (var s of states)
                    rows.push(Object.assign({}, s, { tag: s.tag + "-" + (scale === 1 ? "full" : "compact"), scale: scale }))
            return rows
        }
        function test_shots(data) {
            main.resizeAspectRatio = data.scale
            main.width = data.scale === 1 ? 1440 : 1080
            main.height = data.scale === 1 ? 900 : 700
            GeneralSettingsController.hotkeyToStop = false
            var page = main.load("qrc:/qt/qml/morvane/content/views/GeneralSettings/GeneralSettings.qml")
            waitForRendering(page)
            wait(200)
            if (data.scroll)
                page.flickable.contentY = page.flickable.contentHeight - page.flickable.height
            if (data.loader)
                findChild(page, data.loader).active = true
            if (data.hotkey) {
                var toggle = findChild(page, "hotkeyToggleSwitch")
                mouseClick(toggle, toggle.width / 2, toggle.height / 2)
            }
            if (data.list)
                findChild(page, data.list).popup.open()
            wait(400)
            grabImage(main).save("artefacts/settings-" + data.tag + ".png")
            main.unload()
            main.overlay = false
        }
    }
}
