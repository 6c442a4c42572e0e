import QtQuick
import QtQuick.Layouts
import morvane

// What the game search shows when nothing matches: the searched text and a way to ask
// for the application.
Column {
    id: notFound

    property real popupWidth: 300
    property string searchedText: ""
    signal requestClicked()

    spacing: 4

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 40
        height: 40
        radius: 30
        color: "transparent"
        border.width: 1
        border.color: Theme.line
        Text {
            anchors.centerIn: parent
            text: "\u2715"
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontSizeTitle
            font.weight: 600
            font.bold: true
            color: Theme.textSecondary
        }
    }
    Item { width: 1; height: 8 }
    MorvaneText {
        objectName: "notFoundTitle"
        textStyle: Theme.textCardTitle
        anchors.horizontalCenter: parent.horizontalCenter
        text: qsTr("No results")
        color: Theme.textPrimary
    }
    MorvaneText {
        objectName: "notFoundMessage"
        textStyle: Theme.textBodyMedium
        anchors.horizontalCenter: parent.horizontalCenter
        width: notFound.popupWidth * 0.85
        text: qsTr("We could not find \"%1\".").arg(notFound.searchedText)
        textFormat: Text.PlainText
        color: Theme.textPrimary
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WrapAnywhere
    }
    Item { width: 1; height: 20 }
    Text {
        objectName: "notFoundHint"
        anchors.horizontalCenter: parent.horizontalCenter
        width: notFound.popupWidth * 0.85
        // A narrow pop-up left "for?" alone on the last line.
        text: Scripts.keepLastWordsTogether(qsTr("Didn't find what you were looking for?"))
        color: Theme.textQuiet
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontSizeSmall
        font.weight: 500
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
    }
    Item { width: 1; height: 9 }
    Rectangle {
        id: requestGameButton
        anchors.horizontalCenter: parent.horizontalCenter
        width: requestApplicationText.width + 24
        height: 44
        radius: Theme.radiusSmall
        border.width: 1
        border.color: Theme.line
        color: requestApplicationMouseArea.containsMouse ? Theme.line : "transparent"
        MorvaneText {
            id: requestApplicationText
            textStyle: Theme.textBodyStrong
            anchors.centerIn: parent
            text: qsTr("Request application")
            color: Theme.textPrimary
        }
        MouseArea {
            id: requestApplicationMouseArea
            objectName: "requestApplication"
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: notFound.requestClicked()
        }
    }
}
