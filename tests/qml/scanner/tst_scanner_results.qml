import QtQuick
import QtTest
import morvane

// The results page's tables over recorded reports with the figures at their bounds, the chart's
// pixels, the shimmer at rest and the export's pictures.
ScannerHarness {
    id: main

    Component {
        id: chartComponent
        Item {
            width: 101
            height: 51
            property alias chart: chart
            CanvasChart {
                id: chart
                anchors.fill: parent
                lineColor: "#ff0000"
                shadowColorStart: "transparent"
                shadowColorEnd: "transparent"
                dataPoints: []
            }
        }
    }
    Component {
        id: fileComponent
        Image { cache: false; z: 100 }
    }
    Component {
        id: shimmerComponent
        Rectangle {
            id: shimmerRect
            width: 60
            height: 20
            property bool on: true
            gradient: ResultsLoadingAnimation { enabled: shimmerRect.on }
        }
    }

    TestCase {
        name: "ScannerResults"
        when: windowShown

        readonly property var report: main.reportOf(main.whole)
        // The recorded report with one test's result changed by edit.
        function edited(name, edit) {
            const copy = JSON.parse(JSON.stringify(report))
            edit(main.record(copy, name).result)
            return copy
        }
        function showReport(r) {
            const page = main.openScanner([r])
            return findChild(page, "resultsPage")
        }

        function test_activityVerdicts_data() {
            return [
                { tag: "browsing at 2 Mb/s", down: 2, up: 5, noload: 20, load: 20, activity: "Web browsing", ideal: "!", loaded: "!" },
                { tag: "browsing at 2.01 Mb/s", down: 2.01, up: 5, noload: 20, load: 20, activity: "Web browsing", ideal: "\uf00c", loaded: "\uf00c" },
                { tag: "4k without upload", down: 30, up: 0, noload: 900, load: 900, activity: "4k video streaming", ideal: "\uf00c", loaded: "\uf00c" },
                { tag: "calls without upload", down: 30, up: 0, noload: 900, load: 900, activity: "Audio calls", ideal: "!", loaded: "!" },
                { tag: "gaming 35 / 45 ms", down: 50, up: 10, noload: 35, load: 45, activity: "Low latency gaming", ideal: "\uf00c", loaded: "!" }
            ]
        }
        function test_activityVerdicts(data) {
            const results = showReport(edited("speedtest", function (r) {
                r.downloadSpeed = data.down; r.uploadSpeed = data.up
                r.bufferbloat.noloadRtt = data.noload; r.bufferbloat.downloadRtt = data.load
            }))
            const cards = findChild(results, "activityPerformance").parent
            compare(cards.getIcon(data.activity, false), data.ideal)
            compare(cards.getIcon(data.activity, true), data.loaded)
        }

        function test_gradesAndSpeeds_data() {
            return [{ tag: "C", grade: "C", image: "gradeC.svg" }, { tag: "empty", grade: "", image: "gradeAplus.svg" },
                    { tag: "other", grade: "Z", image: "gradeAplus.svg" }, { tag: "missing", grade: undefined, image: "gradeAplus.svg" }]
        }
        function test_gradesAndSpeeds(data) {
            const results = showReport(edited("speedtest", function (r) {
                if (data.grade === undefined) delete r.bufferbloat
                else r.bufferbloat.grade = data.grade
                r.downloadSpeed = 87.456; r.uploadSpeed = 0.004; r.downloadVolume = 120.5
            }))
            tryVerify(function () { return findChild(results, "gradeImage") !== null })
            verify(String(findChild(results, "gradeImage").source).endsWith(data.image))
            compare(findChild(results, "downloadSpeed").text, "87.46 Mb/s")
            compare(findChild(results, "uploadSpeed").text, "0.00 Mb/s")
            compare(findChild(results, "downloadVolume").text, "120.50 MB")
            // Without the bufferbloat figures, the ping and jitter stay empty and the verdicts go.
            compare(findChild(results, "downloadRtt").text, data.grade === undefined ? "" : "%1.00 ms".arg(main.record(report, "speedtest").result.bufferbloat.downloadRtt))
            compare(findChild(results, "activity_0_0") === null, data.grade === undefined)
        }

        function test_mtrLevelsAndLoss_data() {
            return [{ rtt: 0, level: "Timeout" }, { rtt: 50, level: "Low" }, { rtt: 51, level: "Medium" },
                    { rtt: 100, level: "Medium" }, { rtt: 101, level: "High" }, { rtt: 10000, level: "High" }]
                   .map(function (c) { c.tag = c.rtt + " ms"; return c })
        }
        function test_mtrLevelsAndLoss(data) {
            const results = showReport(edited("mtr", function (r) {
                const hop = r.hops[0]
                hop.rtt = data.rtt
                r.hops.push(Object.assign({}, hop, { sent: 3, recv: 1, error: 2, host: "10.0.0.1" }))
                r.hops.push(Object.assign({}, hop, { sent: 0, recv: 0, error: 1, host: "waiting.test" }))
            }))
            tryVerify(function () { return findChild(results, "mtr_level_0") !== null })
            compare(findChild(results, "mtr_level_0").text, data.level)
            compare(findChild(results, "mtr_loss_1").text, "66.67 %")
            // Probes counted, not bytes.
            compare(findChild(results, "mtr_sent_1").text, "3")
            compare(findChild(results, "mtr_recv_1").text, "1")
            compare(findChild(results, "mtr_host_1").text, "\u2014")       // no reply
            compare(findChild(results, "mtr_host_2").text, "waiting.test")  // still waiting
            compare(findChild(results, "mtr_loss_2").text, "-")             // nothing sent yet
            // The card takes its table's height: three rows of 40 under the header.
            const card = findChild(results, "mtrStatisticsRow")
            tryVerify(function () { return card.height > 100 })
            compare(card.height, findChild(results, "mtrDataTable").height + 20 + 16 + 48)
            // A cleared card waits at its own height again.
            results.mtrJsonData = undefined
            compare(card.height, 100)
        }

        function test_dnsMarker_data() {
            return [{ perc: 32, marker: "unresponsive" }, { perc: 33, marker: "slowest" }, { perc: 65, marker: "slowest" },
                    { perc: 66, marker: "fastest" }, { perc: undefined, marker: "unresponsive" }]
                   .map(function (c) { c.tag = String(c.perc); return c })
        }
        function test_dnsMarker(data) {
            const results = showReport(edited("dns", function (r) {
                if (data.perc === undefined) {
                    // A failed test's stored result: no rows, no rank.
                    for (const key of Object.keys(r)) delete r[key]
                } else {
                    r.systemDnsSpeedPerc = data.perc
                }
            }))
            tryVerify(function () { return findChild(results, "dnsMarker") !== null })
            const marker = findChild(results, "dnsMarker")
            verify(String(marker.source).endsWith(data.marker + "Indicator.svg"))
            compare(marker.x, marker.parent.width * (data.perc || 0) / 100 - 10)
            const system = main.record(report, "dns").result
            compare(findChild(results, "dns_rtt").text,
                    data.perc === undefined ? "" : "%1 ms".arg(system.servers[system.systemDnsIndex].rtt.toFixed(2)))
        }

        function test_pingFigures() {
            const results = showReport(edited("ping", function (r) {
                r.udp.rtt = 23; r.udp.jitter = 1.234; r.udp.packetLossPerc = 5; r.udp.sent = 100; r.udp.received = 95
                r.udp.samples = [12, -1, 0, 7]
            }))
            tryVerify(function () { return findChild(results, "udpLatency") !== null })
            compare(findChild(results, "udpLatency").text, "23.00 ms")
            compare(findChild(results, "udpJitter").text, "1.23 ms")
            compare(findChild(results, "udpLoss").text, "5.00 %")
            compare(findChild(results, "udp_sent").text, "100")
            const row = findChild(results, "udpBars")
            const answered = []
            for (let i = 0; i < row.children.length; ++i) {
                if (row.children[i].source !== undefined)
                    answered.push(String(row.children[i].source).indexOf("Empty") >= 0)
            }
            compare(answered, [true, false, false, true])
        }

        // The page's own start picks the newest complete report; the title follows the index.
        function test_completionStepAndFailedRule() {
            const failed = main.withTests(report, [main.record(report, "dns"), { test: "mtr", result: {}, duration: 3 }],
                                          report.timestamp + 10)
            const results = main.load("qrc:/qt/qml/morvane/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml")
            verify(results)
            main.resetScanner([report, failed])
            const page = main.load("qrc:/qt/qml/morvane/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml")
            compare(page.findLastSuccessfulIndex(), 1)
            verify(page.speedTestResultsLoaded)  // the second report, the complete one
            compare(findChild(page, "lastResultTitle").text, "Last result")
            page.loadHistoryByIndex(0)
            verify(page.mtrTest && !page.mtrResultsLoaded === false)
            verify(!page.speedTest)
        }

        function test_chartPixels_data() {
            return [{ tag: "0, 10, 5", points: [0, 10, 5], red: [[1, 50], [50, 0], [99, 25]], clear: [[50, 49]] },
                    { tag: "equal", points: [4, 4, 4], red: [[1, 25], [50, 25], [99, 25]], clear: [[50, 5], [50, 45]] },
                    { tag: "one sample", points: [3], red: [], clear: [[50, 25], [1, 25]] }]
        }
        function test_chartPixels(data) {
            const holder = createTemporaryObject(chartComponent, main)
            const points = data.points.slice()
            holder.chart.dataPoints = points
            holder.chart.requestPaint()
            waitForRendering(holder)
            wait(50)
            const image = grabImage(holder)
            for (const p of data.red)
                verify(image.red(p[0], p[1]) > 120 && image.green(p[0], p[1]) < 90, "red at " + p)
            for (const p of data.clear)
                verify(image.red(p[0], p[1]) < 60, "nothing at " + p)
            compare(points, data.points)  // the samples stay as given
        }

        function test_shimmerAtRest() {
            const shimmer = createTemporaryObject(shimmerComponent, main)
            wait(300)
            shimmer.on = false
            wait(50)
            const image = grabImage(shimmer)
            for (const x of [1, 20, 40, 59])
                verify(Qt.colorEqual(image.pixel(x, 10), Theme.surface), "plain at " + x)
        }

        function test_export() {
            // A DNS scan alone, so that the whole picture fits in the window.
            const page = main.openScanner([main.withTests(report, [main.record(report, "dns")])])
            const tab = findChild(page, "scannerTab")
            tryVerify(function () { return findChild(page, "resultsPageRect").width > 0 })
            waitForRendering(page)
            const path = main.tempPath("scan-" + Date.now() + ".png")
            // As while the save dialog is open: the header shown, then the export.
            tab.isSaving = true
            tryVerify(function () { return findChild(page, "exportHeader") !== null })
            waitForRendering(page)
            const savingSize = Qt.size(findChild(page, "resultsPageRect").width, findChild(page, "resultsPageRect").height)
            tab.exportTo(path)
            tryVerify(function () { return main.toasts.length === 1 }, 5000)
            compare(main.toasts[0].contentString, "Export completed!")
            compare(main.toasts[0].auxMessage, "Scanner result saved as PNG.")
            verify(!tab.isSaving)
            // The file: the results area with the export header, the watermark lighter at its corner.
            const saved = findChild(page, "savedImage")
            compare(saved.status, Image.Ready)
            const rect = findChild(page, "resultsPageRect")
            // The area as drawn while saving, the export header (86) above its cards.
            compare(saved.sourceSize.width, savingSize.width)
            compare(saved.sourceSize.height, savingSize.height)
            tryVerify(function () { return findChild(page, "exportHeader") === null })
            const watermark = findChild(page, "watermark")
            compare(watermark.height, saved.height / 2)
            compare(watermark.x + watermark.width, saved.width)
            // The file against its first picture, which the tab still shows under the watermark:
            // the faint emblem lightens the picture at the middle of its letter, nothing else.
            const file = createTemporaryObject(fileComponent, main, { source: "file://" + path })
            tryCompare(file, "status", Image.Ready)
            waitForRendering(file)
            const written = grabImage(file)
            file.visible = false
            watermark.visible = false
            saved.parent = main
            saved.z = 100
            waitForRendering(saved)
            const first = grabImage(saved)
            const side = saved.sourceSize.height / 2
            const x = Math.round(saved.sourceSize.width - side / 2), y = Math.round(saved.sourceSize.height - side + side * 0.54)
            verify(written.red(x, y) >= first.red(x, y) + 5, "lighter: " + written.red(x, y) + " over " + first.red(x, y))
            for (const p of [[10, y], [x, 10], [600, 300]])
                compare(written.pixel(p[0], p[1]), first.pixel(p[0], p[1]))
            // An unwritable path: the error snack bar, nothing claimed.
            tab.exportTo("/proc/no-such-folder/scan.png")
            tryVerify(function () { return main.toasts.length === 2 }, 5000)
            compare(main.toasts[1].severity, "error")
        }
    }
}
