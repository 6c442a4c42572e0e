pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Controls
import QtQuick.Layouts
import AppsModel
import morvane

// The strip over the page area: the proxy switch, the game search and the window's
// buttons. Its empty area moves the window and ends a search.
Rectangle {
    id: navbarComponent
    // The window, as the shell gives every part of it: the only read of the document that loads
    // it, which the linter cannot see from here.
    readonly property var shell: main // qmllint disable unqualified

    // The routes' confirmation opened or closed, for the window's dimming.
    signal dialogOpenedChanged(bool opened)

    property string searchedText: ""
    property bool gameIsNotFound: false
    property bool isProxyRunning: AppController.proxyRunning
    readonly property int maxSearchLength: 50

    color: navbarComponent.shell.isUiVisible ? Theme.surface : "transparent"
    radius: Theme.windowRadius
    visible: navbarComponent.shell.isUiVisible

    function openGame(appId, gameName, gameIcon, gameCategory) {
        pagesLoader.open(Pages.gamePage,
                         { appId: appId, gameName: gameName, gameIcon: gameIcon,
                           category: Scripts.getCategories(gameCategory) })
    }

    AppsModel { id: appsModel }

    WindowDragArea {
        id: backgroundArea
        objectName: "navbarBackground"
        anchors.fill: parent
    }

    WindowButtons {
        id: actionButtons
        anchors.right: parent.right
        anchors.rightMargin: 15
        anchors.verticalCenter: parent.verticalCenter
        onMinimizeClicked: Window.window.showMinimized()
        onCloseClicked: Window.window.close()
    }

    RowLayout {
        id: rootLayout
        width: parent.width - actionButtons.width
        height: parent.height
        spacing: Theme.px(16)

        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.rightMargin: 16
            spacing: 0
            visible: navbarComponent.shell.isUiVisible

            ToggleSwitch {
                id: proxySwitch
                objectName: "proxySwitch"
                Layout.leftMargin: 25
                Layout.rightMargin: 25
                message: checked ? qsTr("Morvane ON") : qsTr("Morvane OFF")
                isChecked: navbarComponent.isProxyRunning
                disableAutoToggle: true
                enabled: navbarComponent.shell.hasInternet
                onChange: {
                    if (!navbarComponent.isProxyRunning) {
                        AppController.startProxy()
                    } else if (pagesLoader.currentPage === Pages.regionSelection) {
                        AppController.stopProxy()
                        pagesLoader.goBack()
                    } else {
                        AppController.stopProxy()
                    }
                }
            }

            Item { Layout.fillWidth: true }

            ColumnLayout {
                id: columnPopupSearch
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.rightMargin: Theme.scale !== 1 ? 5 : (sidebar.state === "open" ? 10 : Theme.px(30))

                TextField {
                    id: textFieldSearchNavbar
                    objectName: "navbarSearch"
                    Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
                    Layout.preferredHeight: Theme.px(40)
                    Layout.preferredWidth: Theme.px(300)
                    Behavior on Layout.preferredWidth { NumberAnimation { duration: 500; easing.type: Easing.InOutQuad } }
                    leftPadding: searchIconButton.width + 5
                    rightPadding: closeIconButton.width + 10
                    placeholderText: qsTr("Search")
                    placeholderTextColor: Theme.textDim
                    color: Theme.white
                    font.family: Theme.fontFamily
                    font.styleName: "Regular"
                    font.pixelSize: Theme.fontSizeBody
                    verticalAlignment: TextInput.AlignVCenter
                    hoverEnabled: true
                    background: Rectangle {
                        id: textFieldSearchNavbarRectangle
                        implicitWidth: 100
                        implicitHeight: 24
                        color: Theme.surfaceRaised
                        border.color: Theme.surfaceRaised
                        radius: Theme.radiusMedium
                    }

                    onFocusChanged: if (focus) AppController.track("topbar_search_client")
                    onActiveFocusChanged: {
                        if (!activeFocus) {
                            closeIconButton.visible = false
                            text = ""
                        }
                    }
                    onTextChanged: {
                        if (text.length > navbarComponent.maxSearchLength) {
                            text = text.substring(0, navbarComponent.maxSearchLength)
                            return
                        }
                        navbarComponent.searchedText = text
                        appsModel.filter = navbarComponent.searchedText
                        navbarComponent.gameIsNotFound = appsModel.rowCount() === 0
                        if (text.trim() === "") {
                            popupSearchGame.close()
                            closeIconButton.visible = false
                        } else {
                            popupSearchGame.open()
                            popupSearchGame.y = textFieldSearchNavbar.height + 10
                            closeIconButton.visible = true
                        }
                    }

                    Text {
                        id: searchIconButton
                        width: 40
                        height: 40
                        anchors.left: parent.left
                        anchors.top: parent.top
                        anchors.leftMargin: Theme.px(10)
                        anchors.topMargin: Theme.px(10)
                        text: "\uf002"
                        font.family: Theme.iconFont
                        font.pixelSize: Math.max(Theme.px(20), 16)
                        color: Theme.textPrimary
                        MouseArea {
                            id: iconSearchMouseArea
                            objectName: "navbarSearchIcon"
                            anchors.fill: parent
                            cursorShape: Qt.PointingHandCursor
                            onClicked: {
                                closeIconButton.visible = true
                                textFieldSearchNavbar.forceActiveFocus()
                            }
                        }
                    }

                    Text {
                        id: closeIconButton
                        objectName: "navbarSearchClear"
                        anchors.right: parent.right
                        anchors.top: parent.top
                        anchors.rightMargin: Theme.px(10)
                        anchors.topMargin: Theme.px(10)
                        text: "\uf00d"
                        font.family: Theme.iconFont
                        font.pixelSize: Math.max(Theme.px(20), 16)
                        color: Theme.textPrimary
                        visible: textFieldSearchNavbar.activeFocus || navbarComponent.searchedText !== ""
                        MouseArea {
                            id: closeIconBtnMouseArea
                            objectName: "navbarSearchClearArea"
                            anchors.fill: parent
                            cursorShape: Qt.PointingHandCursor
                            onClicked: clearSearch()
                            function clearSearch() {
                                closeIconButton.visible = false
                                textFieldSearchNavbar.text = ""
                                textFieldSearchNavbar.focus = false
                            }
                        }
                    }
                }

                Popup {
                    id: popupSearchGame
                    objectName: "navbarSearchPopup"
                    x: 0
                    width: columnPopupSearch.width
                    height: 250
                    padding: 0
                    closePolicy: Popup.CloseOnPressOutsideParent
                    onClosed: closeIconBtnMouseArea.clearSearch()
                    background: Rectangle { color: Theme.surfaceRaised; radius: Theme.radiusMedium }

                    contentItem: Rectangle {
                        id: rectanglePopup
                        color: "transparent"

                        ListView {
                            id: listView
                            objectName: "navbarSearchResults"
                            width: parent.width
                            height: navbarComponent.gameIsNotFound ? parent.height - Theme.px(36) : parent.height
                            model: appsModel
                            clip: true
                            ScrollBar.vertical: CustomScrollBar {
                                id: verticalScrollBar
                                policy: listView.count > Theme.px(4) ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
                                snapMode: ScrollBar.SnapAlways
                            }
                            onCountChanged: if (appsModel.rowCount() > 0) positionViewAtIndex(0, ListView.Beginning)

                            delegate: Rectangle {
                                id: resultRow
                                required property var model
                                width: popupSearchGame.width
                                height: 48
                                color: navGameSearchMouseArea.containsMouse ? Theme.surfaceRaisedHover : "transparent"

                                MouseArea {
                                    id: navGameSearchMouseArea
                                    objectName: "searchResult_" + gameName
                                    property int appId: resultRow.model.id
                                    property string gameName: resultRow.model.name
                                    property string gameIcon: resultRow.model.icon
                                    property string gameCategory: resultRow.model.category
                                    anchors.fill: parent
                                    hoverEnabled: true
                                    cursorShape: Qt.PointingHandCursor
                                    onClicked: {
                                        if (navbarComponent.shell.resetRouteSettings)
                                            dialogConfirmation.open()
                                        else
                                            navbarComponent.openGame(appId, gameName, gameIcon, gameCategory)
                                        popupSearchGame.close()
                                    }

                                    ModalComponentSetRoutesConfirmation {
                                        id: dialogConfirmation
                                        objectName: "navbarRoutesConfirmation"
                                        parent: Overlay.overlay
                                        onOpenedChanged: navbarComponent.dialogOpenedChanged(opened)
                                        onLeftButtonClicked: close()
                                        onRightButtonSetRoutesClicked: {
                                            navbarComponent.shell.resetRouteSettings = false
                                            GamePageController.continentSet = false
                                            close()
                                            navbarComponent.openGame(navGameSearchMouseArea.appId,
                                                                     navGameSearchMouseArea.gameName,
                                                                     navGameSearchMouseArea.gameIcon,
                                                                     navGameSearchMouseArea.gameCategory)
                                        }
                                    }
                                }

                                AppIcon {
                                    id: appGameIcon
                                    x: 14
                                    y: 14
                                    width: 20
                                    height: 20
                                    iconSource: navGameSearchMouseArea.gameIcon
                                    visible: !navbarComponent.gameIsNotFound
                                }

                                MorvaneText {
                                    id: listViewText
                                    textStyle: Theme.textBody
                                    anchors.left: appGameIcon.right
                                    anchors.leftMargin: 8
                                    y: 14
                                    width: Theme.scale < 1 ? resultRow.width * 0.75 : resultRow.width
                                    text: navGameSearchMouseArea.gameName
                                    color: Theme.textLight
                                    horizontalAlignment: Text.AlignLeft
                                    verticalAlignment: Text.AlignVCenter
                                    elide: Text.ElideRight
                                    visible: !navbarComponent.gameIsNotFound
                                }
                            }
                        }

                        NavbarNotFound {
                            anchors.centerIn: parent
                            visible: navbarComponent.gameIsNotFound
                            popupWidth: popupSearchGame.width
                            searchedText: navbarComponent.searchedText
                            onRequestClicked: {
                                if (Scripts.getCurrentPage() === "library")
                                    pagesLoader.item.requestGamePopup.active = true
                                else
                                    pagesLoader.open(Pages.gamesLibrary, { shouldOpenRequestPopup: true })
                                popupSearchGame.close()
                            }
                        }
                    }
                }
            }

            Item {
                Layout.preferredWidth: 30
                visible: Theme.scale !== 1 && sidebar.state === "open" && AppController.applicationLanguage === "ru_RU"
            }
        }
    }

    // The tour's shade: swallows every click on the bar, the window buttons included.
    Rectangle {
        id: sidebarBackground
        objectName: "navbarTourShade"
        anchors.fill: parent
        radius: Theme.windowRadius
        color: Theme.surfaceDeepest
        opacity: 0.85
        visible: navbarComponent.shell.isTutorialStarted && navbarComponent.shell.isTutorialRunning
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
            onClicked: (mouse) => mouse.accepted = true
        }
    }
}
