import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import AppsModel
import morvane

// The page after sign-in: recent applications, banners, the last session, this machine's
// figures, news, the service's figures, the latest applications and the help centre.
Morvane_Page {
    id: homePage
    // The window, as the shell gives every part of it: the only read of the document that loads
    // it, which the linter cannot see from here.
    readonly property var shell: main // qmllint disable unqualified

    property var games: appsModel
    // The window the page is shown in (tests hand in theirs).
    property var mainWindow: Window.window
    property bool isErrorMode: false

    function showInitialTutorialModal() {
        if (!homePage.shell.isTutorialStarted)
            ftueStartModal.active = true
        else
            homePage.shell.startTutorial()
    }

    function openGeneralSettings() {
        AppController.track("home_hwinfo_gotogeneralsettings")
        pagesLoader.open(Pages.generalSettings, undefined, true)
    }

    Component.onCompleted: {
        if (SysMonController.enabled)
            SysMonController.start()
    }
    Component.onDestruction: SysMonController.stop()

    AppsModel {
        id: appsModel
        // The applications model's CreatedAt role: the newest applications first.
        sortRole: 0x0100 + 6
        sortAscending: false
    }

    Loader {
        id: ftueStartModal
        objectName: "ftueStartModal"
        active: false
        sourceComponent: FTUEStartModal {}
        onLoaded: {
            item.mainWindow = homePage.mainWindow
            item.holder = ftueStartModal
            item.carousel = bannerCarousel
        }
    }

    // Opens by itself when the account's provider reward is new.
    ISPModal {
        id: ispModal
        objectName: "ispModal"
        controller: ProfileController
    }

    content: ColumnLayout {
        id: containerRoot
        width: parent ? parent.width : 0
        spacing: 0

        RecentApps {
            Layout.topMargin: 36
            Layout.preferredWidth: containerRoot.width
            listViewModel: homePage.games
            isErrorMode: false
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.preferredHeight: Theme.scale < 1 ? 290 : 350
            Layout.topMargin: Theme.scale < 1 ? 24 : 0
            Layout.bottomMargin: Theme.scale < 1 ? 0 : 34
            spacing: 24

            BannerCarousel {
                id: bannerCarousel
                objectName: "bannerCarousel"
                Layout.preferredHeight: 250
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignVCenter
                Layout.topMargin: 10
                isErrorMode: false
                visible: isDataEmpty === 0
            }
            LastSessionData {
                objectName: "lastSessionCard"
                Layout.preferredHeight: 250
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignVCenter
                Layout.topMargin: 10
                isErrorMode: false
            }
        }

        ColumnLayout {
            id: yourComputer
            objectName: "yourComputer"
            Layout.preferredHeight: 250
            Layout.preferredWidth: containerRoot.width
            Layout.bottomMargin: 40
            visible: SysMonController.enabled && SysMonController.available

            RowLayout {
                Layout.bottomMargin: 30
                MorvaneText {
                    textStyle: Theme.textHeading
                    text: qsTr("Hardware Information")
                    color: Theme.textLight
                    font.styleName: "Bold"
                }
                Item { Layout.fillWidth: true }
                MorvaneText {
                    id: settingsLink
                    objectName: "generalSettingsLink"
                    textStyle: Theme.textBodyStrong
                    Layout.alignment: Qt.AlignVCenter
                    Layout.rightMargin: 50
                    text: qsTr("Go to General Settings")
                    color: Theme.textSecondary
                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: homePage.openGeneralSettings()
                    }
                    Text {
                        objectName: "generalSettingsChevron"
                        anchors.left: parent.right
                        anchors.leftMargin: 8
                        anchors.verticalCenter: parent.verticalCenter
                        text: "\uf054"
                        color: Theme.textPrimary
                        font.family: Theme.iconFont
                        font.pixelSize: Math.max(Theme.px(16), 12)
                        MouseArea {
                            anchors.fill: parent
                            cursorShape: Qt.PointingHandCursor
                            onClicked: homePage.openGeneralSettings()
                        }
                    }
                }
            }

            Flickable {
                id: flickableHardwareInfo
                objectName: "flickableHardwareInfo"
                Layout.fillWidth: true
                Layout.preferredHeight: 400
                contentWidth: rowLayout.width
                contentHeight: rowLayout.height
                interactive: false
                flickableDirection: Flickable.HorizontalFlick
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.horizontal: CustomScrollBar { policy: ScrollBar.AlwaysOff }

                RowLayout {
                    id: rowLayout
                    spacing: 2
                    HardwareInfoCard {
                        id: cpuInfoCard
                        objectName: "cpuInfoCard"
                        Layout.preferredHeight: 400
                        Layout.preferredWidth: flickableHardwareInfo.width * 0.34
                        hardwareName: SysMonController.cpuName
                        hardwareFrequency: String(SysMonController.cpuFreq)
                        hardwareUsage: SysMonController.cpuUsage
                        hardwareType: "CPU"
                    }
                    HardwareInfoCard {
                        id: gpuInfoCard
                        objectName: "gpuInfoCard"
                        Layout.preferredHeight: 400
                        Layout.preferredWidth: flickableHardwareInfo.width * 0.34
                        hardwareName: SysMonController.gpuName
                        hardwareFrequency: String(SysMonController.gpuFreq)
                        hardwareUsage: SysMonController.gpuUsage
                        hardwareType: "GPU"
                    }
                    RAMInfoCard {
                        id: ramInfoCard
                        objectName: "ramInfoCard"
                        Layout.preferredHeight: 400
                        Layout.preferredWidth: flickableHardwareInfo.width * 0.34
                        Layout.rightMargin: 5
                        hardwareName: SysMonController.ramName
                        hardwareUsage: SysMonController.ramUsage
                        hardwareTotal: SysMonController.ramTotal
                        hardwareUsed: SysMonController.ramUsed
                        hideFrequency: true
                        hardwareType: "RAM"
                    }
                }
                Error {
                    visible: homePage.isErrorMode
                }
            }
        }

        News {
            objectName: "news"
            Layout.fillWidth: true
            Layout.preferredHeight: Theme.scale < 1 ? 330 : 420
            isErrorMode: false
        }

        AboutMorvane {
            objectName: "aboutMorvane"
            Layout.preferredHeight: 270
            Layout.preferredWidth: containerRoot.width
            Layout.topMargin: 30
            Layout.bottomMargin: 20
            isErrorMode: false
        }

        DynamicCarousel {
            objectName: "latestAddedApps"
            Layout.preferredHeight: 190
            Layout.fillWidth: true
            Layout.rightMargin: 5
            Layout.bottomMargin: 5
            listViewModel: homePage.games
            itemDelegateWidth: 285
            itemDelegateHeight: 95
            carouselTitle: qsTr("Latest added apps")
            carouselType: "latestAdded"
            isErrorMode: false
        }

        HelpCenter {
            objectName: "helpCenter"
            isErrorMode: false
        }
    }
}
