import QtQuick
import QtTest
import morvane

// The window's stand-in with the fake shaper set up as a signed-in user sees it: turned on,
// limits set, a few applications of each policy and two exceptions.
TestMain {
    id: harness

    readonly property var rows: [
        { name: "Browser", processName: "browser.exe", showProcessName: true, policy: 0, optimized: false },
        { name: "Game", processName: "game.exe", showProcessName: false, policy: 1, optimized: true },
        { name: "Updater", processName: "updater.exe", showProcessName: true, policy: 3, optimized: false },
        { name: "Cloud sync", processName: "sync.exe", showProcessName: true, policy: 2, optimized: false }
    ]

    // Resets the fakes; `enabled` and `limitsSet` say whether the shaper is on and was measured.
    function setUpShaper(enabled, limitsSet) {
        TrafficShaperController.clear()
        AppController.clear()
        AppController.divertDriver = ""
        TrafficShaperController.enabled = enabled
        TrafficShaperController.limitsSetTimestamp = limitsSet ? 1766000000 : 0
        TrafficShaperController.hasDrWebConflict = false
        TrafficShaperController.hasPingSpikes = false
        TrafficShaperController.downloadLimit = 85000
        TrafficShaperController.uploadLimit = 17000
        TrafficShaperController.downloadBandwidth = 100000
        TrafficShaperController.uploadBandwidth = 20000
        TrafficShaperController.limitsFromSpeedtest = true
        TrafficShaperController.ruleAccepted = true
        TrafficShaperController.limitsAccepted = true
        TrafficShaperController.exceptions = [
            { name: "backup.exe", type: "Application", path: "C:\\Tools\\backup.exe", dummy: false },
            { name: "stream.exe", type: "Application", path: "/opt/stream/stream.exe", dummy: false }
        ]
        var m = TrafficShaperController.model
        m.clear()
        for (var i = 0; i < rows.length; ++i)
            m.append(Object.assign({ id: rows[i].processName, numProcesses: 1, decoration: "", downloadSpeed: 1200 * (i + 1), uploadSpeed: 300 * (i + 1),
                                     downloadLimit: rows[i].policy === 2 ? 7000 : 0,
                                     uploadLimit: rows[i].policy === 2 ? 1000 : 0 }, rows[i]))
        m.numBlockedRules = 1
        m.numOptimized = 1
        m.customRulesEnabled = true
        m.totDownloadSpeed = 42400
        m.totUploadSpeed = 25500
        harness.hasInternet = true
        harness.overlay = false
    }
    function shaperPage() {
        return harness.load("qrc:/qt/qml/morvane/content/views/TrafficShaper/TrafficShaper.qml")
    }
}
