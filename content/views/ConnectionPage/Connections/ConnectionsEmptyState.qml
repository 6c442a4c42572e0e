import QtQuick
import morvane

// Shown while no application is optimised: an invitation with the quick set-up link.
Rectangle {
    color: Theme.surface
    radius: Theme.radiusSmall
    implicitWidth: parent ? parent.width : 0
    implicitHeight: parent ? parent.height : 0

    EmptyStateComponent {
        objectName: "connectionsEmptyState"
        anchors.centerIn: parent
        width: parent.width
        iconSource: "\ue099"
        noResultText: qsTr("No apps configured")
        textNotFound: qsTr("Add an app to configure an optimized route, improving stability and ping.")
        auxTextNotFound: qsTr("Need help? Run <a href=\"#\"> Quick Setup </a>")
        onLinkActivatedAction: main.startTutorial()
    }
}
