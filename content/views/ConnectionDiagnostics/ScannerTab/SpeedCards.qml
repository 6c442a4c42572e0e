pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import morvane

// The speed test's cards: activities, latency beside bufferbloat, download and upload; half width
// each, so that two share a row at the full scale.
Flow {
    id: root

    // The results page.
    required property var page
    readonly property var result: page.speedTestJsonData
    readonly property var bloat: result ? result.bufferbloat : undefined

    // Whether the connection suits the activity (its untranslated name): the check glyph, "!",
    // or nothing without the bufferbloat figures. Every bound is strict.
    function getIcon(activity, underLoad) {
        if (!result || !bloat)
            return undefined
        const down = result.downloadSpeed, up = result.uploadSpeed
        const latency = underLoad ? bloat.downloadRtt : bloat.noloadRtt
        const rules = {
            "Web browsing": down > 2 && up > 0.1 && latency < 500,
            "Audio calls": down > 0.1 && up > 0.1 && latency < 400,
            "4k video streaming": down > 25,
            "Video conferencing": down > 10 && up > 5 && latency < 400,
            "Low latency gaming": down > 10 && up > 3 && latency < 40
        }
        return rules[activity] ? "\uf00c" : "!"
    }
    // The badge row of the bufferbloat grade; "A+" for none or an unknown one.
    function gradeIndex() {
        const index = ["A+", "A", "B", "C", "D", "F"].indexOf(bloat ? bloat.grade : "")
        return index < 0 ? 0 : index
    }
    function fixed(value, format) { return root.result && value !== undefined ? format.arg(value.toFixed(2)) : "" }

    readonly property var activities: ["Web browsing", "Audio calls", "4k video streaming", "Video conferencing",
                                       "Low latency gaming"]
    readonly property var activityLabels: [qsTr("Web browsing"), qsTr("Audio calls"), qsTr("4k video streaming"),
                                           qsTr("Video conferencing"), qsTr("Low latency gaming")]
    // Rich text of a tooltip: the heading, then each pair's label in the tag and its text.
    function metrics(pairs, tag) {
        let text = "<i style='font-weight: 400;'>" + qsTr("Metrics:") + "</i>"
        for (const pair of pairs)
            text += "<br><br><" + tag + " style='font-weight: 700;'>" + pair[0] + "</" + tag + ">: " + pair[1]
        return text
    }
    readonly property string activityMetrics: metrics([[qsTr("Web browsing"), qsTr("Download: > 2 Mb/s | Upload: > 100 Kb/s | Latency: &lt; 500 ms")],
           [qsTr("Audio calls"), qsTr("Download: > 100 Kb/s | Upload: > 100 Kb/s | Latency (95th percentile): &lt; 400 ms")],
           [qsTr("4K video streaming"), qsTr("Download: > 25 Mb/s | Latency (95th percentile): &lt; 400 ms")],
           [qsTr("Video conferencing"), qsTr("Download: > 10 Mb/s | Upload: > 5 Mb/s | Latency (95th percentile): &lt; 400 ms")],
           [qsTr("Low latency gaming"), qsTr("Download: > 10 Mb/s | Upload: > 3 Mb/s | Latency (95th percentile): &lt; 40 ms")]], "span")
    readonly property string bloatMetrics: metrics([[qsTr("A+"), qsTr("Latency increase &lt; 5 ms")], [qsTr("A"), qsTr("Latency increase &lt; 30 ms")],
           [qsTr("B"), qsTr("Latency increase &lt; 60 ms")], [qsTr("C"), qsTr("Latency increase &lt; 200 ms")],
           [qsTr("D"), qsTr("Latency increase &lt; 400 ms")], [qsTr("F"), qsTr("Latency increase >= 400 ms")]], "b")

    width: page.width
    spacing: 24
    visible: page.speedTest

    ResultCard {
        id: activityPerformance
        objectName: "activityPerformance"
        width: root.page.halfWidth
        height: 336
        loading: !root.page.speedTestResultsLoaded || root.page.scannerRunning
        Repeater {
            model: root.page.speedTestResultsLoaded && !root.page.scannerRunning ? 1 : 0
            ColumnLayout {
                anchors.fill: parent
                id: activityPerformanceItem
                objectName: "activityPerformanceItem"
                spacing: 0
                CardTitleBar {
                    Layout.margins: 24
                    Layout.bottomMargin: 0
                    cardTitle: qsTr("Activity")
                    tooltipTitle: qsTr("Activity")
                    tooltipInfoText: qsTr("Shows how your connection performs across various activities even during heavy network usage.")
                    tooltipExtraText: root.activityMetrics
                    cardCategory: qsTr("Performance")
                }
                Row {
                    Layout.fillWidth: true
                    Layout.leftMargin: 24
                    Layout.rightMargin: 24
                    Layout.topMargin: 16
                    Layout.bottomMargin: 8
                    Repeater {
                        model: [[qsTr("Activity"), 0.36, -1], [qsTr("Under ideal conditions"), 0.32, 0],
                                [qsTr("Under load conditions"), 0.32, 1]]
                        ColumnLayout {
                            id: activityColumn
                            required property var modelData
                            width: (activityPerformanceItem.width - 48) * modelData[1]
                            spacing: 0
                            MorvaneText {
                                Layout.preferredHeight: 48
                                verticalAlignment: Text.AlignVCenter
                                text: activityColumn.modelData[0]
                                color: Theme.textSecondary
                            }
                            Rectangle { Layout.fillWidth: true; Layout.preferredHeight: 1; color: Theme.line }
                            Repeater {
                                model: activityColumn.modelData[2] < 0 || root.bloat ? root.activities : []
                                MorvaneText {
                                    id: verdict
                                    required property int index
                                    required property string modelData
                                    readonly property var icon: root.getIcon(modelData, activityColumn.modelData[2] === 1)
                                    objectName: "activity_" + activityColumn.modelData[2] + "_" + index
                                    Layout.preferredHeight: 40
                                    verticalAlignment: Text.AlignVCenter
                                    textStyle: activityColumn.modelData[2] < 0 ? Theme.textBody : Theme.textIcon
                                    opacity: activityColumn.modelData[2] < 0 ? 1 : 0.9
                                    text: activityColumn.modelData[2] < 0 ? root.activityLabels[index] : icon || ""
                                    color: activityColumn.modelData[2] < 0 ? Theme.textSoft
                                         : icon === "!" ? Theme.orange : Theme.green
                                }
                            }
                        }
                    }
                }
                Item { Layout.fillHeight: true }
            }
        }
    }
    Row {
        id: networkBufferbloatContainer
        objectName: "networkBufferbloatContainer"
        width: root.page.halfWidth
        height: 336
        spacing: 18
        ResultCard {
            id: networkLatency
            objectName: "networkLatency"
            width: parent.width / 2 - 9
            height: parent.height
            loading: !root.page.speedTestResultsLoaded
            Repeater {
                model: root.result !== undefined ? 1 : 0
                ColumnLayout {
                    anchors.fill: parent
                    spacing: 43.3
                    clip: true
                    CardTitleBar {
                        Layout.margins: 24
                        Layout.bottomMargin: 0
                        cardTitle: qsTr("Latency")
                        tooltipTitle: qsTr("Latency")
                        tooltipInfoText: qsTr("Shows how long it takes for data to travel between your device and the server. The lower the latency, the faster your connection responds.")
                        cardCategory: qsTr("Performance")
                    }
                    Repeater {
                        model: [["\uf476", qsTr("No load"), "noloadRtt"], ["\uf475", qsTr("Under load (Download)"), "downloadRtt"],
                                ["\uf475", qsTr("Under load (Upload)"), "uploadRtt"]]
                        RowLayout {
                            id: latencyLine
                            required property var modelData
                            Layout.leftMargin: 24
                            Layout.rightMargin: 24
                            spacing: 6
                            MorvaneText {
                                Layout.alignment: Qt.AlignTop
                                textStyle: Theme.textIconLarge
                                font.bold: true
                                text: latencyLine.modelData[0]
                                color: Theme.line
                            }
                            ColumnLayout {
                                spacing: 8
                                MorvaneText { textStyle: Theme.textCaption; text: latencyLine.modelData[1]; color: Theme.textSecondary }
                                MorvaneText {
                                    objectName: "latency_" + latencyLine.modelData[2]
                                    Layout.fillWidth: true
                                    textStyle: Theme.textCaptionStrong
                                    elide: Text.ElideRight
                                    text: root.bloat ? qsTr("%1 ms").arg(root.bloat[latencyLine.modelData[2]]) : ""
                                    color: Theme.textPrimary
                                }
                            }
                        }
                    }
                    Item { Layout.fillHeight: true }
                }
            }
        }
        ResultCard {
            id: bufferBloatGrade
            objectName: "bufferBloatGrade"
            width: parent.width / 2 - 9
            height: parent.height
            loading: !root.page.speedTestResultsLoaded || root.page.scannerRunning
            Repeater {
                model: root.result !== undefined && !root.page.scannerRunning ? 1 : 0
                ColumnLayout {
                    anchors.fill: parent
                    spacing: 55
                    clip: true
                    CardTitleBar {
                        Layout.margins: 24
                        Layout.bottomMargin: 0
                        cardTitle: qsTr("Bufferbloat")
                        tooltipTitle: qsTr("Bufferbloat")
                        tooltipInfoText: qsTr("Shows how your connection handles heavy traffic. Lower latency increases indicate better stability.")
                        tooltipExtraText: root.bloatMetrics
                        cardCategory: qsTr("Performance")
                    }
                    Image {
                        objectName: "gradeImage"
                        Layout.alignment: Qt.AlignHCenter
                        sourceSize.width: 160
                        sourceSize.height: 160
                        smooth: true
                        fillMode: Image.PreserveAspectFit
                        source: "qrc:/qt/qml/morvane/content/assets/images/diagnostics/grade"
                                + ["Aplus", "A", "B", "C", "D", "F"][root.gradeIndex()] + ".svg"
                    }
                    Item { Layout.fillHeight: true }
                }
            }
        }
    }
    Repeater {
        model: [{ key: "download", title: qsTr("Download"), colour: Theme.monitorCloud,
                  info: qsTr("The speed at which you receive data from the internet, like when downloading files or streaming videos. The higher the speed, the faster you can access online content.") },
                { key: "upload", title: qsTr("Upload"), colour: Theme.monitorInternet,
                  info: qsTr("The speed at which you send data to the internet, such as uploading files or streaming live videos. A higher upload speed means faster uploads.") }]
        ResultCard {
            id: transferCard
            required property var modelData
            objectName: modelData.key
            width: root.page.halfWidth
            height: 240
            loading: !root.page.speedTestResultsLoaded || root.page.scannerRunning
            Repeater {
                model: root.page.speedTestResultsLoaded ? 1 : 0
                ColumnLayout {
                    anchors.fill: parent
                    spacing: 16
                    CardTitleBar {
                        Layout.margins: 24
                        Layout.bottomMargin: 0
                        cardTitle: transferCard.modelData.title
                        tooltipTitle: transferCard.modelData.title
                        tooltipInfoText: transferCard.modelData.info
                        cardCategory: qsTr("Performance")
                    }
                    MorvaneText {
                        objectName: transferCard.modelData.key + "Speed"
                        Layout.leftMargin: 24
                        Layout.fillWidth: true
                        textStyle: Theme.textCaptionStrong
                        elide: Text.ElideRight
                        text: root.result ? root.fixed(root.result[transferCard.modelData.key + "Speed"], qsTr("%1 Mb/s")) : ""
                        color: Theme.textPrimary
                    }
                    CanvasChart {
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        Layout.leftMargin: 24
                        Layout.rightMargin: 24
                        lineColor: transferCard.modelData.colour
                        shadowColorStart: Qt.rgba(transferCard.modelData.colour.r, transferCard.modelData.colour.g,
                                                  transferCard.modelData.colour.b, 0.5)
                        shadowColorEnd: Qt.rgba(transferCard.modelData.colour.r, transferCard.modelData.colour.g,
                                                transferCard.modelData.colour.b, 0)
                        dataPoints: root.result && root.result[transferCard.modelData.key + "Samples"] || []
                    }
                    RowLayout {
                        Layout.fillWidth: true
                        Layout.margins: 24
                        Layout.topMargin: 0
                        Repeater {
                            model: [[qsTr("Data Used:"), "Volume", qsTr("%1 MB")], [qsTr("Average Ping:"), "Rtt", qsTr("%1 ms")],
                                    [qsTr("Jitter:"), "Jitter", qsTr("%1 ms")]]
                            RowLayout {
                                id: figure
                                required property var modelData
                                required property int index
                                Layout.fillWidth: index < 2
                                spacing: 4
                                readonly property string key: transferCard.modelData.key
                                readonly property var value: index === 0 ? (root.result ? root.result[key + "Volume"] : undefined)
                                                           : root.bloat ? root.bloat[key + modelData[1]] : undefined
                                MorvaneText { textStyle: Theme.textCaption; text: figure.modelData[0]; color: Theme.textSecondary }
                                MorvaneText {
                                    objectName: figure.key + figure.modelData[1]
                                    Layout.fillWidth: figure.index < 2
                                    textStyle: Theme.textCaptionStrong
                                    text: root.fixed(figure.value, figure.modelData[2])
                                    color: Theme.textPrimary
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
