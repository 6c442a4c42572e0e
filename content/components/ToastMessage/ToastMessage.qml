import QtQuick
import morvane

// One toast: icon, message, optional button and rich auxiliary text.
Rectangle {
    id: toast
    property string contentString
    property string severity: "info"
    property string buttonMessage
    property string auxMessage
    property string customIcon
    property bool plainText: false
    property var onButtonClick: null
    signal closeRequested()

    readonly property var palette: ({ "success": ["#22EBA3", "#0C211D", "\uf00c"],
                                      "info": ["#4DA3FF", "#0C1A2B", "\uf05a"],
                                      "warning": ["#F5B841", "#2A210C", "\uf06a"],
                                      "error": ["#EC4046", "#2A0E10", "\uf057"] })
    readonly property var colours: palette[severity] || palette["info"]

    implicitWidth: Math.min(640, row.implicitWidth + 32)
    implicitHeight: row.implicitHeight + 20
    radius: 8
    color: colours[1]
    border.color: colours[0]

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 10
        Text {
            text: toast.customIcon !== "" ? toast.customIcon : toast.colours[2]
            font.family: main.fontAwesome
            font.pixelSize: 16
            color: toast.colours[0]
            anchors.verticalCenter: parent.verticalCenter
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            Text {
                objectName: "toastText"
                text: toast.contentString
                textFormat: toast.plainText ? Text.PlainText : Text.StyledText
                color: "#F5F5F6"
                font.pixelSize: 14
            }
            Text {
                objectName: "toastAuxText"
                visible: text !== ""
                text: toast.auxMessage
                textFormat: toast.plainText ? Text.PlainText : Text.StyledText
                color: "#EBECED"
                linkColor: toast.colours[0]
                font.pixelSize: 12
                onLinkActivated: (link) => Scripts.openWebUrl(link)
            }
        }
        Text {
            objectName: "toastButton"
            visible: toast.buttonMessage !== ""
            text: toast.buttonMessage
            color: toast.colours[0]
            font.pixelSize: 14
            font.weight: Font.DemiBold
            anchors.verticalCenter: parent.verticalCenter
            MouseArea {
                anchors.fill: parent
                onClicked: if (typeof toast.onButtonClick === "function") toast.onButtonClick()
            }
        }
        Text {
            objectName: "toastClose"
            text: "\uf00d"
            font.family: main.fontAwesome
            color: "#878D97"
            anchors.verticalCenter: parent.verticalCenter
            MouseArea { anchors.fill: parent; onClicked: toast.closeRequested() }
        }
    }
}
