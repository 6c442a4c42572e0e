import QtQuick
import QtQuick.Controls.Basic
import morvane

// The least form of the notice that routes need the proxy: it starts the proxy and applies.
ModalComponent {
    id: notice
    objectName: "proxyDisabledNotice"

    property bool openFtueCompletionModalAfterSuccess: false

    width: 500
    height: 387
    headerText: qsTr("Apply Routes")
    bodyText: qsTr("The Morvane proxy is currently disabled")
    subBodyText: qsTr("To optimize this connection, the Morvane proxy must be enabled.")
    buttonLeftText: qsTr("Cancel")
    buttonRightText: qsTr("Enable and Apply Routes")
    onLeftButtonClicked: close()
    onClosed: main.pendingFtueCompletionModalAfterApplySuccess = false
    onRightButtonClicked: {
        main.overlay = false
        main.resetRouteSettings = false
        AppController.startProxy()
        GamePageController.applyRoutes()
        if (openFtueCompletionModalAfterSuccess)
            main.shouldShowFtueCompletionModal = true
        pagesLoader.navigate("views/ConnectionPage/ConnectionPage.qml", "ConnectionPage")
        if (!openFtueCompletionModalAfterSuccess)
            main.showToast(qsTr("Routes applied successfully!"), "success", 5, true, "",
                           qsTr("Start the game and enjoy a stable connection."))
        main.pendingFtueCompletionModalAfterApplySuccess = false
        close()
    }
}
