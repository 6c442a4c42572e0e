pragma ComponentBehavior: Bound
// Kept for the module's type list: no page places it; the game page draws its routes with DiagramPage.
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtQuick.Shapes
import morvane

// The routes of one game drawn on a shape: the user on the left, one row per route with
// its bridges and pings, the destination and the game's icon on the right. Every row
// covers the whole diagram and places its items on its own line of the path below.
Shape {
    id: shapeElement
    // The window, as the shell gives every part of it: the only read of the document that loads
    // it, which the linter cannot see from here.
    readonly property var shell: main // qmllint disable unqualified

    property int appId: 0
    property string gameName: ""
    property string gameIcon: ""
    property var model
    // Raised by the first row with a second bridge and kept, so the layout does not jump
    // back when a later list has single bridges only.
    property bool isMultiBridge: false

    readonly property real hostWidth: parent ? parent.width : 0
    readonly property real hostHeight: parent ? parent.height : 0

    implicitWidth: hostWidth * 1.6
    implicitHeight: 275
    // A model given at creation draws at once, whether or not its change was announced.
    Component.onCompleted: shapePath.rebuild()

    Repeater {
        id: rows
        model: shapeElement.model

        Item {
            id: repeaterItem
            objectName: "diagramRow"

            required property int index
            required property var modelData
            readonly property bool isMultiBridge: !!modelData.bs2Name
            readonly property real positionSideBoxes: shapePath.isEven ? 1.3 : 0.6
            readonly property real rowY: shapePath.startY + shapePath.ySpacing * index
            readonly property real centerPositionSideBoxes: rowY - invisibleRect.height * positionSideBoxes
            readonly property bool isCentreRow: Math.floor(shapePath.half) === index
            readonly property real branchHeight: shapePath.isEven
                ? shapePath.ySpacing * 0.5 * index + shapePath.ySpacing * 0.5 * (index - 1)
                : shapePath.ySpacing * 0.98 * index

            function raiseDiagramFlag() {
                if (isMultiBridge)
                    shapeElement.isMultiBridge = true
            }
            Component.onCompleted: raiseDiagramFlag()
            onIsMultiBridgeChanged: raiseDiagramFlag()

            width: shapeElement.width
            height: 1.75 * shapeElement.height

            Rectangle {
                id: rectOriginInfo
                objectName: "rectOriginInfo"
                width: 0.15 * repeaterItem.width
                height: repeaterItem.height
                color: "transparent"
                z: 3
                anchors.right: rectMiddleLine.left
                anchors.rightMargin: -0.3 * width

                Rectangle {
                    id: rectImage
                    objectName: "rectImage"
                    visible: repeaterItem.isCentreRow
                    y: 1.1 * repeaterItem.centerPositionSideBoxes
                    width: Theme.px(70)
                    height: width
                    radius: Theme.px(40)
                    color: Theme.greenLight

                    Image {
                        anchors.fill: parent
                        anchors.margins: 1
                        source: "qrc:/qt/qml/morvane/content/assets/images/profile-pic-diagram.png"
                    }
                }

                MorvaneText {
                    objectName: "labelInitialPoint"
                    textStyle: Theme.textDetail
                    visible: repeaterItem.isCentreRow
                    anchors.top: rectImage.bottom
                    anchors.topMargin: Theme.px(15)
                    anchors.horizontalCenter: rectImage.horizontalCenter
                    width: shapeElement.isMultiBridge ? (shapeElement.shell.sidebarState === "open" ? 80 : Theme.px(135))
                                                      : (main.sidebarState === "open" ? 190 : 170)
                    text: GamePageController.userLocation
                    textFormat: Text.PlainText
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    wrapMode: Text.WordWrap
                    font.capitalization: Font.Capitalize
                    color: Theme.textPrimary
                }
            }

            Rectangle {
                id: rectDestinyTransparent
                objectName: "rectDestinyTransparent"
                width: 0.1 * repeaterItem.width
                height: 0.2 * repeaterItem.height
                color: "transparent"
                radius: Theme.radiusSmall
                z: 3
                anchors.left: rectMiddleLine.right
                anchors.leftMargin: (shapeElement.isMultiBridge ? 2.7 : 0.4) * width

                Rectangle {
                    id: rectDestiny
                    objectName: "rectDestiny"
                    visible: repeaterItem.isCentreRow
                    y: repeaterItem.centerPositionSideBoxes
                    width: Theme.px(148)
                    height: Theme.px(78)
                    color: Theme.surfaceRaised
                    radius: Theme.radiusSmall

                    Rectangle {
                        id: serverPanel
                        height: rectDestiny.height / 2
                        anchors.top: rectDestiny.top
                        anchors.left: rectDestiny.left
                        anchors.right: rectDestiny.right
                        anchors.margins: 2
                        color: Theme.surface
                        radius: Theme.radiusSmall

                        RowLayout {
                            id: serverRow
                            width: serverPanel.width
                            height: serverPanel.height / 2
                            anchors.centerIn: serverPanel

                            MorvaneText {
                                objectName: "destinationName"
                                Layout.fillWidth: true
                                Layout.alignment: Qt.AlignLeft
                                Layout.leftMargin: 8
                                text: GamePageController.automaticFs ? qsTr("Auto") : GamePageController.fsName
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                textStyle: Theme.textDetail
                                font.capitalization: Font.Capitalize
                                color: Theme.textPrimary
                            }
                            MorvaneText {
                                objectName: "destinationContinent"
                                Layout.preferredWidth: serverRow.width / 6
                                Layout.alignment: Qt.AlignRight
                                Layout.rightMargin: 2
                                text: GamePageController.automaticFs ? "" : GamePageController.fsContinent
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                textStyle: Theme.textCaption
                                font.capitalization: Font.Capitalize
                                color: Theme.textDim
                            }
                        }
                    }

                    RowLayout {
                        width: rectDestiny.width
                        height: rectDestiny.height / 2
                        anchors.bottom: rectDestiny.bottom

                        MorvaneText {
                            Layout.fillWidth: true
                            Layout.alignment: Qt.AlignLeft
                            Layout.leftMargin: Theme.px(15)
                            text: qsTr("Destination")
                            elide: Text.ElideRight
                            textStyle: Theme.textDetail
                            font.capitalization: Font.Capitalize
                            color: Theme.textPrimary
                        }
                        Text {
                            objectName: "destinationGlyph"
                            Layout.alignment: Qt.AlignRight
                            Layout.rightMargin: 5
                            text: "\uf233"
                            font.family: Theme.iconFont
                            font.pixelSize: Math.max(Theme.px(14), 10)
                            color: Theme.textPrimary
                        }
                    }
                }

                Rectangle {
                    id: rectangleSeparatorDestinyGamePicture
                    objectName: "destinationSeparator"
                    visible: repeaterItem.isCentreRow
                    width: 0.1 * rectDestinyTransparent.width
                    height: 2
                    anchors.left: rectDestiny.right
                    anchors.leftMargin: 1.8 * width
                    y: rectDestiny.y + rectDestiny.height / 2
                    color: Theme.line

                    Repeater {
                        model: 2

                        ShapeConnectorDot {
                            required property int index
                            objectName: "separatorDot" + index
                            width: Theme.px(15)
                            height: width
                            radius: Theme.px(50)
                            anchors.verticalCenter: parent.verticalCenter
                            anchors.left: index % 2 === 0 ? parent.right : undefined
                            anchors.right: index % 2 === 0 ? undefined : parent.left
                        }
                    }
                }

                Rectangle {
                    objectName: "gameIconBox"
                    visible: repeaterItem.isCentreRow
                    width: Theme.px(76)
                    height: Theme.px(72)
                    y: repeaterItem.centerPositionSideBoxes
                    anchors.left: rectangleSeparatorDestinyGamePicture.right
                    anchors.leftMargin: 0.3 * width
                    color: Theme.line
                    radius: Theme.radiusSmall
                    border.width: 2
                    border.color: Theme.surfaceHighlight

                    Rectangle {
                        id: iconBacking
                        anchors.fill: parent
                        anchors.margins: 5
                        color: Theme.surfaceRaisedHover
                        radius: Theme.radiusSmall

                        AppIcon {
                            anchors.centerIn: iconBacking
                            width: iconBacking.width
                            height: iconBacking.height
                            iconSource: shapeElement.gameIcon
                        }
                    }
                }
            }

            Rectangle {
                id: rectMiddleLine
                objectName: "rectMiddleLine"
                visible: repeaterItem.isCentreRow
                color: shapePath.isEven ? "transparent" : Theme.line
                width: 0.46 * repeaterItem.width
                height: 2
                x: shapePath.startXPosition - 0.2 * repeaterItem.width
                y: repeaterItem.rowY - 0.5 * height
            }

            ShapeCurveLine {
                id: leftBottomCurveLine
                objectName: "leftBottomCurveLine"
                visible: repeaterItem.isCentreRow
                z: 2
                keepTop: true
                keepLeft: false
                width: 0.056 * repeaterItem.width
                height: repeaterItem.branchHeight
                anchors.left: repeaterItem.left
                anchors.top: rectMiddleLine.bottom
                anchors.topMargin: (shapePath.isEven ? -57 : -3) * Theme.scale

                ShapeConnectorDot {
                    objectName: "leftStemDot"
                    z: 2
                    width: Theme.px(15)
                    height: width
                    radius: Theme.px(50)
                    border.color: leftBottomCurveLine.border.color
                    anchors.bottom: leftBottomCurveLine.top
                    anchors.bottomMargin: -9
                    anchors.left: leftBottomCurveLine.left
                    anchors.leftMargin: repeaterItem.index === 0 ? 20 : 0
                }
            }

            ShapeCurveLine {
                objectName: "leftTopCurveLine"
                visible: repeaterItem.isCentreRow
                keepTop: false
                keepLeft: false
                width: 0.056 * repeaterItem.width
                height: repeaterItem.branchHeight
                anchors.left: repeaterItem.left
                anchors.bottom: leftBottomCurveLine.top
                anchors.bottomMargin: -Theme.px(3)
            }

            ShapeCurveLine {
                id: rigthBottomCurveLine
                objectName: "rigthBottomCurveLine"
                visible: repeaterItem.isCentreRow
                z: 2
                keepTop: true
                keepLeft: true
                width: 0.03 * repeaterItem.width
                height: repeaterItem.branchHeight
                anchors.right: rectDestinyTransparent.right
                anchors.rightMargin: (shapeElement.isMultiBridge ? 0.123 : 0.127) * shapeElement.width
                anchors.top: rectMiddleLine.bottom
                anchors.topMargin: (shapePath.isEven ? -57 : -3) * Theme.scale

                ShapeConnectorDot {
                    objectName: "rightStemDot"
                    z: 3
                    width: Theme.px(15)
                    height: width
                    radius: Theme.px(50)
                    coreMargins: Theme.px(3)
                    border.color: rigthBottomCurveLine.border.color
                    anchors.bottom: rigthBottomCurveLine.top
                    anchors.bottomMargin: -Theme.px(9)
                    anchors.right: rigthBottomCurveLine.right
                }
            }

            ShapeCurveLine {
                objectName: "rigthTopCurveLine"
                visible: repeaterItem.isCentreRow
                keepTop: false
                keepLeft: true
                width: 0.03 * repeaterItem.width
                height: repeaterItem.branchHeight
                anchors.right: rectDestinyTransparent.right
                anchors.rightMargin: (shapeElement.isMultiBridge ? 0.123 : 0.127) * shapeElement.width
                anchors.bottom: leftBottomCurveLine.top
                anchors.bottomMargin: -Theme.px(3)
            }

            ShapeBridgeArea {
                id: invisibleRect
                objectName: "invisibleRect"
                row: repeaterItem
                startXPosition: shapePath.startXPosition
                wide: shapeElement.isMultiBridge
            }

            ShapePingBadge {
                objectName: "pingLeftSide"
                text: repeaterItem.modelData.bsPing || ""
                rowY: repeaterItem.rowY
                rowHeight: repeaterItem.height
                dotVisible: repeaterItem.isMultiBridge
                dotOnRight: true
                dotMargin: 0.09 * shapePath.startXPosition
                anchors.right: invisibleRect.left
                anchors.rightMargin: 0.03 * repeaterItem.width
            }

            ShapePingBadge {
                objectName: "pingRightSide"
                text: repeaterItem.modelData.fsPing || ""
                rowY: repeaterItem.rowY
                rowHeight: repeaterItem.height
                dotVisible: repeaterItem.isMultiBridge
                dotOnRight: false
                dotMargin: 0.03 * shapePath.startXPosition
                anchors.left: invisibleRect.right
                anchors.leftMargin: 15
            }
        }
    }

    Component { id: pathLineComponent; PathLine {} }
    Component { id: pathMoveComponent; PathMove {} }
    Component { id: pathQuadComponent; PathQuad {} }

    ShapePath {
        id: shapePath

        property var model: shapeElement.model
        property real repeaterCount: shapeElement.model && shapeElement.model.length ? shapeElement.model.length : 0
        property bool isEven: repeaterCount % 2 == 0
        property real half: repeaterCount * 0.5
        property real customSize: shapeElement.hostWidth * 0.02
        property real startXPosition: shapeElement.hostWidth * 0.35
        property real ySpacing: Theme.px(110)
        // Latched like the diagram's own flag: once a second bridge was drawn, lines stay long.
        property bool isMultiBridge: false

        strokeWidth: 2
        strokeColor: Theme.line
        fillColor: "transparent"
        startX: startXPosition - startXPosition * 0.7
        startY: shapeElement.hostHeight * 0.2 / ((repeaterCount + 1) * 2) - (repeaterCount + 1) * 10 + ySpacing

        // Which way row i's ends bend: +1 down, -1 up, 0 straight (the centre row of an odd count).
        function bendSign(i) {
            if (isEven)
                return half > i ? 1 : -1
            if (Math.round(half) === i + 1)
                return 0
            return half > i + 1 ? 1 : -1
        }
        function rightControl(i) {
            if (isEven)
                return customSize * 0.8 * 0.8
            return bendSign(i) === 0 ? 0 : customSize * 0.8
        }
        function leftControl(i) {
            if (!isEven && bendSign(i) === 0)
                return 0
            return -customSize * 0.8
        }

        // Appends row `index`'s five elements (line, right bend, move back, left bend, step to
        // the next row) to objectParameters.elements; every coordinate stays a live binding.
        function drawInitialLine(element, index, objectParameters) {
            var path = shapePath
            var line = pathLineComponent.createObject(path)
            line.relativeX = Qt.binding(function () {
                return path.startXPosition * (path.isMultiBridge ? 2.85 : 1.78)
            })
            line.relativeY = 0
            var pathQuadRigth = pathQuadComponent.createObject(path)
            pathQuadRigth.relativeX = Qt.binding(function () { return path.customSize * 0.8 })
            pathQuadRigth.relativeY = Qt.binding(function () { return path.bendSign(index) * path.customSize * 0.8 })
            pathQuadRigth.relativeControlX = Qt.binding(function () { return path.rightControl(index) })
            pathQuadRigth.relativeControlY = 0
            var pathQuadLeft = pathQuadComponent.createObject(path)
            pathQuadLeft.relativeX = Qt.binding(function () { return -path.customSize })
            pathQuadLeft.relativeY = Qt.binding(function () { return path.bendSign(index) * path.customSize * 0.8 })
            pathQuadLeft.relativeControlX = Qt.binding(function () { return path.leftControl(index) })
            pathQuadLeft.relativeControlY = 0
            var pathMove = pathMoveComponent.createObject(path)
            pathMove.x = Qt.binding(function () { return path.startX })
            pathMove.relativeY = Qt.binding(function () { return -pathQuadRigth.relativeY * 1.03 })
            var nextRow = pathMoveComponent.createObject(path)
            nextRow.x = Qt.binding(function () { return path.startX })
            nextRow.relativeY = Qt.binding(function () {
                return path.ySpacing - pathQuadRigth.relativeY - pathQuadLeft.relativeY - pathMove.relativeY
            })
            objectParameters.elements.push(line, pathQuadRigth, pathMove, pathQuadLeft, nextRow)
        }

        // Qt 6.4 takes path elements made by script only as one assigned list.
        function rebuild() {
            var previous = []
            for (var i = 0; i < pathElements.length; ++i)
                previous.push(pathElements[i])
            pathElements = []
            previous.forEach(function (old) { old.destroy() })
            var routes = shapeElement.model
            if (!routes || typeof routes.forEach !== "function")
                return
            var objectParameters = { elements: [] }
            routes.forEach(function (element, index) {
                if (element && element.bs2Name)
                    shapePath.isMultiBridge = true
                shapePath.drawInitialLine(element, index, objectParameters)
            })
            pathElements = objectParameters.elements
        }

        onModelChanged: rebuild()
    }
}
