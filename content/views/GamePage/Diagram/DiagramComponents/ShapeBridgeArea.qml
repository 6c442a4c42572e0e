pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import morvane

// The middle of a shape-drawn row: one bridge with a gap and a dot on each side, or two
// bridges with the ping between them. Its width follows the diagram's two-bridge flag.
Rectangle {
    id: area

    required property Item row
    property real startXPosition: 0
    property bool wide: false
    readonly property var entry: row.modelData

    width: (wide ? 2 : 0.9) * startXPosition
    height: Theme.px(78)
    x: startXPosition - 50
    y: row.rowY - height / 2
    color: row.isMultiBridge ? Theme.surface : "transparent"

    RowLayout {
        id: areaLayout
        height: area.height
        anchors.left: area.left
        anchors.right: area.right
        // Each side margin is a twentieth of the layout's own width, which settles here.
        anchors.leftMargin: area.width * 0.05 / 1.1
        anchors.rightMargin: area.width * 0.05 / 1.1

        ShapeBridgeBox {
            id: mainlyRec
            objectName: "mainlyRec"
            Layout.preferredWidth: Theme.px(148)
            Layout.preferredHeight: areaLayout.height
            Layout.alignment: Qt.AlignHCenter
            name: area.entry.bsName || ""
            region: area.entry.bsRegion || ""
            route: area.entry.bsRoute || ""
            logoSize: Theme.px(20)
            nameSize: Math.max(Theme.px(14), 12)
            regionSize: Math.max(Theme.px(12), 10)
            routeSize: Math.max(Theme.px(14), 12)

            // Gaps beside a single bridge hide the path's line next to it.
            Repeater {
                model: 2

                Rectangle {
                    required property int index
                    objectName: "routeMark" + index
                    visible: !area.row.isMultiBridge
                    width: 0.15 * mainlyRec.width
                    height: mainlyRec.height
                    color: Theme.surface
                    anchors.right: index === 0 ? mainlyRec.left : undefined
                    anchors.left: index === 1 ? mainlyRec.right : undefined

                    ShapeConnectorDot {
                        anchors.verticalCenter: parent.verticalCenter
                        anchors.right: parent.index === 0 ? parent.left : undefined
                        anchors.left: parent.index === 1 ? parent.right : undefined
                    }
                }
            }
        }

        Rectangle {
            id: pingMiddleBridge
            objectName: "pingMiddleBridge"
            visible: area.row.isMultiBridge
            Layout.preferredWidth: 0.25 * areaLayout.width
            Layout.preferredHeight: mainlyRec.height
            color: "transparent"
            radius: Theme.radiusSmall

            Rectangle {
                id: middleLineBridge
                width: pingMiddleBridge.width
                height: 2
                anchors.centerIn: pingMiddleBridge
                color: Theme.line

                Rectangle {
                    width: Theme.px(60)
                    height: 0.4 * pingMiddleBridge.height
                    anchors.centerIn: middleLineBridge
                    color: Theme.surface
                    radius: Theme.radiusMedium
                    border.width: 2
                    border.color: Theme.line

                    MorvaneText {
                        objectName: "middlePingText"
                        anchors.centerIn: parent
                        text: area.entry.bs2Ping || ""
                        textFormat: Text.PlainText
                        wrapMode: Text.WordWrap
                        textStyle: Theme.textBody
                        color: Theme.textSoft
                    }
                }

                Repeater {
                    model: 2

                    ShapeConnectorDot {
                        required property int index
                        anchors.verticalCenter: middleLineBridge.verticalCenter
                        anchors.left: index === 0 ? middleLineBridge.left : undefined
                        anchors.right: index === 1 ? middleLineBridge.right : undefined
                    }
                }
            }
        }

        ShapeBridgeBox {
            id: bridgeRec
            objectName: "bridgeRec"
            visible: area.row.isMultiBridge
            Layout.preferredWidth: mainlyRec.width
            Layout.preferredHeight: mainlyRec.height
            name: area.entry.bs2Name || ""
            region: area.entry.bs2Region || ""
            route: area.entry.bs2Route || ""
        }
    }
}
