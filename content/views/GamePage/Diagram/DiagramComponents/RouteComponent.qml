import QtQuick
import morvane

// One route of the diagram: the line itself, the bridge boxes centred on it and a ping
// label per leg. The second bridge and the leg between the bridges exist only for
// two-bridge routes.
Rectangle {
    id: routeComponent
    // The window, as the shell gives every part of it: the only read of the document that loads
    // it, which the linter cannot see from here.
    readonly property var shell: main // qmllint disable unqualified

    property bool isMultiBridge: false
    property string bsPing: ""
    property string fsPing: ""
    property string bsName: ""
    property string bsRoute: ""
    property string bsRegion: ""
    property string bs2Ping: ""
    property string bs2Name: ""
    property string bs2Route: ""
    property string bs2Region: ""

    // Every label takes its width from the last leg, so the three stay alike.
    readonly property real pingWidth: (fsPing.length > 7 ? 70 : 50) * routeComponent.shell.resizeAspectRatioDiagram

    implicitHeight: 1
    implicitWidth: parent ? parent.width * 1.5 : 0
    color: Theme.line

    PingComponent {
        id: pingLeftSide
        objectName: "pingLeftSide"
        width: routeComponent.pingWidth
        height: 28
        ping: routeComponent.bsPing
        anchors.right: serverComponent.left
        anchors.rightMargin: routeComponent.isMultiBridge ? 30 * routeComponent.shell.resizeAspectRatioDiagram : routeComponent.width * 0.13
        anchors.verticalCenter: routeComponent.verticalCenter
    }

    Loader {
        id: pingMiddleBridgeLoader
        objectName: "pingMiddleBridgeLoader"
        active: routeComponent.isMultiBridge
        visible: active
        anchors.centerIn: routeComponent
        sourceComponent: PingComponent {
            id: pingMiddleBridge
            width: routeComponent.pingWidth
            height: 28
            ping: routeComponent.bs2Ping
        }
    }

    PingComponent {
        id: pingRightSide
        objectName: "pingRightSide"
        width: routeComponent.pingWidth
        height: 28
        ping: routeComponent.fsPing
        anchors.left: routeComponent.isMultiBridge ? serverBridgeLoader.right : serverComponent.right
        anchors.leftMargin: routeComponent.isMultiBridge ? 30 * routeComponent.shell.resizeAspectRatioDiagram : routeComponent.width * 0.13
        anchors.verticalCenter: routeComponent.verticalCenter
    }

    ServerComponent {
        id: serverComponent
        objectName: "firstBridge"
        width: 148 * routeComponent.shell.resizeAspectRatioDiagram
        height: 78 * routeComponent.shell.resizeAspectRatioDiagram
        bsName: routeComponent.bsName
        bsRoute: routeComponent.bsRoute
        bsRegion: routeComponent.bsRegion
        anchors.centerIn: routeComponent.isMultiBridge ? undefined : routeComponent
        anchors.right: routeComponent.isMultiBridge ? pingMiddleBridgeLoader.left : undefined
        anchors.rightMargin: routeComponent.isMultiBridge ? 30 * routeComponent.shell.resizeAspectRatioDiagram : 0
        anchors.verticalCenter: routeComponent.isMultiBridge ? routeComponent.verticalCenter : undefined
    }

    Loader {
        id: serverBridgeLoader
        objectName: "serverBridgeLoader"
        active: routeComponent.isMultiBridge
        visible: active
        anchors.left: routeComponent.isMultiBridge ? pingMiddleBridgeLoader.right : undefined
        anchors.leftMargin: routeComponent.isMultiBridge ? 30 * routeComponent.shell.resizeAspectRatioDiagram : 0
        anchors.verticalCenter: routeComponent.verticalCenter
        sourceComponent: ServerComponent {
            width: 148 * resizeAspectRatioDiagram
            height: 78 * resizeAspectRatioDiagram
            bsName: routeComponent.bs2Name
            bsRoute: routeComponent.bs2Route
            bsRegion: routeComponent.bs2Region
        }
    }
}
