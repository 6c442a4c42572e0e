import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import morvane

// The performance boost's DNS optimiser: each showing tests the resolvers and the machine's own
// servers, then the server in use and the ranked others are listed; a choice or a reset is told
// in the snack bar. The tab stands alone: a host shows and hides it and sizes it by its
// implicit height.
Item {
    id: dnsOptimizerTab

    // False after a showing found the optimiser unavailable or a test failed; true after a test completed.
    property bool dnsAvailable: true
    // True while the tab waits for a test it started.
    property bool isTestingDns: false
    // True between the tab's own stopTest() and the testFinished(false) it causes.
    property bool wasCancelled: false
    // A hide before completion stops nothing.
    property bool isReady: false
    // Each grade's name and colour, by the key statusToString gives.
    readonly property var statusMap: ({
        good: { name: qsTr("Good"), color: Theme.green },
        fair: { name: qsTr("Fair"), color: Theme.gradeFair },
        poor: { name: qsTr("Poor"), color: Theme.gradePoor },
        unresponsive: { name: qsTr("Unresponsive"), color: Theme.gradeUnresponsive },
        notMeasured: { name: qsTr("Not measured"), color: Theme.textDim }
    })
    // The window as the tab needs it (hasInternet, showToast), given by the host; without one the
    // tab takes itself for online and shows no snack bar.
    property var shell: null
    readonly property bool hasInternet: shell ? shell.hasInternet : true

    implicitHeight: isTestingDns ? initialStateLoader.height + dnsHeader.height : mainColumn.implicitHeight
    implicitWidth: mainColumn.implicitWidth

    // One line of the header's rating table.
    function dnsTooltipLine(label, value) {
        return "<b style='color:#878D97;'>" + label + ":</b> <span style='color:#878D97;'>" + value // not themed: rich text
            + "</span><br>"
    }
    function statusToString(statusEnum) {
        if (statusEnum === DnsOptimizer.Status.Good)
            return "good"
        if (statusEnum === DnsOptimizer.Status.Fair)
            return "fair"
        if (statusEnum === DnsOptimizer.Status.Poor)
            return "poor"
        if (statusEnum === DnsOptimizer.Status.Unresponsive)
            return "unresponsive"
        if (statusEnum === DnsOptimizer.Status.NotMeasured)
            return "notMeasured"
        return "unresponsive"
    }
    function isNotMeasured(statusEnum) {
        return statusEnum === DnsOptimizer.Status.NotMeasured
    }
    function startDnsTest() {
        if (!DnsOptimizer.available) {
            dnsAvailable = false
            return
        }
        isTestingDns = true
        DnsOptimizer.startTest()
    }
    readonly property var toasts: ({
        reset: [qsTr("Default Windows DNS applied!"), "success", 5,
                qsTr("Your DNS settings have been reset to the Windows default.")],
        refresh: [qsTr("Refreshing DNS list..."), "info", 3, qsTr("Testing all DNS servers and updating their ranks.")],
        fastestApplied: [qsTr("Fastest DNS applied!"), "success", 5,
                         qsTr("Your connection is now using the fastest DNS server available.")],
        dnsApplied: [qsTr("DNS applied!"), "success", 5, qsTr("Your connection is now using the selected DNS server.")],
        error: [qsTr("Something went wrong!"), "error", 5,
                qsTr("Unable to apply the DNS server. Please try again or contact support.")]
    })
    function showDnsToast(eventType) {
        if (!toasts.hasOwnProperty(eventType))
            return
        var toast = toasts[eventType]
        if (shell)
            shell.showToast(toast[0], toast[1], toast[2], true, "", toast[3])
    }
    function showTab() {
        wasCancelled = false
        DnsOptimizer.recheckAvailability()
        startDnsTest()
    }

    onVisibleChanged: {
        if (visible) {
            showTab()
        } else if (isReady && isTestingDns) {
            wasCancelled = true
            DnsOptimizer.stopTest()
            isTestingDns = false
        }
    }
    Component.onCompleted: {
        isReady = true
        firstShowing.start()
    }
    // A tab made shown (a Loader's item, a host's current page) gets no change of visibility for
    // its first showing: it tests once its host has placed it, unless the host hid it meanwhile.
    Timer {
        id: firstShowing
        interval: 0
        onTriggered: {
            if (dnsOptimizerTab.visible && !dnsOptimizerTab.isTestingDns)
                dnsOptimizerTab.showTab()
        }
    }
    Component.onDestruction: {
        if (isTestingDns) {
            wasCancelled = true
            DnsOptimizer.stopTest()
        }
    }

    Connections {
        target: DnsOptimizer
        function onTestFinished(success) {
            if (dnsOptimizerTab.wasCancelled) {
                dnsOptimizerTab.wasCancelled = false
                return
            }
            dnsOptimizerTab.isTestingDns = false
            dnsOptimizerTab.dnsAvailable = success
            if (!success)
                dnsOptimizerTab.showDnsToast("error")
        }
        function onServerChanged(serverName, isFastest) {
            if (!DnsOptimizer.optimizedServerInUse)
                dnsOptimizerTab.showDnsToast("reset")
            else
                dnsOptimizerTab.showDnsToast(isFastest ? "fastestApplied" : "dnsApplied")
        }
        // No adapter took the choice: say so rather than leave the list as if nothing was asked.
        function onServerChangeError(serverName) {
            dnsOptimizerTab.showDnsToast("error")
        }
    }

    ColumnLayout {
        id: mainColumn
        anchors.fill: parent
        spacing: 24

        Loader {
            id: offlineLoader
            objectName: "offlineLoader"
            Layout.alignment: Qt.AlignCenter
            Layout.fillWidth: true
            Layout.preferredHeight: Theme.px(418)
            active: !dnsOptimizerTab.hasInternet
            visible: active
            sourceComponent: OfflineCardSurface {
                width: Theme.px(380)
                height: Theme.px(480)
                OfflineAnimation {
                    anchors.fill: parent
                    imageWidth: 251
                    imageHeight: 214
                    textWidth: parent.width
                }
            }
        }

        DnsHeaderCard {
            id: dnsHeader
            objectName: "dnsHeader"
            Layout.fillWidth: true
            Layout.preferredHeight: 92
            visible: !ipv6OnlyEmptyState.visible && dnsOptimizerTab.hasInternet
            testing: dnsOptimizerTab.isTestingDns
            failed: emptyState.visible
            resettable: DnsOptimizer.optimizedServerInUse
            timestampText: DnsOptimizer.testTimestamp > 0
                           ? qsTr("Updated at %1").arg(Scripts.leftToRightRun(Scripts.formatTimestampWithLocale(
                                                           DnsOptimizer.testTimestamp, AppController.applicationLanguage)))
                           : "-"
            ratingInfo: "<div style='line-height:20px;margin-top:20px'>"
                        + dnsOptimizerTab.dnsTooltipLine(qsTr("Good"), qsTr("\u2264 50 ms"))
                        + dnsOptimizerTab.dnsTooltipLine(qsTr("Fair"), qsTr("51\u2013100 ms"))
                        + dnsOptimizerTab.dnsTooltipLine(qsTr("Poor"), qsTr("101\u2013200 ms"))
                        + dnsOptimizerTab.dnsTooltipLine(qsTr("Unresponsive"), qsTr("> 200 ms or no reply")) + "</div>"
            onRefreshClicked: {
                dnsOptimizerTab.showDnsToast("refresh")
                dnsOptimizerTab.startDnsTest()
            }
            // A reset that no adapter took is told; one that worked shows in the current block.
            onResetClicked: {
                if (!DnsOptimizer.resetWindowsDefault())
                    dnsOptimizerTab.showDnsToast("error")
            }
        }

        Loader {
            id: initialStateLoader
            objectName: "initialStateLoader"
            Layout.fillWidth: true
            Layout.preferredHeight: 430
            active: dnsOptimizerTab.isTestingDns && dnsOptimizerTab.hasInternet
            visible: active
            sourceComponent: DnsTestingCard {}
        }

        Rectangle {
            id: emptyState
            objectName: "emptyState"
            Layout.fillWidth: true
            Layout.preferredHeight: Theme.px(402)
            color: Theme.surface
            radius: Theme.radiusLarge
            clip: true
            visible: !dnsOptimizerTab.isTestingDns && !dnsOptimizerTab.dnsAvailable && DnsOptimizer.available
                     && dnsOptimizerTab.hasInternet

            EmptyStateComponent {
                objectName: "dnsTryAgain"
                anchors.centerIn: parent
                width: parent.width
                iconSource: "\uf057"
                noResultText: qsTr("Unable to complete the DNS test.")
                textNotFound: qsTr("Something interrupted the automatic analysis.")
                auxTextNotFound: qsTr("<a href='#'>Try again</a> or come back later.")
                onLinkActivatedAction: dnsOptimizerTab.startDnsTest()
            }
        }

        Rectangle {
            id: ipv6OnlyEmptyState
            objectName: "ipv6OnlyEmptyState"
            Layout.fillWidth: true
            Layout.preferredHeight: Theme.px(520)
            color: Theme.surface
            radius: Theme.radiusLarge
            clip: true
            visible: !dnsOptimizerTab.isTestingDns && !DnsOptimizer.available && dnsOptimizerTab.hasInternet

            EmptyStateComponent {
                anchors.centerIn: parent
                width: parent.width
                iconSource: "\uf05e"
                noResultText: qsTr("DNS Optimizer is not supported on IPv6-only networks")
                textNotFound: qsTr("Connect or configure your network to use IPv4 to enable it.")
            }
        }

        ColumnLayout {
            id: listContainer
            objectName: "listContainer"
            Layout.fillWidth: true
            Layout.bottomMargin: 36
            Layout.preferredHeight: dnsListView.contentHeight + 90
            implicitHeight: currentDnsBlock.height + dnsListView.contentHeight + 60
            spacing: 24
            visible: !dnsOptimizerTab.isTestingDns && dnsOptimizerTab.dnsAvailable && dnsOptimizerTab.hasInternet

            DnsCurrentBlock {
                id: currentDnsBlock
                Layout.fillWidth: true
                Layout.preferredHeight: 76
                server: DnsOptimizer.currentServer
                grade: server ? dnsOptimizerTab.statusMap[dnsOptimizerTab.statusToString(server.status)] : null
                notMeasured: server ? dnsOptimizerTab.isNotMeasured(server.status) : false
            }

            Rectangle {
                id: listBackgroundLayer
                Layout.fillWidth: true
                Layout.preferredHeight: dnsListView.contentHeight + 12
                radius: Theme.radiusLarge
                color: Theme.surface

                DnsServerList {
                    id: dnsListView
                    objectName: "dnsListView"
                    y: 6
                    width: parent.width
                    gradeOf: function (status) {
                        return dnsOptimizerTab.statusMap[dnsOptimizerTab.statusToString(status)]
                    }
                    notMeasuredOf: function (status) { return dnsOptimizerTab.isNotMeasured(status) }
                    chooseIconWidth: currentDnsBlock.fastestIcon.implicitWidth
                    onChooseRefused: dnsOptimizerTab.showDnsToast("error")
                }
            }
        }
    }
}
