pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import morvane

// The recent applications as cards: switch their optimisation on and off (warning first
// when live connections would be cut), remove them, open their game page.
ColumnLayout {
    id: connectionColumnLayout
    // The window, as the shell gives every part of it: the only read of the document that loads
    // it, which the linter cannot see from here.
    readonly property var shell: main // qmllint disable unqualified

    property bool isHomePage: false
    readonly property var recentApps: RecentAppsController.recentApps

    signal configureRoutesClicked(int appId)
    signal optimizeClicked()

    spacing: 0

    function warningDialog() { return connectionColumnLayout.shell.modalDisconnectionWarningDialog }

    RowLayout {
        visible: connectionColumnLayout.isHomePage
        Layout.fillWidth: true
        Layout.bottomMargin: 24

        MorvaneText {
            textStyle: Theme.textHeading
            text: qsTr("Connections")
            color: Theme.textLight
        }
        Item { Layout.fillWidth: true }
        MorvaneButton {
            id: goToConnectionsButton
            objectName: "goToConnectionsButton"
            kind: MorvaneButton.Flat
            Layout.alignment: Qt.AlignVCenter
            Layout.preferredHeight: 44
            radius: Theme.radiusMedium
            contentItem: RowLayout {
                spacing: 8
                MorvaneText {
                    textStyle: Theme.textCardTitle
                    text: qsTr("Go to Connections")
                    Layout.alignment: Qt.AlignLeft
                    Layout.leftMargin: 6
                    color: Theme.textPrimary
                }
                Text {
                    text: "\uf054"
                    font.family: Theme.iconFont
                    Layout.alignment: Qt.AlignRight
                    Layout.rightMargin: 6
                    Layout.topMargin: 3
                    color: Theme.textPrimary
                    font.pixelSize: Math.max(Theme.px(16), 12)
                }
            }
            onClicked: pagesLoader.open(Pages.connectionPage, null, true)
        }
    }

    OptimizeButtonComponent {
        id: optmizeButton
        objectName: "optimizeButton"
        tutorialRunning: connectionColumnLayout.shell.isTutorialRunning
        onOptimizeClicked: {
            connectionColumnLayout.optimizeClicked()
            pagesLoader.open(Pages.gamesLibrary)
        }
        visible: connectionColumnLayout.recentApps.length === 0
        isHomePage: connectionColumnLayout.isHomePage
        Layout.fillWidth: true
        Layout.preferredHeight: 80
    }

    Flow {
        id: flowList
        objectName: "flowList"
        visible: !optmizeButton.visible
        Layout.fillWidth: true
        spacing: 24

        Repeater {
            id: repeaterBar
            objectName: "repeaterBar"
            model: Theme.scale === 1 ? connectionColumnLayout.recentApps.slice(0, 7)
                                                : connectionColumnLayout.recentApps.slice(0, 5)

            function openGamePage(id, name, icon, category) {
                pagesLoader.open(Pages.gamePage,
                                 { appId: id, gameName: name, gameIcon: icon,
                                   category: Scripts.getCategories(category) })
            }

            function findDelegateById(id) {
                for (var index = 0; index < repeaterBar.count; ++index) {
                    var item = repeaterBar.itemAt(index)
                    if (item && item.appId === id)
                        return item
                }
                return null
            }

            function setCardToggle(cardDelegate, checked) {
                if (cardDelegate)
                    cardDelegate.toggleSwitchChecked = checked
            }

            function toggleAppCard(appId, appName, appIcon, appCategory) {
                var makeAppEnabled = !RecentAppsController.getAppEnabled(appId)
                if (connectionColumnLayout.shell.isAppActive(appName) && !makeAppEnabled) {
                    var dialog = connectionColumnLayout.warningDialog()
                    dialog.active = true
                    dialog.appName = appName
                    dialog.acceptCb = function () {
                        try {
                            repeaterBar.switchApp(appId, appName, appIcon, appCategory, false)
                        } catch (error) {
                            console.error("acceptCb error:", error)
                        }
                    }
                    dialog.rejectCb = function () {
                        try {
                            repeaterBar.setCardToggle(repeaterBar.findDelegateById(appId), true)
                        } catch (error) {
                            console.error("rejectCb error:", error)
                        }
                    }
                    return
                }
                repeaterBar.switchApp(appId, appName, appIcon, appCategory, makeAppEnabled)
            }

            function switchApp(appId, appName, appIcon, appCategory, state) {
                if (RecentAppsController.setAppEnabled(appId, state))
                    return
                repeaterBar.setCardToggle(repeaterBar.findDelegateById(appId), false)
                repeaterBar.openGamePage(appId, appName, appIcon, appCategory)
            }

            function removeAppCard(appId, appName) {
                if (connectionColumnLayout.shell.isAppActive(appName)) {
                    var dialog = connectionColumnLayout.warningDialog()
                    dialog.active = true
                    dialog.appName = appName
                    dialog.acceptCb = function () { repeaterBar.confirmRemoval(appId) }
                    dialog.rejectCb = null
                    return
                }
                repeaterBar.confirmRemoval(appId)
            }

            function confirmRemoval(id) {
                try {
                    if (!RecentAppsController.setAppEnabled(id, false))
                        repeaterBar.setCardToggle(repeaterBar.findDelegateById(id), false)
                    // Switching off may have rebuilt the cards and moved this one.
                    var card = repeaterBar.findDelegateById(id)
                    if (card)
                        card.runExitAnimation()
                    else
                        repeaterBar.removePostAction(id)
                } catch (error) {
                    console.error("confirmCallback error:", error)
                }
            }

            function removePostAction(id) {
                AppController.trackApp("home_recentapp_deleteapp", id)
                RecentAppsController.removeApp(id)
            }

            delegate: CardsConnectionDelegate {
                id: card
                width: 301
                height: 90
                onToggleClicked: repeaterBar.toggleAppCard(card.modelData.id, card.modelData.name, card.modelData.icon,
                                                           card.modelData.category)
                onNeedOpenGamePage: repeaterBar.openGamePage(card.modelData.id, card.modelData.name, card.modelData.icon,
                                                             card.modelData.category)
                onCloseButtonClicked: repeaterBar.removeAppCard(card.modelData.id, card.modelData.name)
                onExitAnimationFinished: repeaterBar.removePostAction(card.appId)
                Component.onCompleted: card.configureRoutesClicked.connect(connectionColumnLayout.configureRoutesClicked)
            }
        }

        Rectangle {
            id: addCard
            objectName: "addCard"
            width: 301
            height: 90
            radius: Theme.radiusMedium
            color: addButtonMousearea.containsMouse ? Theme.surface : "transparent"
            border.width: 1
            border.color: addButtonMousearea.containsMouse ? "transparent" : Theme.surfaceHighlight

            Rectangle {
                visible: !addButtonMousearea.containsMouse
                anchors.centerIn: parent
                width: 40
                height: 40
                radius: 20
                color: Theme.surfaceRaised
                MorvaneText {
                    anchors.centerIn: parent
                    text: "\ue59e"
                    textStyle: Theme.textIcon
                    color: Theme.textPrimary
                }
            }
            RowLayout {
                visible: addButtonMousearea.containsMouse
                anchors.centerIn: parent
                spacing: 8
                MorvaneText {
                    text: "\ue59e"
                    textStyle: Theme.textIcon
                    color: Theme.textPrimary
                }
                MorvaneText {
                    textStyle: Theme.textCardTitle
                    text: qsTr("Add")
                    color: Theme.textPrimary
                }
            }
            MouseArea {
                id: addButtonMousearea
                objectName: "addButtonMousearea"
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: pagesLoader.open(Pages.gamesLibrary)
            }
        }
    }
}
