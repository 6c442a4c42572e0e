import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import morvane

// PC boost: the system tweaks, the RAM cleaner and the DNS optimiser as tabs, with the RAM
// cleaner's error modal and its add-app drawer outside the scrolled content.
Morvane_Page {
    id: performanceBoost
    objectName: "performanceBoostPage"

    // A copy taken once at completion: the "New" badge keeps this visit's answer.
    property bool newFeatureAvailable: false

    // The window, as the shell gives every page.
    readonly property var shell: main // qmllint disable unqualified
    readonly property real r: Theme.scale
    // Opened by the RAM cleaner's tab: its error modal and its add-app drawer.
    readonly property alias modalRamCleaner: modalRamCleaner
    readonly property alias addAppDrawer: addAppDrawer

    title: qsTr("PC boost")
    headerImage: "PerformanceBoost.png"
    scrollEnabled: containerRoot.height + 44 * r + 96 > height
    content: ColumnLayout {
        id: containerRoot
        width: parent ? parent.width : 0
        spacing: 0
        TabBar {
            id: bar
            objectName: "performanceBoostTabBar"
            Layout.fillWidth: true
            Layout.preferredHeight: Theme.px(44)
            currentIndex: 0
            background: Rectangle { color: "transparent"; radius: Theme.px(Theme.radiusLarge) }
            Repeater {
                // The badge stands on the DNS optimiser's tab alone.
                model: [{ label: qsTr("System tweaks"), badged: false }, { label: qsTr("RAM cleaner"), badged: false },
                        { label: qsTr("DNS Optimizer"), badged: performanceBoost.newFeatureAvailable }]
                TabButton {
                    id: tab
                    required property int index
                    required property var modelData
                    readonly property bool badged: modelData.badged
                    readonly property bool isCurrent: TabBar.tabBar !== null && TabBar.tabBar.currentIndex === index
                    objectName: "performanceBoostTab" + index
                    width: tabRow.implicitWidth + Theme.px(32)
                    height: Theme.px(44)
                    anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                    // The tab is chosen at the press, before the release.
                    onPressed: TabBar.tabBar.currentIndex = index
                    contentItem: RowLayout {
                        id: tabRow
                        width: implicitWidth
                        MorvaneText {
                            objectName: "performanceBoostTabLabel" + tab.index
                            Layout.alignment: Qt.AlignCenter
                            textStyle: Theme.textCardTitle
                            font.pixelSize: Math.max(Theme.px(Theme.fontSizeLarge), Theme.fontSizeBody)
                            text: tab.modelData.label
                            color: tab.isCurrent ? Theme.textPrimary : Theme.textSecondary
                        }
                        Rectangle {
                            objectName: "newFeatureBadge" + tab.index
                            Layout.alignment: Qt.AlignCenter
                            visible: tab.badged
                            Layout.preferredHeight: 20
                            Layout.preferredWidth: newFeatureText.width + 16
                            radius: Theme.radiusLarge
                            color: Theme.greenDeep
                            MorvaneText {
                                id: newFeatureText
                                anchors.centerIn: parent
                                textStyle: Theme.textBodyBold
                                color: Theme.green
                                text: qsTr("New")
                            }
                        }
                    }
                    background: Rectangle {
                        radius: Theme.px(Theme.radiusLarge)
                        color: tab.isCurrent ? Theme.surface : Theme.surfaceDeepest
                        // Squares the bottom corners, so only the top ones curve.
                        Rectangle {
                            anchors.bottom: parent.bottom
                            width: parent.width
                            height: parent.height / 3
                            color: parent.color
                        }
                    }
                    HoverHandler { cursorShape: Qt.PointingHandCursor }
                }
            }
        }
        StackLayout {
            id: stack
            objectName: "performanceBoostStack"
            Layout.fillWidth: true
            Layout.preferredWidth: parent.width
            Layout.preferredHeight: currentIndex === 0 ? systemTweaksTab.implicitHeight
                                  : currentIndex === 1 ? ramCleanerTab.implicitHeight
                                  : currentIndex === 2 ? dnsOptimizerTab.implicitHeight : 0
            currentIndex: bar.currentIndex
            SystemTweaksTab {
                id: systemTweaksTab
                objectName: "systemTweaksTab"
                Layout.fillWidth: true
                newFeatureAvailable: performanceBoost.newFeatureAvailable
                shell: performanceBoost.shell
            }
            // The tabs below come by path: each stands alone and is handed the window on loading.
            // Each is made when first chosen and kept from then on, so a visit that stays on the
            // first tab makes (and leaves behind) none of them.
            Item {
                id: ramCleanerTab
                objectName: "ramCleanerTab"
                Layout.fillWidth: true
                readonly property var tab: ramLoader.item
                implicitHeight: tab ? tab.implicitHeight : 0
                Loader {
                    id: ramLoader
                    active: bar.currentIndex === 1 || status === Loader.Ready
                    anchors.fill: parent
                    source: "RamCleanerTab.qml"
                    onLoaded: item.page = performanceBoost
                }
            }
            Item {
                id: dnsOptimizerTab
                objectName: "dnsOptimizerTab"
                Layout.fillWidth: true
                readonly property var tab: dnsLoader.item
                implicitHeight: tab ? tab.implicitHeight : 0
                Loader {
                    id: dnsLoader
                    active: bar.currentIndex === 2 || status === Loader.Ready
                    anchors.fill: parent
                    source: "DNSOptimizerTab.qml"
                    onLoaded: item.shell = performanceBoost.shell
                }
            }
        }
    }

    Component.onCompleted: newFeatureAvailable = FpsBoostController.newFeatureAvailable
    Component.onDestruction: FpsBoostController.newFeatureAvailable = false

    Loader {
        id: modalRamCleaner
        objectName: "modalRamCleaner"
        active: false
        visible: active
        anchors.fill: parent
        // Centred on the page: the dialog does not place itself.
        sourceComponent: RamCleanerErrorModal { anchors.centerIn: parent }
        onLoaded: item.shell = performanceBoost.shell
    }
    Connections {
        target: modalRamCleaner.item
        ignoreUnknownSignals: true
        function onClosed() { modalRamCleaner.active = false }
    }
    Loader {
        id: addAppDrawer
        objectName: "addAppDrawer"
        active: false
        visible: active
        width: performanceBoost.width
        height: performanceBoost.height
        source: "AddAppDrawer.qml"
        onLoaded: {
            item.shell = performanceBoost.shell
            performanceBoost.shell.overlay = true
            item.open()
        }
    }
    Connections {
        target: addAppDrawer.item
        ignoreUnknownSignals: true
        function onClosed() {
            performanceBoost.shell.overlay = false
            addAppDrawer.active = false
        }
    }
}
