import QtQuick
import QtTest
import morvane

// The window with a fresh diagnostics page per case: the controllers' fakes reset, their
// servers fed to the chart, the tab chosen and the page loaded.
TestMain {
    id: main

    readonly property string pageUrl: "qrc:/qt/qml/morvane/content/views/ConnectionDiagnostics/Diagnostics.qml"

    function resetFakes() {
        DiagnosticsController.clear()
        DiagnosticsController.enabled = false
        DiagnosticsController.awsEndpoint = ""
        DiagnosticsController.log = []
        DiagnosticsController.servers = []
        DiagnosticsController.restoredHosts = []
        DiagnosticsController.serverFactory = function (host, method) { return DiagnosticsFeed.server(host, method) }
        AppController.clear()
        AppController.applicationLanguage = "en_US"
        OnBoardingController.skipShowOnboardingCarousel = true
        OnBoardingController.diagnosticsOnboardingShown = false
        OnBoardingController.firstOnboardingCarouselUsage = false
        main.overlay = false
    }
    // The page on the tab index, after the fakes are reset and whatever prepare() sets.
    function openPage(tab, prepare) {
        resetFakes()
        if (prepare)
            prepare()
        main.currentTabIndexDiagnosticsPage = tab
        return main.load(pageUrl)
    }
    function tracked(event) {
        return AppController.callsTo("track").filter(function (c) { return c[1] === event })
    }
}
