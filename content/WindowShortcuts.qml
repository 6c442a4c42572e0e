import QtQuick
import morvane

// Window-wide keys, only with the program's "enable-shortcuts" option.
Item {
    id: shortcuts
    readonly property bool enabledByOption: AppController.isShortcutsEnabled()
    readonly property var languages: ["en_US", "pt_BR", "es_ES", "ru_RU", "zh_CN", "zh_TW", "vi_VN"]

    function toggleSize() {
        if (Theme.scale === 1) {
            main.resizeAspectRatio = 0.75
            AppController.applicationWindowSize = 1
        } else {
            main.resizeAspectRatio = 1
            AppController.applicationWindowSize = 0
        }
    }

    function toggleHud() {
        if (hud.visible)
            hud.hide()
        else
            hud.show()
    }

    function nextLanguage(current) {
        var index = languages.indexOf(current)
        return index < 0 ? languages[0] : languages[(index + 1) % languages.length]
    }

    function switchLanguage() {
        var next = nextLanguage(AppController.applicationLanguage)
        if (next === AppController.applicationLanguage)
            return
        AppController.applicationLanguage = next
        main.showToast(qsTr("Language changed to ") + next, "success", 4)
    }

    Shortcut { objectName: "shortcutSize"; sequence: "Ctrl+R"; enabled: shortcuts.enabledByOption; onActivated: shortcuts.toggleSize() }
    Shortcut { objectName: "shortcutHud"; sequence: "Ctrl+O"; enabled: shortcuts.enabledByOption; onActivated: shortcuts.toggleHud() }
    Shortcut { objectName: "shortcutLanguage"; sequence: "Ctrl+L"; enabled: shortcuts.enabledByOption; onActivated: shortcuts.switchLanguage() }
}
