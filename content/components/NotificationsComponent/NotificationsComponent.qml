import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import morvane

// The service's user messages, one picture at a time in order of arrival. A click on the
// picture runs the message's action; closing it unacted runs its dismiss action.
Dialog {
    id: dialog

    property string content: ""
    property string contentType: ""
    readonly property bool isClickable: !!(currentNotification && currentNotification.content_action
                                           && currentNotification.content_action.type !== "no_action")
    property bool userHasPerformedAction: false
    property var supportedContentTypes: ["image_url"]
    property var supportedTypes: ["dialog"]
    property var currentNotification: null
    property var notifications: []
    property bool isLoading: false
    property alias timerLoad: timerLoad
    // A maximised window shows the message itself; otherwise the tray tells of it too.
    property bool windowMaximized: false
    // Another of the window's dialogs stands over it: the messages wait for their turn.
    property bool held: false

    onHeldChanged: showWaiting()

    // The window's dimming follows the dialog; told before the dialog acts on its closing, whose
    // actions may open something that dims the window again.
    signal overlayRequested(bool shown)

    function handleAction(action) {
        Scripts.handleUserMessagesAction(action)
        close()
    }
    function getPageParameters(appId) { return GamePageController.getAppInfoById(appId) }
    function showNextNotification() {
        currentNotification = notifications[0]
        userHasPerformedAction = false
        content = ""
        open()
        content = notifications[0].content
        contentType = notifications[0].content_type
    }
    function showWaiting() {
        if (!opened && !held && notifications.length > 0)
            showNextNotification()
    }
    function setQueue(queue) { notifications = queue }
    function indexOfId(id) {
        for (var i = 0; i < notifications.length; ++i)
            if (notifications[i].id === id)
                return i
        return -1
    }
    function isWebAddress(address) { return /^https?:\/\//i.test(String(address)) }

    implicitWidth: 820
    implicitHeight: 400
    modal: true
    closePolicy: Popup.NoAutoClose
    parent: Overlay.overlay
    anchors.centerIn: parent
    padding: 0

    Overlay.modal: Rectangle {
        color: Theme.scrim
        radius: 20
    }

    onContentChanged: {
        if (content !== "" && !isWebAddress(content))
            Qt.callLater(dialog.close)
    }

    onOpenedChanged: {
        overlayRequested(opened)
        isLoading = opened
        if (opened)
            return
        ErrorInterface.dontShowUserMessageAnymore(currentNotification ? currentNotification.id : -1)
        currentNotification = notifications.length > 0 ? notifications[0] : null
        if (!currentNotification)
            return
        if (currentNotification.dismiss_action && !userHasPerformedAction)
            handleAction(currentNotification.dismiss_action)
        setQueue(notifications.slice(1))
        currentNotification = null
        showWaiting()
    }

    background: Rectangle {
        color: Theme.surface
        border.color: Theme.surfaceHighlight
        border.width: 1
        radius: Theme.radiusMedium
    }

    // The picture lies over the background, where the popup lets it take clicks.
    contentItem: Item {
        Loader {
            id: imageLoader
            // Up under the transparent header, so the picture covers the whole face.
            anchors.fill: parent
            anchors.topMargin: -headerRectangle.height
            visible: dialog.contentType === "image_url"
            active: visible && dialog.visible
            sourceComponent: Image {
                id: urlImage
                objectName: "notificationImage"
                // Only web addresses are fetched; anything else counts as a picture that
                // did not load.
                source: dialog.isWebAddress(dialog.content) ? dialog.content : ""
                opacity: dialog.isLoading ? 0.3 : 1

                function fitDialog() {
                    var landscape = sourceSize.width > sourceSize.height
                    dialog.width = Theme.px(landscape ? 820 : 600)
                    dialog.height = Theme.px(landscape ? 400 : 600)
                }
                Connections {
                    target: Theme
                    function onScaleChanged() {
                        if (urlImage.status === Image.Ready)
                            urlImage.fitDialog()
                    }
                }
                onStatusChanged: {
                    if (status === Image.Ready) {
                        ErrorInterface.notifyUserMessageShown(dialog.currentNotification.id)
                        fitDialog()
                    } else if (status === Image.Error) {
                        dialog.close()
                    }
                    dialog.isLoading = false
                }

                MouseArea {
                    objectName: "notificationArea"
                    anchors.fill: parent
                    cursorShape: dialog.isClickable ? Qt.PointingHandCursor : Qt.ArrowCursor
                    onClicked: {
                        dialog.userHasPerformedAction = true
                        if (dialog.currentNotification && dialog.currentNotification.content_action)
                            dialog.handleAction(dialog.currentNotification.content_action)
                    }
                }
            }
        }

        LoadComponent {
            anchors.fill: parent
            auxText: qsTr("Loading...")
            visible: dialog.isLoading
        }
    }

    header: Rectangle {
        id: headerRectangle
        z: 1
        width: dialog.width
        height: 20
        color: "transparent"
        radius: Theme.radiusSmall
        Text {
            id: closeButton
            text: "\uf00d"
            color: Theme.textPrimary
            font.family: Theme.iconFont
            font.pixelSize: Theme.px(22)
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.topMargin: 10
            anchors.rightMargin: 10
            MouseArea {
                objectName: "closeMark"
                width: closeButton.width
                height: closeButton.height
                onClicked: dialog.close()
                HoverHandler { cursorShape: Qt.PointingHandCursor }
            }
        }
    }

    Timer {
        id: timerLoad
        property bool isUpdate: false
        interval: 2000
        repeat: false
        onTriggered: {
            if (isUpdate) {
                dialog.content = dialog.currentNotification.content
                dialog.contentType = dialog.currentNotification.content_type
            } else {
                dialog.userHasPerformedAction = true
                dialog.close()
            }
            dialog.isLoading = false
        }
    }

    Connections {
        id: connectionsNotifications
        target: ErrorInterface

        function onUserMessageAdded(msg_id, msg) {
            if (dialog.supportedContentTypes.indexOf(msg.content_type) < 0 || dialog.supportedTypes.indexOf(msg.type) < 0)
                return
            dialog.setQueue(dialog.notifications.concat([msg]))
            if (!dialog.windowMaximized) {
                var count = dialog.notifications.length
                tray.showMessage(qsTr("There is a new message for you"),
                                 qsTr("%1 new %2").arg(count).arg(count > 1 ? qsTr("messages") : qsTr("message")))
            }
            dialog.showWaiting()
        }
        function onUserMessageUpdated(msg_id, msg) {
            var index = dialog.indexOfId(msg_id)
            if (index < 0)
                return
            if (dialog.currentNotification && dialog.currentNotification.id === msg_id) {
                dialog.isLoading = true
                dialog.currentNotification = msg
                timerLoad.isUpdate = true
                timerLoad.start()
            }
            var queue = dialog.notifications.slice()
            queue[index] = msg
            dialog.setQueue(queue)
        }
        function onUserMessageRemoved(msg_id) {
            var index = dialog.indexOfId(msg_id)
            if (index < 0)
                return
            if (dialog.currentNotification && dialog.currentNotification.id === msg_id) {
                dialog.isLoading = true
                timerLoad.isUpdate = false
                timerLoad.start()
            } else {
                var queue = dialog.notifications.slice()
                queue.splice(index, 1)
                dialog.setQueue(queue)
            }
        }
    }
}
