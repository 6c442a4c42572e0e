import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import morvane

// The recent applications' bar and, below it, one of four states: nothing configured,
// waiting for a first connection, the live connections, or offline. It also closes the
// first-time tour with its finishing dialog.
Morvane_Page {
    id: connectionPageItem
    // The window, as the shell gives every part of it: the only read of the document that loads
    // it, which the linter cannot see from here.
    readonly property var shell: main // qmllint disable unqualified

    readonly property bool showEmptyState: !AppController.hasEnabledApps && connectionsModel.connectionsModelEmpty
                                           && connectionPageItem.shell.hasInternet
    readonly property bool showWaiting: AppController.hasEnabledApps && connectionsModel.connectionsModelEmpty
                                        && connectionPageItem.shell.hasInternet
    readonly property bool showTable: AppController.hasEnabledApps && !connectionsModel.connectionsModelEmpty
                                      && connectionPageItem.shell.hasInternet
    readonly property alias ftueCompletionModalLoader: ftueCompletionModalLoader

    title: qsTr("Connections")
    headerImage: "Connections.png"
    scrollEnabled: containerRoot.height + 100 > (parent ? parent.height : 0)

    function consumeFtueCompletionModalFlag() {
        if (!connectionPageItem.shell.shouldShowFtueCompletionModal)
            return
        ftueCompletionModalLoader.active = true
        connectionPageItem.shell.shouldShowFtueCompletionModal = false
    }

    Component.onCompleted: consumeFtueCompletionModalFlag()

    Connections {
        target: connectionPageItem.shell
        function onShouldShowFtueCompletionModalChanged() { connectionPageItem.consumeFtueCompletionModalFlag() }
    }

    headerButtons: Item {
        anchors.fill: parent
        MorvaneButton {
            id: startGuidedTourButton
            objectName: "startGuidedTourButton"
            kind: MorvaneButton.Outline
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            implicitHeight: 44
            // The label keeps the design's extra 10 on its left.
            implicitWidth: label.implicitWidth + 24
            horizontalPadding: 12
            label.leftPadding: 10
            label.horizontalAlignment: Text.AlignLeft
            visible: !connectionPageItem.shell.isTutorialRunning
            text: qsTr("Tutorial")
            font.pixelSize: Theme.fontSizeBody
            radius: Theme.radiusMedium
            borderColor: Theme.lineMuted
            onClicked: connectionPageItem.shell.openGuidedTourModal()
        }
    }

    content: ColumnLayout {
        id: containerRoot
        objectName: "containerRoot"
        width: parent ? parent.width : 0
        spacing: 20

        function calculatePreferredHeight() {
            var length = RecentAppsController.recentApps.length
            var height = 487
            if (length !== 0)
                height -= 10
            if (length >= 4)
                height -= 114
            return height * Theme.scale
        }

        ConnectionBar {
            id: connectionBar
            isHomePage: false
            Layout.alignment: Qt.AlignTop
            Layout.preferredWidth: containerRoot.width
        }

        Loader {
            id: connectionsEmptyState
            objectName: "connectionsEmptyStateLoader"
            active: connectionPageItem.showEmptyState
            visible: active
            Layout.alignment: Qt.AlignHCenter
            Layout.fillWidth: true
            Layout.preferredHeight: containerRoot.calculatePreferredHeight()
            sourceComponent: ConnectionsEmptyState {}
        }

        Loader {
            id: connectionsWaitingConnection
            objectName: "connectionsWaitingLoader"
            active: connectionPageItem.showWaiting
            visible: active
            Layout.alignment: Qt.AlignHCenter
            Layout.fillWidth: true
            Layout.preferredHeight: containerRoot.calculatePreferredHeight()
            sourceComponent: ConnectionsWaitingConnection {}
        }

        Loader {
            id: connectionsClosed
            objectName: "connectionsTableLoader"
            active: connectionPageItem.showTable
            visible: active
            Layout.alignment: Qt.AlignHCenter
            Layout.fillWidth: true
            Layout.preferredHeight: item ? (item as Item).implicitHeight : 0
            sourceComponent: ConnectionsClosed {}
        }

        Loader {
            id: offlineLoader
            objectName: "offlineLoader"
            active: !connectionPageItem.shell.hasInternet
            visible: active
            Layout.alignment: Qt.AlignHCenter
            Layout.fillWidth: true
            // As tall as its card: a shorter loader let the centred card reach over the bar above.
            Layout.preferredHeight: Theme.px(480)
            sourceComponent: Item {
                OfflineCardSurface {
                    id: offlineSurface
                    objectName: "offlineSurface"
                    anchors.centerIn: parent
                    width: Theme.px(380)
                    height: Theme.px(480)
                    OfflineAnimation {
                        anchors.fill: parent
                        imageWidth: 251
                        imageHeight: 214
                        textWidth: offlineSurface.width
                    }
                }
            }
        }
    }

    Loader {
        id: ftueCompletionModalLoader
        objectName: "ftueCompletionModalLoader"
        active: false
        visible: active
        sourceComponent: ModalGuidedTour {
            isFinishVariant: true
            showAnimation: false
            headerPrimaryText: qsTr("ALL SET,")
            headerSecondaryText: qsTr("ENJOY!")
            titleText: qsTr("You configured your first application!")
            descriptionText: qsTr("Now, all you need is to open the game and enjoy the full experience of Morvane.")
            primaryButtonText: qsTr("Add another game")
            secondaryButtonText: qsTr("Enjoy now")
            startTutorialOnSecondaryAction: false
            Component.onCompleted: open()
        }
    }

    Connections {
        target: ftueCompletionModalLoader.item
        ignoreUnknownSignals: true
        function onPrimaryAction() {
            pagesLoader.open(Pages.gamesLibrary)
        }
        function onClosed() {
            ftueCompletionModalLoader.active = false
            connectionPageItem.shell.showToast(qsTr("Routes applied successfully!"), "success", 5, true, "",
                           qsTr("Start the game and enjoy a stable connection."))
        }
    }
}
