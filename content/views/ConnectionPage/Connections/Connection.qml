import QtQuick
import QtQuick.Layouts
import morvane

// One of three views: nothing enabled, waiting for a first connection, or the table.
StackLayout {
    id: connectionsStackLayout

    property var model: connectionsModel

    currentIndex: !AppController.hasEnabledApps ? 0 : connectionsModel.connectionsModelEmpty ? 1 : 2

    Component.onCompleted: {
        if (LoginController.isDevMode())
            model.loadMockedData()
    }

    ConnectionsEmptyState { Layout.alignment: Qt.AlignCenter }
    ConnectionsWaitingConnection { Layout.alignment: Qt.AlignCenter }
    ConnectionsClosed { Layout.alignment: Qt.AlignTop | Qt.AlignLeft }
}
