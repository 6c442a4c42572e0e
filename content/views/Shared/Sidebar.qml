pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import BuildInfo
import morvane

// The navigation column at the window's left: the logo, one entry per page, Profile and
// the version. It only asks the window to open a page; it opens nothing itself.
Rectangle {
    id: sideBarItem
    // The window, as the shell gives every part of it: the only read of the document that loads
    // it, which the linter cannot see from here.
    readonly property var shell: main // qmllint disable unqualified

    signal iconClicked(string qmlDocument, string nameInEvent, string stackPage)

    function pageEntry(image, text, nameInEvent, stackPage, subPages, mixpanelEvent, isNewFeature, shown) {
        return { image: image, text: text, nameInEvent: nameInEvent, stackPage: stackPage,
                 qmlDocument: Pages.file(stackPage), subPages: subPages, mixpanelEvent: mixpanelEvent,
                 isNewFeature: isNewFeature, visible: shown }
    }

    // Rebuilt whenever a count or a new-feature flag it reads changes.
    readonly property var pages: [
        pageEntry("\uf015", qsTr("Home"), "home", Pages.homePage, [Pages.homePage], "sidebar_home_client", false, true),
        pageEntry("\uf8dd", qsTr("Connections"), "connections", Pages.connectionPage,
                  [Pages.connectionPage, Pages.gamePage, Pages.regionSelection, Pages.connectionDetails],
                  "sidebar_connections_client", false, true),
        pageEntry("\ue196", qsTr("Library"), "library", Pages.gamesLibrary, [Pages.gamesLibrary],
                  "sidebar_library_client", false, true),
        pageEntry("\ue007", qsTr("Community servers"), "community_servers", Pages.communityServers,
                  [Pages.communityServers], "sidebar_cs_click", false, AppController.numCommunityServers > 0),
        pageEntry("\uf8da", qsTr("Network Analyzer"), "diagnostics", Pages.diagnostics, [Pages.diagnostics],
                  "sidebar_network_analyzer_client", false, true),
        pageEntry("\ue0fe", qsTr("PC Boost"), "performance_boost", Pages.performanceBoost, [Pages.performanceBoost],
                  "sidebar_fps_boost_client", !!FpsBoostController.newFeatureAvailable, true),
        pageEntry("\ue685", qsTr("Multi internet"), "multi_internet", Pages.multiInternet, [Pages.multiInternet],
                  "sidebar_multi_internet_client", false, true),
        pageEntry("\uf883", qsTr("Traffic Shaper"), "traffic_shaper", Pages.trafficShaper, [Pages.trafficShaper],
                  "sidebar_traffic_prioritizer",
                  // The traffic shaper's controller is not part of every build.
                  typeof TrafficShaperController !== "undefined" && !!TrafficShaperController.newFeatureAvailable,
                  true),
        pageEntry("\uf013", qsTr("General Settings"), "settings", Pages.generalSettings, [Pages.generalSettings],
                  "sidebar_config_client", !!GeneralSettingsController.newFeatureAvailable, true),
        pageEntry("\uf059", qsTr("Help Center"), "help", Pages.help, [Pages.help], "sidebar_help_center_client",
                  false, true)
    ]

    // Kept out of the timer's handler: the 6.4 compiler crashes on it there.
    function turnEntry(i) {
        var entry = columnItems.itemAt(i)
        if (entry)
            entry.state = sideBarItem.state === "open" ? "left" : "middle"
    }

    color: Theme.surface
    radius: Theme.windowRadius
    z: LayersManager.sidebarNavbarZ
    state: "close"

    states: [State { name: "close" }, State { name: "open" }]
    // The initial state runs no transition; each later change walks the entries anew.
    transitions: Transition {
        ScriptAction {
            script: {
                timerSidebar.index = 0
                timerSidebar.start()
            }
        }
    }

    // Turns the entries one after another, so that the change runs down the column.
    Timer {
        id: timerSidebar
        property int index: 0
        interval: 9
        repeat: false
        onTriggered: {
            sideBarItem.turnEntry(index)
            index = index + 1
            if (index !== 8)
                start()
        }
    }

    ColumnLayout {
        id: buttonColumn
        anchors.fill: parent
        spacing: 0

        RowLayout {
            id: logoRow
            Layout.fillWidth: true
            Layout.preferredHeight: Theme.px(70)
            SidebarModelDelegate {
                id: logo
                objectName: "sidebar_logo"
                Layout.preferredWidth: 50
                Layout.preferredHeight: 50
                Layout.alignment: Qt.AlignCenter
                image: "../../assets/images/icons/logo.svg"
                text: ""
                leftMargin: 10
                hovered: false
            }
        }

        Item { Layout.preferredHeight: Theme.px(10) }

        Repeater {
            id: columnItems
            model: sideBarItem.pages
            delegate: SidebarModelDelegate {
                required property var modelData
                required property int index
                objectName: "sidebar_" + modelData.nameInEvent
                Layout.preferredWidth: Theme.px(50)
                Layout.preferredHeight: Theme.px(50)
                Layout.bottomMargin: 3
                Layout.rightMargin: index === 0 ? 100 : 0
                Layout.alignment: Qt.AlignLeft
                image: modelData.image
                text: modelData.text
                subPages: modelData.subPages
                isNewFeature: modelData.isNewFeature
                visible: modelData.visible
                leftMargin: 10
                state: sideBarItem.state === "open" ? "left" : "middle"
                onClicked: {
                    if (modelData.mixpanelEvent !== "")
                        AppController.track(modelData.mixpanelEvent)
                    sideBarItem.iconClicked(modelData.qmlDocument, modelData.nameInEvent, modelData.stackPage)
                }
            }
        }

        Item { Layout.fillHeight: true }

        SidebarModelDelegate {
            objectName: "sidebar_profile"
            Layout.preferredWidth: Theme.px(50)
            Layout.preferredHeight: Theme.px(50)
            Layout.alignment: Qt.AlignLeft
            Layout.bottomMargin: Theme.scale === 1 ? 20 : 0
            image: "\uf007"
            text: qsTr("Profile")
            subPages: [Pages.profile]
            leftMargin: 10
            state: "middle"
            onClicked: {
                AppController.track("sidebar_profile_client")
                sideBarItem.iconClicked(Pages.file(Pages.profile), "profile", Pages.profile)
            }
        }

        Text {
            id: title
            objectName: "sidebarVersion"
            Layout.alignment: Qt.AlignLeft
            Layout.leftMargin: Theme.px(18)
            Layout.rightMargin: Theme.px(18)
            Layout.bottomMargin: 40
            text: "v%1".arg(BuildInfo.getMorvaneVersion())
            color: Theme.textSecondary
            font.family: Theme.fontFamily
            font.pixelSize: Theme.px(13)
        }
    }

    // The tour's shade: above every entry, it swallows the clicks meant for them.
    Rectangle {
        id: sidebarBackground
        objectName: "sidebarTourShade"
        anchors.fill: buttonColumn
        color: Theme.surfaceDeepest
        opacity: 0.85
        radius: Theme.windowRadius
        visible: sideBarItem.shell.isTutorialStarted && sideBarItem.shell.isTutorialRunning
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
            onClicked: (mouse) => mouse.accepted = true
        }
    }
}
