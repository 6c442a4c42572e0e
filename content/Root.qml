import QtQuick
import morvane

// Creates the program's top-level windows. The native start-up finds "main" and "hud"
// by these object names.
Item {
    Main {
        id: main
        objectName: "main"
    }

    OverlayHud {
        id: hud
        objectName: "hud"
    }

    Loader {
        active: AppController.debugBanners()
        visible: active
        sourceComponent: Component {
            ConsoleLog {}
        }
    }

    Component.onCompleted: {
        // A build without the native sign-in controller still shows its window.
        if (typeof LoginController === "undefined" || !LoginController.shouldStartMinimized())
            main.show()
    }
}
