import QtQuick
import morvane

// Window-wide keys, only with the program's "enable-shortcuts" option.
Item {
    id: shortcuts
    // The window, as the shell gives every part of it: the only read of the document that loads
    // it, which the linter cannot see from here.
    readonly property var shell: main // qmllint disable unqualified
    readonly property bool enabledByOption: AppController.isShortcutsEnabled()
    readonly property var languages: ["en_US", "pt_BR", "es_ES", "ru_RU", "zh_CN", "zh_TW", "vi_VN"]

    function toggleSize() {
        if (Theme.scale === 1) {
            shortcuts.shell.resizeAspectRatio = 0.75
            AppController.applicationWindowSize = 1
        } else {
            shortcuts.shell.resizeAspectRatio = 1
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
        shortcuts.shell.showToast(qsTr("Language changed to ") + next, "success", 4)
    }

    Shortcut { objectName: "shortcutSize"; sequence: "Ctrl+R"; enabled: shortcuts.enabledByOption; onActivated: shortcuts.toggleSize() }
    Shortcut { objectName: "shortcutHud"; sequence: "Ctrl+O"; enabled: shortcuts.enabledByOption; onActivated: shortcuts.toggleHud() }
    Shortcut { objectName: "shortcutLanguage"; sequence: "Ctrl+L"; enabled: shortcuts.enabledByOption; onActivated: shortcuts.switchLanguage() }
}
