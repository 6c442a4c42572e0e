import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import morvane

// The live relayed connections as a tree: one row per application showing its main
// connection, its further connections below it when expanded.
Rectangle {
    id: root

    readonly property bool hasOneMiInterfaceActive: MultiInternetController.numActiveInterfaces === 1
    readonly property string multiInternetStatus: hasOneMiInterfaceActive ? "inactive" : "active"
    readonly property var columnWidthsLarge: [211, 211, 211, 120, 140, 140, 120, 68, 24]
    readonly property var columnWidthsSmall: [149, 149, 149, 78, 108, 108, 73, 69, 24]
    readonly property var columnComponents: [col0Component, col1Component, iconTextComponent, iconTextComponent,
        dataComponent, dataComponent, iconTextComponent, col7Component, col8Component]
    readonly property bool isLarge: Theme.scale >= 1
    readonly property string iconsPath: "qrc:/qt/qml/morvane/content/assets/images/icons/"
    property alias treeView: treeView
    // Bumped when rows come and go: a row that gains or loses further connections is told
    // only in its first column, so the other cells ask the tree again on each change.
    property int structureVersion: 0

    color: Theme.surface
    radius: Theme.radiusSmall
    implicitHeight: columnLayout.implicitHeight + 50

    function textColor(cellData) { return cellData && !cellData.isRoot ? Theme.textDim : Theme.textBright }

    function pingText(display) {
        if (display === undefined || display === null)
            return ""
        return display === "?" ? "?" : qsTr("%1 ms").arg(display)
    }

    function trafficText(display) {
        if (!display || display.length === undefined || display.length < 2)
            return ""
        return Scripts.formatBytesWithSpeed(display[0], display[1], false)
    }

    function directionIcon(col, multiInternet) {
        if (col === 4)
            return root.iconsPath + (multiInternet ? "solid-globe-circle-arrow-up-" + root.multiInternetStatus + ".svg"
                                                   : "arrow-up.svg")
        if (col === 5)
            return root.iconsPath + (multiInternet ? "solid-globe-circle-arrow-down-" + root.multiInternetStatus + ".svg"
                                                   : "arrow-down.svg")
        return ""
    }

    // The model's own answer for the row's application, whichever cell asks.
    function rowHasChildren(row) {
        var index = treeView.modelIndex(Qt.point(0, row))
        return !!treeView.model && index.valid && treeView.model.hasChildren(index)
    }

    function openDetails(model) {
        pagesLoader.open(Pages.connectionDetails,
                         { connectionId: model.id, gameName: model.gameName, gameIcon: model.appIcon })
    }

    Connections {
        target: treeView.model
        ignoreUnknownSignals: true
        function onRowsInserted() { root.structureVersion++ }
        function onRowsRemoved() { root.structureVersion++ }
        function onModelReset() { root.structureVersion++ }
    }

    // The widths follow the scale; 6.4's views only ask the provider again on a new layout.
    onIsLargeChanged: {
        treeView.forceLayout()
        horizontalHeader.forceLayout()
    }

    ColumnLayout {
        id: columnLayout
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.topMargin: 31
        anchors.leftMargin: 24
        anchors.rightMargin: 24
        spacing: 0

        HorizontalHeaderView {
            id: horizontalHeader
            objectName: "connectionsHeader"
            Layout.fillWidth: true
            syncView: treeView
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            model: [qsTr("Application"), qsTr("Morvane Server"), qsTr("Game Server"), qsTr("Protocol"),
                qsTr("Sent"), qsTr("Received"), qsTr("Ping"), qsTr("Details"), ""]
            delegate: MorvaneText {
                required property var modelData
                text: modelData
                color: Theme.textSecondary
                textStyle: Theme.textBodyBold
                wrapMode: Text.WordWrap
                // Over the left edge of its column's cells in every language.
                horizontalAlignment: Text.AlignLeft
            }
        }

        Rectangle {
            id: borderBottom
            Layout.topMargin: 12
            Layout.preferredWidth: columnLayout.width
            implicitHeight: 1
            color: Theme.surfaceRaisedHover
        }

        TreeView {
            id: treeView
            objectName: "connectionsTree"
            property int hoveredRow: -1

            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop
            implicitHeight: Math.min(contentHeight, 400)
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            reuseItems: true
            model: connectionsModel
            columnWidthProvider: (column) => root.isLarge ? root.columnWidthsLarge[column]
                                                          : root.columnWidthsSmall[column]

            ScrollBar.vertical: CustomScrollBar {
                id: verticalScrollBar
                policy: treeView.contentHeight > treeView.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
            }

            HoverHandler {
                id: treeHover
                onHoveredChanged: if (!hovered) treeView.hoveredRow = -1
            }

            delegate: TreeViewDelegate {
                id: treeViewDelegate
                required property int column
                property bool details: false
                readonly property bool rowHasChildren: root.structureVersion >= 0 && root.rowHasChildren(row)
                readonly property var cellContext: ({
                    col: column,
                    isRoot: depth === 0,
                    isLarge: root.isLarge,
                    display: model.display,
                    appIcon: model.appIcon,
                    countryCode: model.countryCode,
                    connections: model.connections === null || model.connections === undefined ? 0 : model.connections,
                    multiInternet: model.usesMultiInternet === null || model.usesMultiInternet === undefined
                                   ? false : model.usesMultiInternet,
                    hasChildren: treeViewDelegate.rowHasChildren,
                    expanded: expanded,
                    setDetails: (val) => { treeViewDelegate.details = val }
                })

                objectName: "cell_" + row + "_" + column
                implicitHeight: 78
                indicator: null
                contentItem: null
                hoverEnabled: true

                onHoveredChanged: if (hovered) treeView.hoveredRow = row
                TableView.onReused: details = false
                onClicked: {
                    if (!root.rowHasChildren(row) || details)
                        root.openDetails(model)
                    else
                        treeView.toggleExpanded(row)
                }

                background: Rectangle {
                    color: treeViewDelegate.row === treeView.hoveredRow ? Theme.surfaceRaisedHover
                                                                       : treeViewDelegate.depth > 0 ? Theme.surfaceDeepest : Theme.surface
                    HoverHandler { cursorShape: Qt.PointingHandCursor }
                    Loader {
                        property var cellData: treeViewDelegate.cellContext
                        anchors.fill: parent
                        anchors.rightMargin: 12
                        sourceComponent: root.columnComponents[treeViewDelegate.column]
                    }
                }
            }
        }
    }

    Component {
        id: col0Component
        RowLayout {
            id: col0Cell
            property var cellData: parent ? parent.cellData : null
            spacing: 8
            Image {
                visible: !!col0Cell.cellData && col0Cell.cellData.isRoot
                source: col0Cell.cellData && col0Cell.cellData.appIcon ? col0Cell.cellData.appIcon : ""
                sourceSize.width: 20
                sourceSize.height: 20
                Layout.preferredWidth: 20
                Layout.preferredHeight: 20
                Layout.leftMargin: 12
                smooth: true
                asynchronous: true
                cache: true
            }
            MorvaneText {
                id: nameText
                objectName: "appName"
                // Names come from the service: shown as typed, never as markup.
                textFormat: Text.PlainText
                text: col0Cell.cellData && col0Cell.cellData.display !== undefined && col0Cell.cellData.display !== null ? col0Cell.cellData.display : ""
                Layout.leftMargin: col0Cell.cellData && col0Cell.cellData.hasChildren ? 0 : 12
                Layout.fillWidth: true
                color: root.textColor(col0Cell.cellData)
                textStyle: Theme.textBody
                // An application's row shares its cell with the icon and the badge: its name takes
                // a second line of the row's height before it is cut.
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                horizontalAlignment: Text.AlignLeft
                HoverHandler { id: hoverLabel; cursorShape: Qt.PointingHandCursor }
                MorvaneToolTip {
                    objectName: "nameTip"
                    title: nameText.text
                    titleFormat: Text.PlainText
                    visible: hoverLabel.hovered && nameText.truncated
                }
            }
            Rectangle {
                objectName: "countBadge"
                visible: !!col0Cell.cellData && col0Cell.cellData.isRoot && col0Cell.cellData.connections > 0
                width: col0Cell.cellData && col0Cell.cellData.connections > 99 ? 26 : 22
                height: 22
                Layout.preferredWidth: width
                Layout.preferredHeight: height
                color: Theme.surface
                radius: Theme.radiusMedium
                border.width: 1
                border.color: Theme.lineFaint
                Layout.rightMargin: 12
                MorvaneText {
                    textStyle: Theme.textBodyMedium
                    anchors.centerIn: parent
                    text: col0Cell.cellData ? col0Cell.cellData.connections : ""
                    color: Theme.textLight
                }
            }
        }
    }

    Component {
        id: col1Component
        RowLayout {
            id: col1Cell
            property var cellData: parent ? parent.cellData : null
            spacing: 8
            Image {
                objectName: "serverFlag"
                visible: !!col1Cell.cellData && col1Cell.cellData.isRoot && col1Cell.cellData.isLarge
                source: "qrc:/qt/qml/morvane/content/assets/images/flags/" + (col1Cell.cellData && col1Cell.cellData.countryCode ? col1Cell.cellData.countryCode : "") + ".png"
                width: 20
                height: 20
                smooth: true
                asynchronous: true
                cache: true
            }
            CellText {
                objectName: "serverName"
                text: col1Cell.cellData && col1Cell.cellData.display !== undefined && col1Cell.cellData.display !== null ? col1Cell.cellData.display : ""
                color: root.textColor(col1Cell.cellData)
            }
        }
    }

    Component {
        id: iconTextComponent
        RowLayout {
            id: iconTextCell
            property var cellData: parent ? parent.cellData : null
            spacing: 8
            MorvaneText {
                objectName: "cellGlyph"
                visible: !!iconTextCell.cellData && iconTextCell.cellData.isLarge
                textStyle: Theme.textIcon
                color: Theme.textDim
                Layout.preferredWidth: 20
                Layout.preferredHeight: 20
                verticalAlignment: Text.AlignVCenter
                text: !iconTextCell.cellData ? "" : iconTextCell.cellData.col === 2 ? "\uf233" : iconTextCell.cellData.col === 3 ? "\uf6ff"
                                                                                      : iconTextCell.cellData.col === 6 ? "\uf201" : ""
            }
            CellText {
                objectName: "cellValue"
                text: !iconTextCell.cellData || iconTextCell.cellData.display === undefined ? ""
                                                                 : iconTextCell.cellData.col === 6 ? root.pingText(iconTextCell.cellData.display)
                                                                                      : iconTextCell.cellData.display
                color: root.textColor(iconTextCell.cellData)
            }
        }
    }

    Component {
        id: dataComponent
        RowLayout {
            id: dataCell
            property var cellData: parent ? parent.cellData : null
            spacing: 8
            Image {
                objectName: "directionIcon"
                source: dataCell.cellData ? root.directionIcon(dataCell.cellData.col, dataCell.cellData.multiInternet) : ""
                sourceSize.width: 20
                sourceSize.height: 20
                Layout.preferredWidth: 20
                Layout.preferredHeight: 20
                smooth: true
                asynchronous: true
                cache: true
                HoverHandler {
                    id: dataHover
                    enabled: !!dataCell.cellData && dataCell.cellData.multiInternet
                    cursorShape: Qt.PointingHandCursor
                }
                MorvaneToolTip {
                    objectName: "multiInternetTip"
                    visible: dataHover.hovered && !!dataCell.cellData && dataCell.cellData.multiInternet
                    title: root.hasOneMiInterfaceActive ? qsTr("Multi internet inactive") : qsTr("Multi internet enabled")
                    description: root.hasOneMiInterfaceActive
                                 ? qsTr("Needs attention. Only one interface with active service; Multi Internet is currently inactive. You need 2+ interfaces.")
                                 : qsTr("We are using more than one connection simultaneously to optimize your applications, preventing interruptions in your sessions.")
                }
            }
            CellText {
                objectName: "trafficValue"
                wrapMode: Text.WordWrap
                text: dataCell.cellData ? root.trafficText(dataCell.cellData.display) : ""
                color: root.textColor(dataCell.cellData)
            }
        }
    }

    Component {
        id: col7Component
        Item {
            id: col7Cell
            property var cellData: parent ? parent.cellData : null
            MorvaneText {
                id: eyeGlyph
                objectName: "detailsEye"
                text: "\uf06e"
                textStyle: Theme.textIcon
                anchors.verticalCenter: parent.verticalCenter
                anchors.left: parent.left
                anchors.leftMargin: 12
                color: detailsMouseArea.containsMouse ? Theme.redHover : Theme.textPrimary
                MouseArea {
                    id: detailsMouseArea
                    objectName: "detailsMouseArea"
                    anchors.fill: parent
                    hoverEnabled: true
                    // The press belongs to the cell: the eye only tells it where the pointer is.
                    acceptedButtons: Qt.NoButton
                    cursorShape: containsMouse ? Qt.PointingHandCursor : Qt.ArrowCursor
                    onContainsMouseChanged: if (col7Cell.cellData) col7Cell.cellData.setDetails(containsMouse)
                }
                MorvaneToolTip {
                    title: qsTr("Connection details")
                    visible: detailsMouseArea.containsMouse
                }
            }
        }
    }

    Component {
        id: col8Component
        Item {
            id: col8Cell
            property var cellData: parent ? parent.cellData : null
            MorvaneText {
                objectName: "expandChevron"
                textStyle: Theme.textIconSmall
                anchors.centerIn: parent
                text: "\uf078"
                visible: !!col8Cell.cellData && col8Cell.cellData.hasChildren
                rotation: col8Cell.cellData && col8Cell.cellData.expanded ? 180 : 0
                color: arrowMouseArea.containsMouse ? Theme.redHover : Theme.textPrimary
                MouseArea {
                    id: arrowMouseArea
                    anchors.fill: parent
                    hoverEnabled: true
                    acceptedButtons: Qt.NoButton
                    cursorShape: containsMouse ? Qt.PointingHandCursor : Qt.ArrowCursor
                }
            }
        }
    }
}
