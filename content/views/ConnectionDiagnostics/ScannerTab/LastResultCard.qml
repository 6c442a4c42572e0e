pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import morvane

// Which result is shown, when it was taken and the user's connection (masked while exporting).
ResultCard {
    id: lastResult
    objectName: "lastResult"

    // The results page.
    required property var page

    readonly property bool resultsLoaded: !page.scannerRunning
        && ((page.dnsTest && page.dnsResultsLoaded) || (page.pingTest && page.pingResultsLoaded)
            || (page.speedTest && page.speedTestResultsLoaded) || (page.mtrTest && page.mtrResultsLoaded))

    width: page.width
    height: 136
    loading: !resultsLoaded || page.scannerRunning
    Repeater {
        model: lastResult.resultsLoaded ? 1 : 0
        ColumnLayout {
            anchors.fill: parent
            spacing: 15
            RowLayout {
                Layout.topMargin: 16
                Layout.leftMargin: 16 + 5
                spacing: 16
                MorvaneText {
                    objectName: "lastResultTitle"
                    textStyle: Theme.textBodyBold
                    font.pixelSize: Theme.fontSizeLarge
                    text: lastResult.page.resultIndex === 0 ? qsTr("Last result") : qsTr("Result from history")
                    color: Theme.textPrimary
                }
                Rectangle { Layout.preferredWidth: 1; Layout.fillHeight: true; color: Theme.textSecondary }
                MorvaneText {
                    objectName: "lastResultDate"
                    textStyle: Theme.textBodyMedium
                    font.pixelSize: Theme.fontSizeLarge
                    text: {
                        const report = lastResult.page.selectedHistory
                        return report && report.timestamp
                            ? Scripts.formatTimestampWithLocale(report.timestamp, AppController.applicationLanguage)
                            : Scripts.getCurrentDateTime()
                    }
                    color: Theme.textSecondary
                }
            }
            RowLayout {
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16
                Layout.bottomMargin: 16
                spacing: 16
                LastResultInfos {
                    icon: "\ue67d"
                    title: qsTr("Internet Provider")
                    value: lastResult.page.isSaving ? "****" : ProfileController.internetProvider
                }
                Item { Layout.fillWidth: true }
                LastResultInfos {
                    icon: "\ue012"
                    title: qsTr("IP address")
                    value: lastResult.page.isSaving ? "***.*.***.*" : ProfileController.ipAddress
                }
                Item { Layout.fillWidth: true }
                LastResultInfos {
                    icon: "\uf5a0"
                    title: qsTr("User location")
                    value: lastResult.page.isSaving ? "********** - ******" : ProfileController.countryName
                }
            }
        }
    }
}
