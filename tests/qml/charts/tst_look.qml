import QtQuick
import QtQuick.Layouts
import QtTest
import QtCharts
import morvane

// Draws the charts and effects on the page surface at both scales into
// artefacts/charts-*.png for a person to look at.
TestMain {
    id: main


    // The window's families, as the main window loads them.
    FontLoader { id: iconFont; source: "qrc:/qt/qml/morvane/content/fonts/Font-Awesome-Classic-Pro-Solid-v7.otf" }
    FontLoader { source: "qrc:/qt/qml/morvane/content/fonts/Ubuntu-Regular.ttf" }
    FontLoader { source: "qrc:/qt/qml/morvane/content/fonts/Ubuntu-Medium.ttf" }
    FontLoader { source: "qrc:/qt/qml/morvane/content/fonts/Ubuntu-Bold.ttf" }

    property QtObject detailsModel: QtObject {
        property bool usesMultiInternet: true
        property QtObject routes: QtObject {
            property var networkInterfaces: ["All", "Ethernet", "Wi-Fi"]
            property int networkInterfaceListIndex: 0
        }
    }

    Component {
        id: sheet
        Rectangle {
            property alias gaugeDown: gaugeDown
            property alias gaugeUp: gaugeUp
            property alias ping: ping
            property alias cover: cover
            width: 1300
            height: 760
            color: "#111317"

            RowLayout {
                x: 20
                y: 20
                spacing: 32
                GaugeChart {
                    id: gaugeDown
                    gaugeText: "Download"
                    gradStartColor: "#2D1E42"
                    gradEndColor: "#591F83"
                }
                GaugeChart {
                    id: gaugeUp
                    gaugeText: "Upload"
                    gradStartColor: "#341E2B"
                    gradEndColor: "#83205C"
                    isTestFinished: true
                }
                Column {
                    spacing: 12
                    NetworkInterfaceCard {
                        width: 560
                        isPriotityComboBoxVisible: true
                        priorityComboBoxOptions: [{ label: "1st", value: 1 }, { label: "2nd", value: 2 }]
                        interfaceData: ({ name: "Ethernet", device: "Intel(R) Ethernet Connection I219-V",
                                          isp: "Example Fibre", ipv4: "192.168.1.20", publicIPv4: "203.0.113.7",
                                          publicIPv6: "", priority: 1 })
                    }
                    Triangle { width: 60; height: 60; fill: false; strokeStyle: "#22EBA3" }
                }
            }
            PingChartHost {
                id: ping
                x: 20
                y: 340
                width: 1000
                height: 300
            }
            Item {
                x: 1040
                y: 300
                width: 240
                height: 240
                BlurComponent { id: cover; statusText: "Updating to 2.1"; statusProgress: "10 / 20" }
            }
        }
    }

    TestCase {
        name: "ChartsLook"
        when: windowShown

        function test_sheet_data() {
            return [{ tag: "full", scale: 1 }, { tag: "compact", scale: 0.75 }]
        }
        function test_sheet(data) {
            main.resizeAspectRatio = data.scale
            main.resizeAspectRatioDiagram = data.scale === 1 ? 1 : 0.85
            var s = createTemporaryObject(sheet, main)
            s.gaugeDown.currentValue = 412
            var g = ChartFeed.generator()
            var now = Date.now()
            for (var t = 60; t >= 0; --t)
                ChartFeed.add(g, now - t * 1000, 30 + Math.round(8 * Math.sin(t / 5)))
            var actual = s.ping.createSeries(ChartView.SeriesTypeLine, "Actual ping", g)
            actual.color = "#22EBA3"
            var average = s.ping.createSeries(ChartView.SeriesTypeLine, "Average ping", g)
            s.ping.createSeries(ChartView.SeriesTypeLine, "Route 1", g)
            wait(700)
            waitForRendering(s)
            grabImage(s).save("artefacts/charts-sheet-" + data.tag + ".png")
            s.cover.open()
            wait(300)
            grabImage(main).save("artefacts/charts-cover-" + data.tag + ".png")
            s.cover.isCompleted = true
            wait(100)
            grabImage(main).save("artefacts/charts-cover-done-" + data.tag + ".png")
            s.cover.close()
            main.resizeAspectRatio = 1
            main.resizeAspectRatioDiagram = 1
        }
    }
}
