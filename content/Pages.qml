pragma Singleton
import QtQuick

// Every page the window opens, each named once: the name that the page stack, the sidebar's
// marks, the service's messages and the tests know it by, and its document.
QtObject {
    readonly property string login: "Login"
    readonly property string loadingScreen: "LoadingScreen"
    readonly property string homePage: "HomePage"
    readonly property string connectionPage: "ConnectionPage"
    readonly property string connectionDetails: "ConnectionDetails"
    readonly property string gamePage: "GamePage"
    readonly property string regionSelection: "RegionSelection"
    readonly property string gamesLibrary: "GamesLibrary"
    readonly property string communityServers: "CommunityServers"
    readonly property string diagnostics: "Diagnostics"
    readonly property string continentSelection: "ContinentSelection"
    readonly property string performanceBoost: "PerformanceBoost"
    readonly property string multiInternet: "MultiInternet"
    readonly property string trafficShaper: "TrafficShaper"
    readonly property string generalSettings: "GeneralSettings"
    readonly property string help: "Help"
    readonly property string profile: "Profile"

    // Relative to content/, where the page area resolves them.
    readonly property var files: ({
        [login]: "views/Login/Login.qml",
        [loadingScreen]: "views/LoadingScreen/LoadingScreen.qml",
        [homePage]: "views/HomePage/HomePage.qml",
        [connectionPage]: "views/ConnectionPage/ConnectionPage.qml",
        [connectionDetails]: "views/ConnectionPage/Connections/ConnectionsDetails/ConnectionDetails.qml",
        [gamePage]: "views/GamePage/GamePage.qml",
        [regionSelection]: "views/GamePage/RegionSelection.qml",
        [gamesLibrary]: "views/GamesLibrary/GamesLibrary.qml",
        [communityServers]: "views/CommunityServers/CommunityServers.qml",
        [diagnostics]: "views/ConnectionDiagnostics/Diagnostics.qml",
        [continentSelection]: "views/ConnectionDiagnostics/PingMonitoringTab/ContinentSelection.qml",
        [performanceBoost]: "views/PerformanceBoost/PerformanceBoost.qml",
        [multiInternet]: "views/MultiInternet/MultiInternet.qml",
        [trafficShaper]: "views/TrafficShaper/TrafficShaper.qml",
        [generalSettings]: "views/GeneralSettings/GeneralSettings.qml",
        [help]: "views/Help/Help.qml",
        [profile]: "views/Profile/Profile.qml"
    })
    // The document of a page; empty for a name that is no page.
    function file(name) { return files.hasOwnProperty(name) ? files[name] : "" }

    // The pages made with the window and its page stack as their required properties `shell` and
    // `pageStack`, in place of reading the window's ids.
    readonly property var shellPages: [diagnostics, continentSelection]
    function takesShell(name) { return shellPages.indexOf(name) >= 0 }
    // The name of the page whose document `url` is; empty for none.
    function nameOf(url) {
        const text = String(url)
        for (const name in files) {
            if (text.endsWith("/" + files[name]) || text === files[name])
                return name
        }
        return ""
    }

    // The pages that need more room than the window's own least width.
    readonly property var minimumWidths: ({
        [profile]: 950, [multiInternet]: 950, [generalSettings]: 950, [trafficShaper]: 950,
        [performanceBoost]: 950, [homePage]: 810, [gamePage]: 1000, [diagnostics]: 810
    })
}
