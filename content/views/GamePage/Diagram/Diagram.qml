pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import morvane

// The route diagram: the user's end left of the rectangle, one row per route in the
// middle and the destination with the game's icon right of it. It only displays.
Rectangle {
    id: diagram
    // The window, as the shell gives every part of it: the only read of the document that loads
    // it, which the linter cannot see from here.
    readonly property var shell: main // qmllint disable unqualified

    property var model
    property string gameIcon: ""

    readonly property int routeCount: model ? model.length : 0

    color: "transparent"

    Rectangle {
        id: middleLineRect
        objectName: "middleLine"
        height: 1
        width: diagram.width
        anchors.left: diagram.left
        anchors.top: diagram.top
        anchors.topMargin: diagram.height * 0.501
        color: Theme.line
    }

    ServerComponent {
        id: destination
        objectName: "destination"
        width: 144 * diagram.shell.resizeAspectRatioDiagram
        height: 78 * diagram.shell.resizeAspectRatioDiagram
        anchors.left: middleLineRect.right
        anchors.verticalCenter: diagram.verticalCenter
        bsName: GamePageController.routeText !== "" ? GamePageController.routeText
                                                     : (GamePageController.automaticFs ? qsTr("Auto") : "")
        bsRoute: qsTr("Destination")
        bsRegion: GamePageController.routeRegion
        borderColor: Theme.surfaceRaised
        icon: ""

        Rectangle {
            id: connectorLine
            height: 1
            width: destination.width / 4
            anchors.left: destination.right
            anchors.top: destination.top
            anchors.topMargin: destination.height * 0.501
            color: Theme.line

            Rectangle {
                id: connectorDot
                width: 10 * diagram.shell.resizeAspectRatioDiagram
                height: 10 * diagram.shell.resizeAspectRatioDiagram
                radius: 40 * diagram.shell.resizeAspectRatioDiagram
                anchors.right: connectorLine.right
                anchors.verticalCenter: connectorLine.verticalCenter
                color: Theme.line

                Rectangle {
                    id: gameBox
                    objectName: "gameBox"
                    width: 70 * diagram.shell.resizeAspectRatioDiagram
                    height: 70 * diagram.shell.resizeAspectRatioDiagram
                    anchors.left: connectorDot.right
                    anchors.leftMargin: 5
                    anchors.verticalCenter: connectorDot.verticalCenter
                    color: Theme.line
                    radius: Theme.radiusSmall
                    border.width: 2
                    border.color: Theme.surfaceHighlight

                    Rectangle {
                        id: gameWell
                        anchors.fill: gameBox
                        anchors.margins: 5
                        color: Theme.surfaceRaisedHover
                        radius: Theme.radiusSmall

                        AppIcon {
                            objectName: "gameIcon"
                            anchors.centerIn: gameWell
                            width: gameWell.width
                            height: gameWell.height
                            iconSource: diagram.gameIcon
                        }
                    }
                }
            }
        }
    }

    Rectangle {
        id: rectServerCircle
        width: 10 * diagram.shell.resizeAspectRatioDiagram
        height: 10 * diagram.shell.resizeAspectRatioDiagram
        radius: 40 * diagram.shell.resizeAspectRatioDiagram
        anchors.left: middleLineRect.left
        anchors.verticalCenter: diagram.verticalCenter
        color: Theme.line
    }

    ColumnLayout {
        id: userColumn
        anchors.right: diagram.left
        anchors.rightMargin: 10 * diagram.shell.resizeAspectRatioDiagram
        anchors.top: diagram.top
        anchors.topMargin: diagram.height * 0.4

        Rectangle {
            Layout.preferredWidth: 70 * diagram.shell.resizeAspectRatioDiagram
            Layout.preferredHeight: 70 * diagram.shell.resizeAspectRatioDiagram
            radius: 40 * diagram.shell.resizeAspectRatioDiagram
            gradient: Gradient {
                GradientStop { position: 0.0; color: Theme.greenLight }
                GradientStop { position: 0.8; color: Theme.line }
            }

            Image {
                anchors.fill: parent
                anchors.margins: 1
                source: "qrc:/qt/qml/morvane/content/assets/images/profile-pic-diagram.png"
            }
        }

        Label {
            objectName: "userLocation"
            Layout.preferredWidth: userColumn.width
            text: GamePageController.userLocation
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            font.pixelSize: Math.max(14 * diagram.shell.resizeAspectRatioDiagram, 12)
            font.family: Theme.fontFamily
            font.capitalization: Font.Capitalize
            color: Theme.textPrimary
        }
    }

    Rectangle {
        id: borderRect
        objectName: "routesFrame"
        visible: diagram.routeCount > 1
        width: diagram.width * 0.9
        height: routesColumnLayout.height * (diagram.routeCount * 0.1 + 0.32 + diagram.routeCount / 100)
        anchors.centerIn: diagram
        color: Theme.surface
        radius: 5
        border.width: 1
        border.color: Theme.line
    }

    ColumnLayout {
        id: routesColumnLayout
        objectName: "routesColumn"
        width: diagram.width * 0.9
        height: diagram.routeCount * 110 * diagram.shell.resizeAspectRatioDiagram
        spacing: 0
        anchors.horizontalCenter: diagram.horizontalCenter
        anchors.verticalCenter: diagram.verticalCenter

        Repeater {
            id: repeaterRoutes
            model: diagram.model

            RouteComponent {
                id: routeComponent
                required property var modelData
                required property int index
                Layout.alignment: Qt.AlignCenter
                Layout.preferredWidth: routesColumnLayout.width
                Layout.preferredHeight: 1
                isMultiBridge: !!modelData.bs2Name
                bsName: modelData.bsName || ""
                bsRoute: modelData.bsRoute || ""
                bsRegion: modelData.bsRegion || ""
                bsPing: modelData.bsPing || ""
                fsPing: modelData.fsPing || ""
                bs2Name: modelData.bs2Name || ""
                bs2Route: modelData.bs2Route || ""
                bs2Region: modelData.bs2Region || ""
                bs2Ping: modelData.bs2Ping || ""
                color: (index === 0 || index === repeaterRoutes.count - 1) ? "transparent" : Theme.line
            }
        }
    }
}
