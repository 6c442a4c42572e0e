import QtQuick
import morvane

// Left column of the signed-in window: the pages a user opens directly.
Rectangle {
    id: sidebar
    signal iconClicked(string qmlDocument, string nameInEvent, string stackPage)

    state: "close"
    color: "#0F1115"
    border.color: "#212630"

    Column {
        anchors.top: parent.top
        anchors.topMargin: 24 * resizeAspectRatio
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 18 * resizeAspectRatio

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "\ue000"
            font.family: main.fontAwesomeCustomMorvane
            font.pixelSize: 30 * resizeAspectRatio
            color: "#EC4046"
        }

        Rectangle {
            objectName: "sidebarHome"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 44 * resizeAspectRatio
            height: width
            radius: 10
            color: pagesLoader.currentPage === "HomePage" ? "#242933" : "transparent"
            Text {
                anchors.centerIn: parent
                text: "\uf015"
                font.family: main.fontAwesome
                font.pixelSize: 18 * resizeAspectRatio
                color: "#EBECED"
            }
            MouseArea {
                objectName: "sidebarHomeArea"
                anchors.fill: parent
                onClicked: sidebar.iconClicked("views/HomePage/HomePage.qml", "home", "HomePage")
            }
        }
    }
}
