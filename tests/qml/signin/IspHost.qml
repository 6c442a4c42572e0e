import QtQuick
import morvane

// A page holding the provider reward dialog, beside the window's notifications dialog.
Item {
    id: page
    property alias notifications: notificationsDialog
    property alias controller: fakeController
    property bool flagAtStart: true
    property var dialog: null
    anchors.fill: parent

    Item { id: notificationsDialog; visible: false }

    QtObject {
        id: fakeController
        property bool ispContractUpdated: page.flagAtStart
        property string ispContractImageUrl: "qrc:/qt/qml/morvane/content/assets/images/default-game-icon.png"
    }

    Component {
        id: dialogComponent
        ISPModal { controller: fakeController }
    }
    Component.onCompleted: dialog = dialogComponent.createObject(page)
}
