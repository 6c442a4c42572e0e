pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import morvane

// The running processes the request controller watches, each with a box that marks it for the
// request; the marks live in the controller's model alone. Four titles head the table; the rows
// carry one column, the process, under the first of them.
Rectangle {
    id: taskTable
    objectName: "tasksTable"

    // Declared for the table's user; the rows are narrowed by the controller's own filter.
    property string filter: ""
    // The number of checked rows, as the controller counts them.
    readonly property int numCheckedItems: GameRequestController.numSelected

    color: Theme.surfaceRaised
    radius: 4

    ColumnLayout {
        id: tableColumn
        anchors.fill: parent
        anchors.topMargin: 8
        anchors.bottomMargin: 8
        anchors.leftMargin: 16
        anchors.rightMargin: 16

        HorizontalHeaderView {
            id: control
            objectName: "tasksTableHeader"
            syncView: tableView
            pointerNavigationEnabled: false
            boundsBehavior: Flickable.StopAtBounds
            Layout.fillWidth: true
            Layout.preferredHeight: Math.max(1, contentHeight)
            model: [qsTr("Process"), qsTr("Detected"), qsTr("Packets Sent"), qsTr("Packets Received")]
            delegate: Rectangle {
                id: headerCell
                required property var modelData
                required property int column
                color: Theme.clear
                implicitHeight: Theme.px(48)
                Rectangle {
                    id: borderBottom
                    width: headerCell.width
                    height: 1
                    anchors.bottom: parent.bottom
                    anchors.horizontalCenter: parent.horizontalCenter
                    color: Theme.textDim
                }
                Label {
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    leftPadding: headerCell.column === 0 ? 76 : 0
                    text: headerCell.modelData
                    color: Theme.textDim
                    font.family: Theme.textBodyBold.family
                    font.pixelSize: Theme.textBodyBold.pixelSize
                    font.weight: Theme.textBodyBold.weight
                }
            }
        }

        TableView {
            id: tableView
            objectName: "tasksTableView"
            pointerNavigationEnabled: false
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.leftMargin: 0
            // Four equal quarters of the column, the header's too through its sync.
            columnWidthProvider: () => tableColumn.width / 4
            onWidthChanged: forceLayout()
            ScrollBar.vertical: CustomScrollBar { policy: ScrollBar.AsNeeded }
            model: GameRequestController.model
            delegate: Item {
                id: row
                required property var model
                required property int row
                required property int column
                implicitHeight: Theme.px(40)
                Item {
                    id: spacingWidth
                    width: row.column === 0 ? Theme.px(12) : 0
                    height: parent.height
                }
                CheckBoxComponent {
                    id: checkboxComponent
                    objectName: "taskCheckBox_" + row.row
                    visible: row.column === 0
                    text: ""
                    anchors.left: spacingWidth.right
                    anchors.verticalCenter: parent.verticalCenter
                    autoToggle: false
                    checked: row.model.checkState
                    onClickedImpl: value => row.model.checkState = value
                }
                MorvaneText {
                    id: textLabel
                    anchors.verticalCenter: parent.verticalCenter
                    leftPadding: row.column === 0 ? 76 : 0
                    textStyle: Theme.textBodyBold
                    text: row.model.display
                    color: Theme.textSoft
                }
            }
        }
    }
}
