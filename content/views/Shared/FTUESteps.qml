import QtQuick

// The first-time tour's steps, in order: what each points at, on which page, what it says and
// which page event ends it. Re-evaluated when the interface language changes.
Item {
    id: ftueSteps

    // The six step records; the tour engine reads them through its own accessors.
    property var ftueStepsElements: [
        {
            object: "step1",
            text: qsTr("Choose the game or app to optimize"),
            screenUrl: "../content/views/GamesLibrary/GamesLibrary.qml",
            position: "left",
            styles: { width: 220 },
            content: [
                { type: "paragraph", text: qsTr("Use the search to quickly find the application you want to optimize.") }
            ],
            actions: [{ name: "gameSelected", next: 1 }]
        },
        {
            object: "step2",
            text: qsTr("Select a region or server for %1"),
            screenUrl: "../content/views/GamePage/GamePage.qml",
            position: "right",
            styles: { width: 220 },
            content: [
                { type: "paragraph", text: qsTr("Click here to open the selection of servers.") },
                { type: "spacer", height: 6 },
                { type: "paragraph", text: qsTr("You will have the opportunity to choose between Automatic, Manual or Community if available.") }
            ],
            actions: [{ name: "routeSelectionClicked", next: 2 }]
        },
        {
            object: "step3",
            text: qsTr("Route type selection"),
            screenUrl: "../content/views/GamePage/RegionSelection.qml",
            position: "right",
            styles: { width: 280 },
            content: [
                { type: "inlineTitleParagraph", title: qsTr("Automatic:"), text: qsTr(" dynamically selects the best route for your connection.") },
                { type: "spacer", height: 6 },
                { type: "inlineTitleParagraph", title: qsTr("Manual:"), text: qsTr(" lets you choose the server yourself.") },
                { type: "spacer", height: 6 },
                { type: "inlineTitleParagraph", title: qsTr("Community:"), text: qsTr(" lets you connect through a community server.") },
                { type: "spacer", height: 8 },
                { type: "paragraph", text: qsTr("Available route types depend on the selected app.") },
                { type: "spacer", height: 6 },
                { type: "paragraph", text: qsTr("If an option is unavailable or not displayed, it means that route type isn't supported for this app.") }
            ],
            actions: [{ name: "routeTypeSelected", next: 3 }]
        },
        {
            object: "step4",
            text: qsTr("Choose how to connect"),
            screenUrl: "../content/views/GamePage/RegionSelection.qml",
            position: "left",
            styles: { width: 280 },
            content: [
                { type: "inlineTitleParagraph", title: qsTr("Automatic:"), text: qsTr(" Choose \"All regions\" when available for the best results, or select your preferred region.") },
                { type: "spacer", height: 6 },
                { type: "inlineTitleParagraph", title: qsTr("Manual:"), text: qsTr(" First choose your region, then select the Morvane server you prefer.") },
                { type: "spacer", height: 6 },
                { type: "inlineTitleParagraph", title: qsTr("Community:"), text: qsTr(" Choose a community server from one of our partners to optimize and play.") },
                { type: "spacer", height: 8 },
                { type: "paragraph", text: qsTr("For best results, choose the destination server for your game (and not necessarily the one closest to your home) with the lowest latency available.") }
            ],
            actions: [{ name: "routeSelected", next: 4 }]
        },
        {
            object: "step5",
            text: qsTr("Advanced options"),
            screenUrl: "../content/views/GamePage/GamePage.qml",
            position: "left",
            styles: { width: 355 },
            content: [
                { type: "inlineTitleParagraph", title: qsTr("Redirect login:"), text: qsTr(" When you turn this on, Morvane sends your login through our servers. Note: Not every game has this option available.") },
                { type: "spacer", height: 6 },
                { type: "inlineTitleParagraph", title: qsTr("Re-optimize:"), text: qsTr(" This refreshes your game routes, but you might lose connection for a moment.") },
                { type: "spacer", height: 6 },
                { type: "inlineTitleParagraph", title: qsTr("Advanced settings:"), text: qsTr(" Here you can tweak more options for your connection, like prioritizing local routes.") },
                { type: "spacer", height: 8 },
                { type: "paragraphEmphasis", text: qsTr("Use these features only if you’re familiar with network settings or if you’re having trouble connecting to the game lobby.") }
            ],
            actions: [{ name: "advancedOptionsViewed", next: 5 }]
        },
        {
            object: "step6",
            text: qsTr("Ready to optimize"),
            screenUrl: "../content/views/GamePage/GamePage.qml",
            position: "left",
            styles: { width: 220 },
            content: [
                { type: "paragraph", text: qsTr("Now click \"Apply routes\" to optimize your connection.") }
            ],
            actions: [{ name: "applyRoutesClicked", next: -1 }]
        }
    ]
}
