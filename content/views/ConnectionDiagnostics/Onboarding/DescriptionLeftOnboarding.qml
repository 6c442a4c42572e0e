pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import morvane

// The tour's left panel: its title, the four steps (the one shown bright, with a bar) and, on
// the last step, "Don't show again". Its texts keep to the panel's left edge, beside the bar,
// in every language: a right-to-left text left to align by itself would go to its box's far side.
Rectangle {
    id: descriptionLeftOnboarding

    // The step shown, 0 to 3.
    property int stackIndex: 0
    // The "Don't show again" box.
    property alias checkboxComponent: checkboxComponent

    // The user clicked the entry of step index.
    signal changePage(int index)

    color: Theme.surfaceRaised

    ColumnLayout {
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.leftMargin: 20
        width: parent.width - 20
        spacing: 10
        MorvaneText {
            Layout.preferredWidth: 0.8 * parent.width
            Layout.topMargin: 20
            Layout.bottomMargin: 10
            textStyle: Theme.textHeading
            font.weight: Font.Normal
            font.pixelSize: Theme.px(Theme.fontSizeHeading)
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignLeft
            text: qsTr("Discover the Network Analyzer")
            color: Theme.textPrimary
        }
        Repeater {
            model: [qsTr("Get to know"), qsTr("Scanner"), qsTr("Real-time"), qsTr("Ping check")]
            MorvaneText {
                id: entry
                required property int index
                required property string modelData
                property bool selected: index === descriptionLeftOnboarding.stackIndex
                objectName: "stepEntry" + index
                Layout.fillWidth: true
                Layout.topMargin: index < 2 ? 15 : 0
                textStyle: Theme.textDetail
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignLeft
                text: modelData
                color: selected ? Theme.textPrimary : Theme.textSecondary
                Rectangle {
                    visible: entry.selected
                    width: Math.max(Theme.px(2), 1)
                    height: entry.font.pixelSize
                    color: entry.color
                    anchors.right: parent.left
                    anchors.rightMargin: 5
                    anchors.top: parent.top
                }
                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: descriptionLeftOnboarding.changePage(entry.index)
                }
            }
        }
    }

    CheckBoxComponent {
        id: checkboxComponent
        objectName: "dontShowAgain"
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        anchors.leftMargin: 20
        anchors.bottomMargin: 20
        visible: descriptionLeftOnboarding.stackIndex === 3
        checked: true
        autoToggle: false
        onClickedImpl: checked = !checked
        MorvaneText {
            anchors.left: parent.right
            anchors.leftMargin: 5
            anchors.top: parent.top
            width: 0.75 * descriptionLeftOnboarding.width
            textStyle: Theme.textDetail
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignLeft
            text: qsTr("Don't show again")
            color: Theme.textSecondary
            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: checkboxComponent.checked = !checkboxComponent.checked
            }
        }
    }
}
