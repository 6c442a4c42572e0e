pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtQuick.Templates as T
import AppsModel
import morvane

// The games library: every supported application in a searchable grid, with categories on the
// left, an index of letters beside the grid and a way to ask for a missing game.
Morvane_Page {
    id: gamesLibraryScreen
    objectName: "gamesLibraryPage"

    // True while a non-empty search leaves nothing: the empty state shows, the index hides.
    property bool searchNotFound: false
    // Set by an opener to open the request pop-up once the page is complete.
    property bool shouldOpenRequestPopup: false
    property alias requestGamePopup: requestGamePopup
    // The window the page is shown in, with the members pages use of it (tests hand in theirs).
    property var mainWindow: Window.window
    readonly property bool tourRunning: mainWindow ? mainWindow.isTutorialRunning : false

    // Reports a step of the first-time tour ({type: "gameSelected", game}).
    signal ftueEvent(var payload)

    function searchStatus() {
        searchNotFound = appsModel.rowCount() === 0 && textFieldSearchLibrary.text !== ""
    }

    function gameObject(row) {
        return { appId: row.id, gameName: row.name, gameIcon: row.icon, category: Scripts.getCategories(row.category) }
    }

    function openRequestPopup() { requestGamePopup.active = true }
    function openGamePage(game) { mainWindow.pagesLoader.open(Pages.gamePage, game) }

    function jumpToLetter(letter) {
        gamesRepeater.positionViewAtIndex(appsModel.getAlphabeticalIndex(letter), GridView.Beginning)
    }

    title: qsTr("Library")
    headerImage: "Library.png"
    scrollEnabled: false

    headerButtons: Button {
        id: buttonRequest
        objectName: "buttonRequest"
        anchors.right: parent ? parent.right : undefined
        width: buttonRequestLabel.implicitWidth + 28
        height: 44
        visible: gamesLibraryScreen.mainWindow ? gamesLibraryScreen.mainWindow.hasInternet : true
        onClicked: {
            AppController.track("game_request_initiated")
            gamesLibraryScreen.openRequestPopup()
        }
        HoverHandler {
            id: requestGameButtonHoverHandler
            cursorShape: Qt.PointingHandCursor
        }
        background: Rectangle {
            id: buttonRequestRectangle
            color: requestGameButtonHoverHandler.hovered ? Theme.surfaceHighlight : Theme.surfaceRaised
            radius: Theme.radiusSmall
            border.width: 1
            border.color: Theme.clear
        }
        contentItem: MorvaneText {
            id: buttonRequestLabel
            textStyle: Theme.textCardTitle
            text: qsTr("Request game")
            color: Theme.textPrimary
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }

    AppsModel {
        id: appsModel
        // The applications model's Enabled role: installed, then enabled games first.
        sortRole: 0x0100 + 8
        onCategoryChanged: value => {
            if (value === "")
                textFieldSearchLibrary.text = ""
            gamesLibraryScreen.searchStatus()
        }
        onFilterChanged: gamesLibraryScreen.searchStatus()
    }

    Connections {
        target: AppController
        function onInstalledGamesDiscovered() { appsModel.updateAlphabeticalIndexes() }
    }

    Component.onCompleted: {
        if (shouldOpenRequestPopup) {
            shouldOpenRequestPopup = false
            requestGamePopup.active = true
        }
        AppController.discoverInstalledApps()
    }

    content: ColumnLayout {
        id: gamesLibraryContent
        width: parent ? parent.width : 0
        // The grid scrolls by itself inside what the frame leaves under its header.
        height: gamesLibraryScreen.height - gamesLibraryScreen.reservedHeaderHeight - 50
        spacing: 0

        RowLayout {
            id: rootLibraryContainerRow
            spacing: Theme.px(32)
            Layout.fillWidth: true
            Layout.fillHeight: true

            ColumnLayout {
                Layout.minimumWidth: Theme.px(170)
                Layout.maximumWidth: Theme.px(170)
                Layout.fillHeight: true
                spacing: Theme.px(40)
                SideMenu {
                    id: sideMenuLibrary
                    filterModel: appsModel
                    Layout.fillWidth: true
                    Layout.preferredHeight: height
                    onCategoryChanged: {
                        if (alphabeticalIndexListView.currentIndex >= 0)
                            gamesLibraryScreen.jumpToLetter(alphabeticalIndexListView.model[alphabeticalIndexListView.currentIndex])
                    }
                }
                Item { Layout.fillHeight: true; Layout.fillWidth: true }
            }

            ColumnLayout {
                objectName: "step1"
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.alignment: Qt.AlignTop

                RowLayout {
                    spacing: 14
                    Layout.fillWidth: true
                    TextField {
                        id: textFieldSearchLibrary
                        objectName: "textFieldSearchLibrary"
                        Layout.fillWidth: true
                        Layout.preferredHeight: 44
                        placeholderText: qsTr("Search")
                        placeholderTextColor: Theme.textDim
                        color: Theme.white
                        font.family: Theme.textBody.family
                        font.pixelSize: Theme.textBody.pixelSize
                        verticalAlignment: TextInput.AlignVCenter
                        leftPadding: 1.5 * searchIconText.width
                        Behavior on implicitWidth { NumberAnimation { duration: 130; easing.type: Easing.InOutQuad } }
                        background: Rectangle {
                            id: textFieldSearchLibraryRectangle
                            color: Theme.surfaceRaised
                            border.color: Theme.surfaceRaised
                            radius: Theme.radiusMedium
                        }
                        onTextChanged: {
                            if (text.length > 50) {
                                text = text.substring(0, 50)
                                return
                            }
                            appsModel.filter = text
                            appsModel.filterSearchTags = true
                            appsModel.updateAlphabeticalIndexes()
                        }
                        MorvaneText {
                            id: searchIconText
                            textStyle: Theme.textIconLarge
                            text: "\uf002"
                            color: Theme.textPrimary
                            width: 24
                            height: parent.height
                            x: Theme.px(10)
                            y: 13
                        }
                    }
                }

                Rectangle {
                    objectName: "librarySearchEmptyState"
                    Layout.preferredWidth: textFieldSearchLibrary.width
                    Layout.preferredHeight: Theme.scale < 1 ? 200 : 220
                    color: Theme.surface
                    radius: Theme.radiusPanel
                    visible: gamesLibraryScreen.searchNotFound
                    EmptyStateComponent {
                        objectName: "libraryEmptyState"
                        anchors.centerIn: parent
                        height: parent.height * 0.6
                        width: parent.width
                        visible: parent.visible
                        iconSource: ""
                        noResultText: qsTr("No results")
                        textNotFound: qsTr("We could not find \"%1\".").arg(textFieldSearchLibrary.text)
                        auxTextNotFound: qsTr("Did not find what you wanted? <a href=\"#\"> Request Game </a>")
                        onLinkActivatedAction: {
                            if (!gamesLibraryScreen.tourRunning)
                                gamesLibraryScreen.openRequestPopup()
                        }
                    }
                }

                RowLayout {
                    Layout.topMargin: Theme.px(16)
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    spacing: 0

                    GridView {
                        id: gamesRepeater
                        objectName: "gamesRepeater"
                        // The first letter a tile last handed to the index while the grid was flicked.
                        property string lastLoadedLetter: ""

                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        model: appsModel
                        cellWidth: 130
                        cellHeight: 130
                        clip: true
                        ScrollBar.vertical: CustomScrollBar { policy: ScrollBar.AsNeeded }
                        Component.onCompleted: appsModel.updateAlphabeticalIndexes()
                        delegate: GameTile {}
                    }

                    ColumnLayout {
                        Layout.fillHeight: true
                        Layout.preferredWidth: 12
                        Item { Layout.fillHeight: true }
                        ListView {
                            id: alphabeticalIndexListView
                            objectName: "alphabeticalIndexListView"

                            function updateCurrentLetterIndex(letter) {
                                currentIndex = letter < "A" ? 0 : model.indexOf(letter)
                            }

                            visible: !gamesLibraryScreen.searchNotFound
                            Layout.fillHeight: true
                            Layout.minimumHeight: contentHeight
                            Layout.maximumHeight: contentHeight
                            Layout.preferredWidth: 20
                            Layout.alignment: Qt.AlignCenter
                            spacing: Theme.px(2)
                            cacheBuffer: 0
                            interactive: false
                            model: ["#", "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P",
                                "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z"]
                            delegate: MorvaneText {
                                id: letterText
                                required property string modelData
                                required property int index
                                readonly property bool current: alphabeticalIndexListView.currentIndex === index
                                objectName: "indexLetter_" + modelData
                                text: modelData
                                width: alphabeticalIndexListView.width
                                font.pixelSize: current ? Theme.px(Theme.fontSizeSubtitle)
                                                        : Math.max(Theme.px(Theme.fontSizeBody), Theme.fontSizeSmall)
                                // The scale applies on top of the scaled type, so that 27 entries fit the compact window.
                                height: Theme.px(font.pixelSize + 4)
                                horizontalAlignment: Text.AlignHCenter
                                verticalAlignment: Text.AlignVCenter
                                color: indexMouseArea.containsMouse ? Theme.red : (current ? Theme.textPrimary : Theme.textDim)
                                // The current entry's pill (this Qt cannot build a bound file's highlight component).
                                Rectangle {
                                    z: -1
                                    anchors.fill: parent
                                    visible: letterText.current
                                    color: Theme.textDim
                                    radius: width / 2
                                }
                                MouseArea {
                                    id: indexMouseArea
                                    objectName: "indexMouseArea"
                                    anchors.fill: parent
                                    hoverEnabled: true
                                    cursorShape: Qt.PointingHandCursor
                                    onClicked: {
                                        alphabeticalIndexListView.currentIndex = letterText.index
                                        gamesLibraryScreen.jumpToLetter(letterText.modelData)
                                    }
                                }
                            }
                        }
                        Item { Layout.fillHeight: true }
                    }
                }
            }
        }
    }

    // One game of the grid: its icon, a badge while it is optimised, its name and a menu.
    component GameTile: Rectangle {
        id: gameModelImageColumn
        required property var model
        required property int index

        property bool menuOpened: false
        readonly property int yoff: Math.round(y - gamesRepeater.contentY)
        readonly property real gridBottom: gamesRepeater.y + gamesRepeater.height
        readonly property bool isFullyVisible: yoff > gridBottom - 260 && yoff < gridBottom - 130
        readonly property string categoryWord: Scripts.getCategories(model.category) ?? ""

        objectName: "gameTile_" + model.id
        width: 130
        height: 130
        radius: Theme.radiusLarge
        color: threeDotsMousearea.containsMouse || menuOpened ? Theme.surface
             : appMouseArea.containsMouse ? Theme.surfaceRaisedHover : Theme.clear

        onIsFullyVisibleChanged: {
            if (!gamesRepeater.flicking || model.name.length === 0)
                return
            const letter = model.name.charAt(0).toUpperCase()
            if (letter === gamesRepeater.lastLoadedLetter || model.enabled)
                return
            gamesRepeater.lastLoadedLetter = letter
            alphabeticalIndexListView.updateCurrentLetterIndex(letter)
        }

        function disable() { gameModelImageColumn.model.enabled = false }

        Item {
            id: tileContent
            anchors.fill: parent
            AppIcon {
                id: gameImage
                iconSource: gameModelImageColumn.model.icon
                width: Theme.px(53)
                height: Theme.px(53)
                anchors.top: parent.top
                anchors.topMargin: 12
                anchors.horizontalCenter: parent.horizontalCenter
                Rectangle {
                    objectName: "enabledBadge"
                    visible: gameModelImageColumn.model.enabled
                    color: Theme.greenLight
                    border.width: 2
                    border.color: Theme.black
                    width: Theme.px(16)
                    height: width
                    radius: width / 2
                    anchors.top: parent.top
                    anchors.right: parent.right
                    anchors.topMargin: -5
                    anchors.rightMargin: -5
                }
                MorvaneText {
                    id: modelNameText
                    objectName: "tileName"
                    text: gameModelImageColumn.model.name
                    textStyle: Theme.textBody
                    color: Theme.textSecondary
                    width: gameModelImageColumn.width
                    anchors.top: parent.bottom
                    anchors.topMargin: 10
                    anchors.horizontalCenter: parent.horizontalCenter
                    wrapMode: Text.WordWrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    horizontalAlignment: Text.AlignHCenter
                    MouseArea {
                        id: gameNameArea
                        objectName: "gameNameArea"
                        anchors.fill: parent
                        hoverEnabled: true
                        cursorShape: Qt.PointingHandCursor
                    }
                }
            }
            MouseArea {
                id: appMouseArea
                objectName: "tileMouseArea"
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: {
                    const game = gamesLibraryScreen.gameObject(gameModelImageColumn.model)
                    console.log("FTUE SEND:", JSON.stringify(game))
                    if (gamesLibraryScreen.tourRunning) {
                        gamesLibraryScreen.ftueEvent({ type: "gameSelected", game: game })
                        return
                    }
                    if (!gameModelImageColumn.menuOpened)
                        gamesLibraryScreen.openGamePage(game)
                    gameModelImageColumn.menuOpened = false
                }
            }
        }

        Rectangle {
            width: 10
            height: 15
            color: Theme.clear
            anchors.top: parent.top
            anchors.topMargin: 15
            anchors.right: parent.right
            anchors.rightMargin: 15
            MorvaneText {
                id: threeDotsButton
                anchors.centerIn: parent
                text: "\uf142"
                textStyle: Theme.scale < 1 ? Theme.textIcon : Theme.textIconTitle
                color: rectThreeDotsMousearea.containsMouse ? Theme.red : Theme.textPrimary
                MouseArea {
                    id: threeDotsMousearea
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                }
            }
            MouseArea {
                id: rectThreeDotsMousearea
                objectName: "threeDotsMouseArea"
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                enabled: !gamesLibraryScreen.tourRunning
                onClicked: {
                    menuThreeDots.popup()
                    gameModelImageColumn.menuOpened = true
                }
            }
        }

        Menu {
            id: menuThreeDots
            objectName: "tileMenu"
            onClosed: gameModelImageColumn.menuOpened = false
            background: Rectangle {
                implicitWidth: appText.text.length < 15 ? 170 : 9 * appText.text.length
                implicitHeight: gameModelImageColumn.model.enabled ? 20 : 40
                color: Theme.surfaceRaised
                radius: Theme.radiusMedium
            }
            MenuItem {
                id: controlDisconnect
                objectName: "tileMenuDisable"
                height: gameModelImageColumn.model.enabled ? 48 : 0
                width: parent ? parent.width : 0
                text: qsTr("Disable %1").arg(gameModelImageColumn.categoryWord)
                onClicked: {
                    if (gamesLibraryScreen.mainWindow.isAppActive(gameModelImageColumn.model.name)) {
                        const loader = gamesLibraryScreen.mainWindow.modalDisconnectionWarningDialog
                        loader.active = true
                        loader.appName = gameModelImageColumn.model.name
                        loader.acceptCb = gameModelImageColumn.disable
                    } else {
                        gameModelImageColumn.disable()
                    }
                    menuThreeDots.close()
                }
                background: Rectangle {
                    id: viewMoreRectangle
                    height: controlDisconnect.height
                    width: parent ? parent.width : 0
                    radius: Theme.radiusMedium
                    color: disableHover.hovered ? Theme.menuItemHover : Theme.surfaceRaised
                    HoverHandler { id: disableHover; cursorShape: Qt.PointingHandCursor }
                }
                contentItem: MorvaneText {
                    id: appText
                    text: controlDisconnect.text
                    textStyle: Theme.textBody
                    color: Theme.textLight
                    leftPadding: 20
                    verticalAlignment: Text.AlignVCenter
                    visible: controlDisconnect.height > 0
                }
            }
            MenuItem {
                id: configureItem
                objectName: "tileMenuConfigure"
                height: 48
                width: parent ? parent.width : 0
                text: qsTr("Configure")
                onClicked: {
                    if (!gamesLibraryScreen.tourRunning)
                        gamesLibraryScreen.openGamePage(gamesLibraryScreen.gameObject(gameModelImageColumn.model))
                    menuThreeDots.close()
                    gameModelImageColumn.menuOpened = false
                }
                background: Rectangle {
                    id: deleteRecentRectangle
                    height: 48
                    width: parent ? parent.width : 0
                    radius: Theme.radiusMedium
                    color: configureHover.hovered ? Theme.menuItemHover : Theme.surfaceRaised
                    HoverHandler { id: configureHover; cursorShape: Qt.PointingHandCursor }
                }
                contentItem: MorvaneText {
                    text: configureItem.text
                    textStyle: Theme.textBody
                    color: Theme.textLight
                    leftPadding: 20
                    verticalAlignment: Text.AlignVCenter
                }
            }
        }
    }

    // The request pop-up lives only while it is shown: every opening starts afresh.
    Loader {
        id: requestGamePopup
        objectName: "requestGamePopupLoader"
        active: false
        visible: active
        width: gamesLibraryScreen.width
        height: gamesLibraryScreen.height
        source: "RequestGamePopup.qml"
        onLoaded: {
            const popup = item as T.Popup
            gamesLibraryScreen.mainWindow.setOverlay(true)
            popup.open()
        }
    }

    // The pop-up starts and stops the process monitoring itself; closed, it goes.
    Connections {
        target: requestGamePopup.item
        ignoreUnknownSignals: true
        function onClosed() {
            requestGamePopup.active = false
            gamesLibraryScreen.mainWindow.setOverlay(false)
        }
    }
}
