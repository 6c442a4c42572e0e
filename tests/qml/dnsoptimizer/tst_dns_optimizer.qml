import QtQuick
import QtTest
import morvane

// The DNS optimiser tab over the fake optimiser: its states, the test tied to its visibility,
// the grades and value texts of a row, the timestamp in each language and the snack bars.
TestMain {
    id: main

    Component {
        id: serverComponent
        QtObject {
            property string name: ""
            property string primaryIp: ""
            property string secondaryIp: ""
            property int index: -1
            property int responseTimeMs: 201
            property bool isFastest: false
            // As the native record grades a time.
            readonly property int status: responseTimeMs === -1 ? DnsOptimizer.Status.NotMeasured
                                        : responseTimeMs <= 50 ? DnsOptimizer.Status.Good
                                        : responseTimeMs <= 100 ? DnsOptimizer.Status.Fair
                                        : responseTimeMs <= 200 ? DnsOptimizer.Status.Poor
                                        : DnsOptimizer.Status.Unresponsive
        }
    }

    TestCase {
        name: "DnsOptimizerTab"
        when: windowShown

        function server(props) { return serverComponent.createObject(main, props) }
        function setUpOptimizer() {
            DnsOptimizer.clear()
            DnsOptimizer.available = true
            DnsOptimizer.testRunning = false
            DnsOptimizer.testTimestamp = 0
            DnsOptimizer.optimizedServerInUse = false
            DnsOptimizer.setServerResult = true
            DnsOptimizer.resetResult = true
            DnsOptimizer.currentServer = server({ name: "Windows", primaryIp: "10.1.1.1", index: 2,
                                                  responseTimeMs: -1 })
            DnsOptimizer.servers = [server({ name: "Cloudflare", primaryIp: "1.1.1.1", secondaryIp: "1.0.0.1",
                                             index: 1, responseTimeMs: 12, isFastest: true }),
                                    server({ name: "Quad9", primaryIp: "9.9.9.9", secondaryIp: "149.112.112.112",
                                             index: 3, responseTimeMs: 201 })]
        }
        function loadTab() {
            var host = main.load(Qt.resolvedUrl("DnsTabHost.qml"))
            tryVerify(function () { return host.tab !== null && host.tab.isReady })
            return host
        }
        function finishTest(tab) {
            DnsOptimizer.completeTest()
            tryVerify(function () { return !tab.isTestingDns })
        }
        function visibleBlocks(tab) {
            return ["offlineLoader", "dnsHeader", "initialStateLoader", "emptyState", "ipv6OnlyEmptyState",
                    "listContainer"].filter(function (id) { return findChild(tab, id).visible })
        }
        function init() { setUpOptimizer() }
        function cleanup() {
            main.unload()
            main.hasInternet = true
            main.resizeAspectRatio = 1
            AppController.applicationLanguage = "en_US"
        }

        function test_shown_tab_tests_then_lists() {
            var host = loadTab()
            var tab = host.tab
            tryVerify(function () { return tab.isTestingDns })
            compare(DnsOptimizer.callsTo("recheckAvailability").length, 1)
            compare(DnsOptimizer.callsTo("startTest").length, 1)
            compare(visibleBlocks(tab), ["dnsHeader", "initialStateLoader"])
            compare(tab.implicitHeight, 430 + 92)
            finishTest(tab)
            compare(visibleBlocks(tab), ["dnsHeader", "listContainer"])
            compare(tab.dnsAvailable, true)
            compare(main.toasts.length, 0)
        }

        function test_states_data() {
            return [
                { tag: "offline", internet: false, available: true, finish: true, blocks: ["offlineLoader"] },
                { tag: "not supported", internet: true, available: false, finish: false,
                  blocks: ["ipv6OnlyEmptyState"] },
                { tag: "failed", internet: true, available: true, finish: false, fail: true,
                  blocks: ["dnsHeader", "emptyState"] },
            ]
        }
        function test_states(data) {
            DnsOptimizer.available = data.available
            main.hasInternet = data.internet
            var tab = loadTab().tab
            if (data.available)
                tryVerify(function () { return tab.isTestingDns })
            else
                tryVerify(function () { return !tab.dnsAvailable })
            if (data.finish)
                finishTest(tab)
            if (data.fail) {
                DnsOptimizer.testRunning = false
                DnsOptimizer.testFinished(false)
                compare(main.toasts.length, 1)
                compare(main.toasts[0].contentString, "Something went wrong!")
            }
            compare(visibleBlocks(tab), data.blocks)
            if (!data.available)
                compare(DnsOptimizer.callsTo("startTest").length, 0)
        }

        function test_hide_during_test_stops_it_once() {
            var host = loadTab()
            var tab = host.tab
            tryVerify(function () { return tab.isTestingDns })
            wait(1000)
            // Set before the call, cleared by the testFinished(false) it causes.
            var cancelled = []
            tab.wasCancelledChanged.connect(function () { cancelled.push(tab.wasCancelled) })
            host.shown = false
            compare(DnsOptimizer.callsTo("stopTest").length, 1)
            compare(cancelled, [true, false])
            compare(tab.wasCancelled, false)
            compare(tab.isTestingDns, false)
            compare(tab.dnsAvailable, true)
            compare(main.toasts.length, 0)
            // Shown again: a new test, wasCancelled cleared first.
            host.shown = true
            compare(DnsOptimizer.callsTo("startTest").length, 2)
            verify(tab.isTestingDns)
        }

        function test_hide_after_the_test_stops_nothing() {
            var host = loadTab()
            tryVerify(function () { return host.tab.isTestingDns })
            finishTest(host.tab)
            host.shown = false
            compare(DnsOptimizer.callsTo("stopTest").length, 0)
            verify(host.tab.dnsAvailable)
        }

        function test_status_to_string() {
            var tab = loadTab().tab
            compare(DnsOptimizer.Status.Good, 3)
            compare(tab.statusToString(DnsOptimizer.Status.Good), "good")
            compare(tab.statusToString(DnsOptimizer.Status.Fair), "fair")
            compare(tab.statusToString(DnsOptimizer.Status.Poor), "poor")
            compare(tab.statusToString(DnsOptimizer.Status.Unresponsive), "unresponsive")
            compare(tab.statusToString(DnsOptimizer.Status.NotMeasured), "notMeasured")
            compare(tab.statusToString(undefined), "unresponsive")
            compare(tab.statusMap[tab.statusToString(undefined)].color, Theme.gradeUnresponsive)
            verify(tab.isNotMeasured(DnsOptimizer.Status.NotMeasured))
            verify(!tab.isNotMeasured(undefined))
        }

        function test_timestamp_data() {
            return ["en_US", "pt_BR", "es_ES", "vi_VN", "ru_RU", "zh_CN", "zh_TW", "ar_SA"].map(function (language) {
                return { tag: language, language: language }
            })
        }
        function test_timestamp(data) {
            AppController.applicationLanguage = data.language
            var tab = loadTab().tab
            var stamp = findChild(tab, "dnsTimestamp")
            compare(stamp.text, "-")
            DnsOptimizer.testTimestamp = 1766140800
            // The date keeps its own order also in a right-to-left sentence.
            compare(stamp.text, "Updated at \u2066" + Scripts.formatTimestampWithLocale(1766140800, data.language) + "\u2069")
        }

        function test_row_rules_data() {
            return [
                { tag: "0", ms: 0, text: "0 ms", color: Theme.green, enabled: true },
                { tag: "50", ms: 50, text: "50 ms", color: Theme.green, enabled: true },
                { tag: "51", ms: 51, text: "51 ms", color: Theme.gradeFair, enabled: true },
                { tag: "100", ms: 100, text: "100 ms", color: Theme.gradeFair, enabled: true },
                { tag: "101", ms: 101, text: "101 ms", color: Theme.gradePoor, enabled: true },
                { tag: "200", ms: 200, text: "200 ms", color: Theme.gradePoor, enabled: true },
                { tag: "201", ms: 201, text: "Unresponsive", color: Theme.gradeUnresponsive, enabled: false },
                { tag: "-1", ms: -1, text: "Not measured", color: Theme.textDim, enabled: false },
            ]
        }
        function test_row_rules(data) {
            DnsOptimizer.servers = [server({ name: data.ms === -1 ? "Windows" : "Google", primaryIp: "8.8.8.8",
                                             index: 4, responseTimeMs: data.ms })]
            var tab = loadTab().tab
            tryVerify(function () { return tab.isTestingDns })
            finishTest(tab)
            var row = findChild(tab, "dnsRowResponse")
            compare(findChild(row, "dnsResponseValue").text, data.text)
            compare(findChild(row, "dnsStatusDot").color, data.color)
            compare(findChild(tab, "dnsChooseButton").enabled, data.enabled)
            compare(findChild(tab, "dnsRowRank").text, data.ms === -1 ? "-" : "4")
            compare(findChild(tab, "dnsRowAddresses").text, "8.8.8.8")
        }

        function test_choosing_and_its_toasts_data() {
            return [
                { tag: "fastest applied", inUse: true, fastest: true, title: "Fastest DNS applied!" },
                { tag: "applied", inUse: true, fastest: false, title: "DNS applied!" },
                { tag: "Windows entry chosen", inUse: false, fastest: true, title: "Default Windows DNS applied!" },
            ]
        }
        function test_choosing_and_its_toasts(data) {
            var tab = loadTab().tab
            tryVerify(function () { return tab.isTestingDns })
            finishTest(tab)
            mouseClick(findChild(tab, "dnsChooseButton"))
            compare(DnsOptimizer.callsTo("setServer"), [["setServer", 1]])
            compare(main.toasts.length, 0)
            DnsOptimizer.optimizedServerInUse = data.inUse
            DnsOptimizer.serverChanged("Cloudflare", data.fastest)
            compare(main.toasts.length, 1)
            compare(main.toasts[0].contentString, data.title)
            compare(main.toasts[0].severity, "success")
            verify(main.toasts[0].isSnackBar)
        }

        function test_errors_are_told_data() {
            return [
                { tag: "refused index", act: function (tab) {
                    DnsOptimizer.setServerResult = false
                    mouseClick(findChild(tab, "dnsChooseButton"))
                } },
                { tag: "no adapter took it", act: function (tab) {
                    DnsOptimizer.serverChangeError("Cloudflare")
                } },
                { tag: "reset failed", act: function (tab) {
                    DnsOptimizer.optimizedServerInUse = true
                    DnsOptimizer.resetResult = false
                    mouseClick(findChild(tab, "dnsResetButton"))
                    compare(DnsOptimizer.callsTo("resetWindowsDefault").length, 1)
                } },
            ]
        }
        function test_errors_are_told(data) {
            var tab = loadTab().tab
            tryVerify(function () { return tab.isTestingDns })
            finishTest(tab)
            data.act(tab)
            compare(main.toasts.length, 1)
            compare(main.toasts[0].contentString, "Something went wrong!")
            compare(main.toasts[0].severity, "error")
            compare(main.toasts[0].auxMessage, "Unable to apply the DNS server. Please try again or contact support.")
        }

        function test_refresh_toasts_and_tests() {
            var tab = loadTab().tab
            tryVerify(function () { return tab.isTestingDns })
            verify(!findChild(tab, "dnsRefreshButton").enabled)
            finishTest(tab)
            var refresh = findChild(tab, "dnsRefreshButton")
            verify(refresh.enabled)
            compare(refresh.width, 52)
            mouseClick(refresh)
            compare(main.toasts[0].contentString, "Refreshing DNS list...")
            compare(main.toasts[0].autohideTimeoutSec, 3)
            compare(DnsOptimizer.callsTo("startTest").length, 2)
            verify(tab.isTestingDns)
            tab.showDnsToast("nothing of the table")
            compare(main.toasts.length, 1)
        }

        function test_current_block() {
            DnsOptimizer.currentServer = server({ name: "Cloudflare", primaryIp: "1.1.1.1", secondaryIp: "1.0.0.1",
                                                  index: 1, responseTimeMs: 12, isFastest: true })
            var tab = loadTab().tab
            tryVerify(function () { return tab.isTestingDns })
            finishTest(tab)
            compare(findChild(tab, "dnsCurrentRank").text, "1")
            compare(findChild(tab, "dnsCurrentAddresses").text, "1.1.1.1 / 1.0.0.1")
            // The response column stands where it stood, whatever the row beside it shows.
            var response = findChild(tab, "dnsCurrentResponse")
            var column = response.mapToItem(tab, 0, 0).x
            verify(findChild(tab, "dnsCurrentFastest").visible)
            compare(findChild(findChild(tab, "dnsCurrentResponse"), "dnsResponseValue").text, "12 ms")
            // The Windows entry, not measured and first, is no fastest.
            DnsOptimizer.currentServer = server({ name: "Windows", primaryIp: "127.0.0.53", index: 1,
                                                  responseTimeMs: -1 })
            compare(findChild(tab, "dnsCurrentRank").text, "-")
            verify(!findChild(tab, "dnsCurrentFastest").visible)
            compare(findChild(findChild(tab, "dnsCurrentResponse"), "dnsResponseValue").text, "Not measured")
            waitForRendering(tab)
            compare(response.mapToItem(tab, 0, 0).x, column)
            DnsOptimizer.currentServer = server({ name: "A resolver with a very long name indeed",
                                                  primaryIp: "2001:db8:1234:5678::1", secondaryIp: "2001:db8:1234:5678::2",
                                                  index: 1, responseTimeMs: 3, isFastest: true })
            waitForRendering(tab)
            compare(response.mapToItem(tab, 0, 0).x, column)
        }
    }
}
