import QtQuick
import QtTest
import morvane

// The window with a fresh PC boost page per case: the controllers' fakes reset, whatever the
// case prepares set, then the page loaded.
TestMain {
    id: main

    readonly property string pageUrl: "qrc:/qt/qml/morvane/content/views/PerformanceBoost/PerformanceBoost.qml"

    function resetFakes() {
        FpsBoostController.resetAll()
        FpsBoostController.newFeatureAvailable = false
        FpsBoostController.inputLagReducerAvailable = true
        FpsBoostController.gameBarSwitchable = true
        FpsBoostController.superFetchSwitchable = true
        FpsBoostController.powerConfigAvailable = true
        FpsBoostController.energyEffEthernetSupported = false
        AppController.clear()
        AppController.applicationLanguage = "en_US"
        ProfileController.userId = "user-7"
        main.overlay = false
        main.needsRestartToast = false
        main.restartToastRecomputes = 0
    }
    function openPage(prepare) {
        main.unload()
        resetFakes()
        if (prepare)
            prepare()
        FpsBoostController.clear()
        return main.load(pageUrl)
    }
    function writes() {
        return FpsBoostController.calls.filter(function (c) { return c[0] === "write" || c[0] === "reset" })
    }
    function tracked(event) {
        return AppController.callsTo("track").filter(function (c) { return c[1] === event })
    }
}
