pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import AppsModel
import morvane

// The games library grid: every game whose ping can be measured, with a count, a search, a
// category list and empty states. Choosing a tile hands the game to the host, which opens the
// continent selection page with it or changes that page in place, and closes the library.
Rectangle {
    id: gamesRepeaterComponent

    property bool searchNotFound: false
    // Decided once: the model's count is a call, which no change re-reads.
    property bool noPingGamesAvailable: appsModelGames.rowCount() === 0
    property alias model: appsModelGames

    function searchStatus() {
        titlesNumber.numTitles = appsModelGames.rowCount()
        searchNotFound = titlesNumber.numTitles === 0 && textFieldSearchLibrary.text.length > 0
    }

    // A game chosen: its id, name, icon and category's label ("" for none); the host takes it on
    // and closes the library.
    signal gameChosen(int id, string name, string icon, string category)
    // The close mark: the host closes the library.
    signal closeRequested()

    function closeLibrary() { closeRequested() }

    function chooseGame(id, name, icon, category) {
        AppController.trackApp("pfg_selectedgame_click", id)
        const label = Scripts.getCategories(category)
        gameChosen(id, name, icon, label === undefined ? "" : label)
    }

    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    color: Theme.surface

    AppsModel {
        id: appsModelGames
        gamePingOnly: true
        // The Enabled role: installed first, then switched on, then by name.
        sortRole: 264
    }

    Connections {
        target: appsModelGames
        function onFilterChanged() { gamesRepeaterComponent.searchStatus() }
        function onCategoryChanged(value) {
            if (value === "")
                textFieldSearchLibrary.text = ""
            gamesRepeaterComponent.searchStatus()
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 17

        RowLayout {
            id: headerLibraryRowLayout
            Layout.fillWidth: true

            MorvaneText {
                textStyle: Theme.textTitle
                color: Theme.textPrimary
                text: qsTr("Library")
            }
            MorvaneText {
                id: titlesNumber
                objectName: "titlesNumber"
                property int numTitles: appsModelGames.rowCount()
                textStyle: Theme.textBodyStrong
                color: Theme.textSecondary
                leftPadding: 16
                visible: !gamesRepeaterComponent.searchNotFound
                text: qsTr("%1 results").arg(numTitles)
            }
            Item { Layout.fillWidth: true }
            Text {
                id: closeIconButton
                objectName: "closeIconButton"
                Layout.preferredWidth: 40
                Layout.preferredHeight: 40
                Layout.topMargin: 10
                font.family: Theme.iconFont
                font.pixelSize: Theme.fontSizeTitle
                color: Theme.textPrimary
                text: "\uf00d"
                MouseArea {
                    objectName: "closeLibraryArea"
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: gamesRepeaterComponent.closeLibrary()
                }
            }
        }

        RowLayout {
            id: searchLibraryRowLayout
            Layout.fillWidth: true
            spacing: 16

            PingSearchField {
                id: textFieldSearchLibrary
                objectName: "librarySearchField"
                Layout.fillWidth: true
                Layout.preferredHeight: 44
                live: false
                enabled: !gamesRepeaterComponent.noPingGamesAvailable
                placeholderText: qsTr("Search for a game")
                onSearched: (text) => {
                    appsModelGames.filter = text
                    appsModelGames.filterSearchTags = true
                }
            }
            Rectangle {
                id: divider
                Layout.preferredWidth: 1
                Layout.preferredHeight: 22
                color: Theme.surfaceHighlight
            }
            Rectangle {
                id: sortButton
                objectName: "categoryButton"
                Layout.preferredWidth: 52
                Layout.preferredHeight: 44
                radius: Theme.radiusSmall
                border.width: 1
                border.color: Theme.line
                color: popupFilters.opened ? Theme.line : filterMouseArea.containsMouse ? Theme.surfaceRaised : "transparent"
                Text {
                    anchors.centerIn: parent
                    font: Theme.textIconSmall
                    color: Theme.textPrimary
                    text: "\uf0dc"
                }
                MouseArea {
                    id: filterMouseArea
                    objectName: "categoryMouseArea"
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    enabled: !gamesRepeaterComponent.noPingGamesAvailable
                    onClicked: popupFilters.open()
                }
            }
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.topMargin: 7
            Layout.bottomMargin: 12
            color: "transparent"
            radius: Theme.radiusMedium
            border.width: 1
            border.color: Theme.surfaceHighlight

            GridView {
                id: gamesRepeater
                objectName: "gamesRepeater"
                anchors.fill: parent
                anchors.margins: 20
                cellWidth: 130
                cellHeight: 130
                clip: true
                model: appsModelGames
                ScrollBar.vertical: CustomScrollBar { policy: ScrollBar.AsNeeded }

                delegate: Rectangle {
                    id: gameModelImageColumn
                    required property int id
                    required property string name
                    required property string icon
                    required property string category
                    objectName: "gameTile_" + id
                    width: 130
                    height: 130
                    radius: Theme.radiusLarge
                    color: appMouseArea.containsMouse ? Theme.surfaceRaisedHover : "transparent"

                    AppIcon {
                        id: gameImage
                        iconSource: gameModelImageColumn.icon
                        width: 53
                        height: width
                        anchors.top: parent.top
                        anchors.topMargin: 12
                        anchors.horizontalCenter: parent.horizontalCenter
                    }
                    MorvaneText {
                        objectName: "modelNameText"
                        anchors.top: gameImage.bottom
                        anchors.topMargin: 10
                        anchors.horizontalCenter: gameImage.horizontalCenter
                        width: parent.width
                        color: Theme.textSecondary
                        wrapMode: Text.WordWrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                        horizontalAlignment: Text.AlignHCenter
                        text: gameModelImageColumn.name
                    }
                    MouseArea {
                        id: appMouseArea
                        objectName: "appMouseArea"
                        anchors.fill: parent
                        hoverEnabled: true
                        cursorShape: Qt.PointingHandCursor
                        onClicked: gamesRepeaterComponent.chooseGame(gameModelImageColumn.id, gameModelImageColumn.name,
                                                                     gameModelImageColumn.icon, gameModelImageColumn.category)
                    }
                }
            }

            Rectangle {
                id: emptyHolder
                anchors.centerIn: parent
                width: parent.width
                height: Theme.scale < 1 ? 200 : 220
                color: "transparent"

                EmptyStateComponent {
                    objectName: "librarySearchNotFound"
                    anchors.centerIn: parent
                    width: parent.width
                    height: parent.height * 0.6
                    visible: gamesRepeaterComponent.searchNotFound
                    iconSource: "\uf002"
                    noResultText: qsTr("No results")
                    textNotFound: qsTr("We could not find \"%1\". The game may not be available for ping measurement right now.")
                                  .arg(textFieldSearchLibrary.text)
                }
                EmptyStateComponent {
                    objectName: "libraryNoPingGames"
                    anchors.centerIn: parent
                    width: parent.width
                    height: parent.height * 0.6
                    visible: gamesRepeaterComponent.noPingGamesAvailable
                    iconSource: "\ue36a"
                    noResultText: qsTr("Ping measurement unavailable")
                    textNotFound: qsTr("It could be a server issue or a temporary error. Please try again later.")
                }
            }
        }
    }

    Rectangle {
        id: popupAnchor
        width: 1
        height: 1
        visible: false
        x: sortButton.x + sortButton.width - (popupFilters.finalWidth + 30)
        y: sortButton.y
    }

    PingOptionsPopup {
        id: popupFilters
        objectName: "categoryPopup"
        x: popupAnchor.x
        y: sortButton.y + 125
        closeOnChoice: false
        entries: [
            { option: qsTr("All programs"), key: "" },
            { option: qsTr("Games"), key: "game" },
            { option: qsTr("Browser"), key: "browser" },
            { option: qsTr("Voice"), key: "voice" },
            { option: qsTr("Launcher"), key: "launcher" },
            { option: qsTr("Streaming"), key: "streaming" },
            { option: qsTr("Emulator"), key: "emulator" }
        ]
        onChosen: (index, key) => {
            appsModelGames.category = key
            if (appsModelGames.category === "")
                appsModelGames.filter = ""
        }
    }
}
