import QtQuick
import QtQuick.Layouts
import morvane

// The game page's body: the route diagram, or a panel that says why there is none.
Item {
    id: mainlyRect
    // The window, as the shell gives every part of it: the only read of the document that loads
    // it, which the linter cannot see from here.
    readonly property var shell: main // qmllint disable unqualified
    // The game page it is the body of: the game, its diagram flag and the way to the regions.
    required property var page
    objectName: "mainlyRect"

    visible: mainlyRect.shell.hasInternet
    Layout.preferredWidth: parent ? parent.width : 0
    Layout.bottomMargin: 40
    // Follows the choice alone: a diagram hidden for an unavailable server keeps its room.
    Layout.preferredHeight: mainlyRect.page.diagramVisible ? diagram.implicitHeight : emptyRectangle.height

    ColumnLayout {
        id: columnLayoutGamePage
        width: mainlyRect.width
        height: mainlyRect.height
        spacing: 0

        DiagramPage {
            id: diagram
            objectName: "diagram"
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop
            Layout.minimumHeight: implicitHeight
            Layout.preferredHeight: implicitHeight
            visible: !!mainlyRect.page.diagramVisible && !GamePageController.serverUnavailable
            appId: mainlyRect.page.appId
            gameName: mainlyRect.page.gameName
            gameIcon: mainlyRect.page.gameIcon
        }

        Rectangle {
            id: emptyRectangle
            objectName: "emptyRectangle"
            property real resizeAspectRatioEmptyState: Theme.scale < 1 ? 0.535 : 1
            property bool isNoRouteSelected: !mainlyRect.page.showDisableButton
            visible: !diagram.visible && (GamePageController.showEmptyState || isNoRouteSelected
                                          || GamePageController.serverUnavailable)
            color: Theme.surface
            height: 402 * resizeAspectRatioEmptyState
            Layout.preferredWidth: parent.width
            Layout.preferredHeight: height

            EmptyStateComponent {
                id: emptyStateServerUnavailable
                objectName: "emptyStateServerUnavailable"
                anchors.centerIn: parent
                width: parent.width
                visible: GamePageController.serverUnavailable
                imageSource: "qrc:/qt/qml/morvane/content/assets/images/serverUnavailableIcon.png"
                noResultText: qsTr("Server unavailable")
                textNotFound: qsTr("Looks like this selected server is taking a break.")
                auxTextNotFound: qsTr("Pick another one to keep gaming smooth.? <a href=\"#\"> Change server </a>")
                onLinkActivatedAction: mainlyRect.page.openRegionSelection()
            }
            EmptyStateComponent {
                id: emptyStateNoRouteSelected
                objectName: "emptyStateNoRouteSelected"
                anchors.centerIn: parent
                width: parent.width
                visible: emptyRectangle.isNoRouteSelected && !emptyStateServerUnavailable.visible
                iconSource: ""
                noResultText: qsTr("No game route yet")
                textNotFound: qsTr("Select route to improve gameplay. Diagram will appear.")
                auxTextNotFound: qsTr("Need guidance? <a href=\"#\"> Tutorial </a>")
                onLinkActivatedAction: mainlyRect.shell.startTutorial()
            }
        }
    }
}
