pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import morvane

// The running processes the request controller watches, each with a box that marks it for the
// request; the marks live in the controller's model alone.
Rectangle {
    id: taskTable
    objectName: "tasksTable"

    // Declared for the table's user; the rows are narrowed by the controller's own filter.
    property string filter: ""
    // The number of checked rows, as the controller counts them.
    readonly property int numCheckedItems: GameRequestController.numSelected

    color: Theme.surfaceRaised
    radius: Theme.radiusSmall

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Row {
            id: control
            Layout.fillWidth: true
            Layout.preferredHeight: 36
            Repeater {
                model: [qsTr("Process"), qsTr("Detected"), qsTr("Packets Sent"), qsTr("Packets Received")]
                delegate: Item {
                    required property string modelData
                    required property int index
                    width: index === 0 ? control.width * 0.4 : control.width * 0.2
                    height: control.height
                    MorvaneText {
                        anchors.verticalCenter: parent.verticalCenter
                        leftPadding: parent.index === 0 ? 76 : 0
                        textStyle: Theme.textCaptionStrong
                        text: parent.modelData
                        color: Theme.textSoft
                    }
                    Rectangle {
                        id: borderBottom
                        width: parent.width
                        height: 1
                        anchors.bottom: parent.bottom
                        anchors.horizontalCenter: parent.horizontalCenter
                        color: Theme.textDim
                    }
                }
            }
        }

        ListView {
            id: tableView
            objectName: "tasksTableView"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: GameRequestController.model
            ScrollBar.vertical: CustomScrollBar { policy: ScrollBar.AsNeeded }
            delegate: Item {
                id: row
                required property var model
                required property int index
                width: tableView.width
                height: 40
                Item {
                    id: spacingWidth
                    width: Theme.px(12)
                    height: parent.height
                }
                CheckBoxComponent {
                    id: checkboxComponent
                    objectName: "taskCheckBox_" + row.index
                    anchors.left: spacingWidth.right
                    anchors.verticalCenter: parent.verticalCenter
                    autoToggle: false
                    checked: row.model.checkState
                    onClickedImpl: value => row.model.checkState = value
                }
                MorvaneText {
                    id: textLabel
                    anchors.verticalCenter: parent.verticalCenter
                    leftPadding: 76
                    textStyle: Theme.textBodyBold
                    text: row.model.display
                    color: Theme.textSoft
                }
            }
        }
    }
}
