import QtQuick
import morvane

// The persistent toast in its least form: icon, text, second text, action button, close.
Rectangle {
    id: toast
    property string message
    property string buttonMessage
    property string iconSource
    property string severity: "info"
    property string borderColor: "#4083FF"
    property string iconColor: "#4083FF"
    property string auxMessage
    property bool isNoInternetToast: false
    property var buttonClicked: null
    // Texts that came from outside the window are shown as they are, never as markup.
    property bool plainText: false
    property bool isMultiInternetContext: false
    signal closeClicked()
    signal linkClicked(string link)

    implicitHeight: Math.max(84 * resizeAspectRatio, column.implicitHeight + 24)
    radius: 8
    color: "#101826"
    border.color: borderColor

    Text {
        id: icon
        anchors.left: parent.left
        anchors.leftMargin: 20
        anchors.verticalCenter: parent.verticalCenter
        text: toast.iconSource
        font.family: main.fontAwesome
        font.pixelSize: 20
        color: toast.iconColor
    }

    Column {
        id: column
        anchors.left: icon.right
        anchors.leftMargin: 16
        anchors.right: actionButton.left
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4
        Text {
            objectName: "toastText"
            width: parent.width
            text: toast.message
            textFormat: toast.plainText ? Text.PlainText : Text.StyledText
            color: "#F5F5F6"
            font.pixelSize: 15
            font.weight: Font.Medium
            wrapMode: Text.Wrap
        }
        Text {
            objectName: "toastAuxText"
            width: parent.width
            visible: text !== ""
            text: toast.auxMessage
            textFormat: toast.plainText ? Text.PlainText : Text.StyledText
            color: "#C5C8CE"
            linkColor: toast.iconColor
            font.pixelSize: 13
            wrapMode: Text.Wrap
            onLinkActivated: (link) => toast.linkClicked(link)
        }
    }

    Rectangle {
        id: actionButton
        objectName: "toastButton"
        anchors.right: closeButton.left
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        visible: toast.buttonMessage !== ""
        width: visible ? buttonText.implicitWidth + 28 : 0
        height: 34
        radius: 6
        color: "transparent"
        border.color: toast.iconColor
        Text {
            id: buttonText
            anchors.centerIn: parent
            text: toast.buttonMessage
            color: toast.iconColor
            font.pixelSize: 13
            font.weight: Font.DemiBold
        }
        MouseArea {
            objectName: "toastButtonArea"
            anchors.fill: parent
            onClicked: if (typeof toast.buttonClicked === "function") toast.buttonClicked()
        }
    }

    Text {
        id: closeButton
        objectName: "toastClose"
        anchors.right: parent.right
        anchors.rightMargin: 18
        anchors.verticalCenter: parent.verticalCenter
        text: "\uf00d"
        font.family: main.fontAwesome
        font.pixelSize: 14
        color: "#878D97"
        MouseArea {
            objectName: "toastCloseArea"
            anchors.fill: parent
            anchors.margins: -8
            onClicked: toast.closeClicked()
        }
    }
}
