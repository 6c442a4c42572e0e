pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qt.labs.qmlmodels
import morvane

// The connection's routes, newest first: relay server with protocol and state, interface
// (with multi-internet), duration, traffic, jitter and pings.
Rectangle {
    id: root

    property bool enableMultiInternet: detailsModel.usesMultiInternet
    property var columnRatios: buildColumnRatios()
    property var headerModel: [qsTr("Morvane server"), "", "", qsTr("Network Interface"), qsTr("Duration"), qsTr("Sent"),
        qsTr("Received"), qsTr("Jitter"), qsTr("Average ping"), qsTr("Lower ping"), qsTr("Higher ping"),
        qsTr("Last ping"), qsTr("Packet loss")]
    readonly property alias tableView: tableView

    color: Theme.surface
    radius: Theme.radiusSmall
    Layout.fillWidth: true
    Layout.fillHeight: true

    function buildColumnRatios() {
        var ratios = [0.16, 0, 0, 0, 0.09, 0.1, 0.1, 0.08, 0.09, 0.09, 0.09, 0.09, 0.09]
        if (!enableMultiInternet)
            return ratios
        ratios = ratios.map((share) => share === 0 ? 0 : Math.round((share - 0.01) * 100) / 100)
        ratios[3] = 0.1
        return ratios
    }

    function cellText(row, column, value) {
        switch (column) {
        case 0:
            return value + qsTr(" (%1)").arg(tableView.getDataFromColumn(row, 2))
        case 5:
        case 6:
            return Scripts.formatBytesWithSpeed(value)
        case 7: case 8: case 9: case 10: case 11:
            return qsTr("%1 ms").arg(value)
        default:
            return value === undefined || value === null ? "" : String(value)
        }
    }

    // The shares change with multi-internet while the table is shown.
    onColumnRatiosChanged: tableView.forceLayout()
    onWidthChanged: tableView.forceLayout()

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 20
        clip: true
        spacing: 0

        // The header follows the table's columns and scrolling; it is drawn apart from the
        // table so that it shows while there are no routes too.
        Item {
            id: control
            objectName: "routesHeader"
            Layout.fillWidth: true
            Layout.preferredHeight: 34
            Layout.topMargin: 20
            clip: true
            Row {
                id: headerRow
                objectName: "routesHeaderRow"
                x: -tableView.contentX
                height: parent.height
                Repeater {
                    model: root.headerModel
                    Rectangle {
                        id: headerCell
                        required property var modelData
                        required property int index
                        readonly property int column: index
                        readonly property string headerText: modelData
                        width: tableView.width * root.columnRatios[index]
                        visible: width > 0
                        color: "transparent"
                        implicitHeight: 34
                        Rectangle {
                            id: borderBottom
                            anchors.bottom: parent.bottom
                            width: parent.width
                            height: 1
                            color: Theme.surfaceRaisedHover
                        }
                        MorvaneText {
                            id: headerText
                            textStyle: Theme.textBodyBold
                            text: parent.headerText
                            width: parent.width * 0.8
                            height: parent.height
                            anchors.left: parent.left
                            anchors.leftMargin: headerCell.column === 0 ? 0 : 16
                            verticalAlignment: Text.AlignVCenter
                            color: Theme.textSecondary
                            elide: Text.ElideRight
                            HoverHandler {
                                id: textHeaderHoverHandler
                                cursorShape: hovered && headerText.truncated ? Qt.PointingHandCursor : Qt.ArrowCursor
                            }
                            MorvaneToolTip {
                                title: headerText.text
                                visible: textHeaderHoverHandler.hovered && headerText.truncated
                            }
                        }
                    }
                }
            }
        }

        TableView {
            id: tableView
            objectName: "routesTable"
            Layout.fillWidth: true
            Layout.fillHeight: true
            pointerNavigationEnabled: false
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            columnWidthProvider: (column) => tableView.width * root.columnRatios[column]
            model: detailsModel.routes

            function getDataFromColumn(row, column) {
                return model ? model.data(model.index(row, column), Qt.DisplayRole) : ""
            }

            ScrollBar.vertical: CustomScrollBar {
                id: verticalScrollBar
                policy: ScrollBar.AlwaysOn
                visible: size < 1
            }

            delegate: DelegateChooser {
                role: "type"
                DelegateChoice {
                    ItemDelegate {
                        id: itemDelegateTableView
                        required property var model
                        readonly property var cellValue: model.display
                        readonly property bool established: !!model.established
                        required property int row
                        required property int column
                        objectName: "route_" + row + "_" + column
                        text: cellValue === undefined || cellValue === null ? "" : cellValue
                        // No hover or press look of its own; it stays enabled so that elided
                        // texts still show their tooltips.
                        focusPolicy: Qt.NoFocus
                        implicitHeight: 48
                        background: null
                        contentItem: RowLayout {
                            spacing: 8
                            Rectangle {
                                id: statusIndicator
                                objectName: "statusIndicator"
                                visible: itemDelegateTableView.column === 0
                                Layout.preferredWidth: 24
                                Layout.preferredHeight: 24
                                Layout.leftMargin: -12
                                Layout.topMargin: 2
                                radius: width / 2
                                color: itemDelegateTableView.established ? Theme.greenFaint : Theme.secondaryFaint
                                Text {
                                    id: statusIndicatorIcon
                                    anchors.centerIn: parent
                                    text: itemDelegateTableView.established ? "\uf8dd" : "\ue250"
                                    color: itemDelegateTableView.established ? Theme.green : Theme.textSecondary
                                    font.family: Theme.iconFont
                                    font.pixelSize: Theme.fontSizeSmall
                                }
                            }
                            MorvaneText {
                                id: tableItemLabel
                                objectName: "routeCellText"
                                textStyle: Theme.textBody
                                // Relay server names come from the service: shown as typed.
                                textFormat: Text.PlainText
                                text: root.cellText(itemDelegateTableView.row, itemDelegateTableView.column,
                                                    itemDelegateTableView.cellValue)
                                Layout.leftMargin: itemDelegateTableView.column === 0 ? 0 : 8
                                Layout.preferredWidth: parent.width * 0.95
                                color: Theme.textPrimary
                                elide: Text.ElideRight
                                HoverHandler {
                                    id: textHoverHandler
                                    cursorShape: hovered && tableItemLabel.truncated ? Qt.PointingHandCursor : Qt.ArrowCursor
                                }
                                MorvaneToolTip {
                                    title: tableItemLabel.text
                                    titleFormat: Text.PlainText
                                    visible: textHoverHandler.hovered && tableItemLabel.truncated
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
