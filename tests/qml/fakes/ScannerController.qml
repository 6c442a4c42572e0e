pragma Singleton
import QtQuick

// Stands in for the native ScannerController in QML tests: start() takes the next script of
// events, recorded from the real scanner, and replays it in its order (all at once, or one event
// per emitNext()); the history is a list the test sets, to which each replayed report is added.
FakeRecorder {
    id: fake

    enum Test { NoTest = 0, Dns = 1, Ping = 2, Speedtest = 3, Mtr = 4 }

    property int currentTest: 0
    property int speedtestState: 0
    // The stored reports, oldest first (the native one's `history`), which a test may set.
    property var history: []
    // Tests only: the scripts the next scans replay; whether start() replays its script at once;
    // the events of the running scan not yet emitted.
    property var scripts: []
    property bool playAtOnce: true
    property var pending: []

    signal testDone(int test, var result)
    signal errorOccurred(int test, string error)
    signal finished(var report)

    // As the native one's, getHistory() has no change signal: a binding that calls it is not
    // evaluated again when the history changes (the copy's field is no property).
    readonly property var stored: ({ list: [] })
    onHistoryChanged: stored.list = history.slice()
    function getHistory() { return stored.list.slice() }
    function start(dns, ping, speedtest, mtr) {
        record("start", arguments)
        if (currentTest !== 0 || scripts.length === 0)
            return false
        pending = scripts.shift().slice()
        if (playAtOnce)
            emitNext(pending.length)
        return true
    }
    function stop() {
        record("stop", arguments)
        if (currentTest === 0)
            return
        pending = []
        const report = { timestamp: Math.floor(Date.now() / 1000), isp: "Test ISP", tests: [], error: "" }
        currentTest = 0
        history = history.concat([report])
        finished(report)
    }
    // Emits the next count events of the running scan, as the real scanner did.
    function emitNext(count) {
        for (let i = 0; i < count && pending.length > 0; ++i) {
            const event = pending.shift()
            switch (event[0]) {
            case "testDone": testDone(event[1], event[2]); break
            case "currentTestChanged": currentTest = event[1]; break
            case "speedtestStateChanged": speedtestState = event[1]; break
            case "finished": currentTest = 0; history = history.concat([event[1]]); finished(event[1]); break
            case "errorOccurred": errorOccurred(event[1], event[2]); break
            }
        }
    }
}
