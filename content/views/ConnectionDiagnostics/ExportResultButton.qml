import QtQuick
import QtQuick.Layouts
import morvane

// The floating "Export result" button at the page's bottom-right corner, over the scanner's
// results while they are scrolled down.
Loader {
    id: root

    // The user asked to export the result shown.
    signal exportRequested()

    // Its distance from the frame's right and bottom edges, and how much of the frame's bottom
    // it covers: the content scrolled fully down must end above that.
    readonly property int edgeMargin: 60
    readonly property int buttonHeight: 44
    readonly property int coveredHeight: buttonHeight + edgeMargin

    visible: active
    // The loaded button takes this height.
    height: buttonHeight
    x: parent ? parent.width - width - edgeMargin : 0
    y: parent ? parent.height - height - edgeMargin : 0
    // Connected from here: the loaded button sees nothing of this file's scope.
    Connections {
        target: root.item
        ignoreUnknownSignals: true
        function onClicked() { root.exportRequested() }
    }
    sourceComponent: Item {
        id: button
        signal clicked()
        width: buttonBackground.width
        Rectangle {
            id: buttonBackground
            width: exportButtonRowLayout.implicitWidth + 36
            height: parent.height
            radius: Theme.radiusSmall
            color: Theme.surfaceHighlightFloat
            border.color: Theme.line
            RowLayout {
                id: exportButtonRowLayout
                anchors.fill: parent
                anchors.topMargin: 10
                anchors.bottomMargin: 10
                anchors.leftMargin: 14
                anchors.rightMargin: 14
                spacing: 8
                MorvaneText {
                    Layout.alignment: Qt.AlignCenter
                    textStyle: Theme.textIcon
                    font.weight: Font.DemiBold
                    text: "\uf33d"
                    color: Theme.textPrimary
                }
                MorvaneText {
                    Layout.alignment: Qt.AlignCenter
                    textStyle: Theme.textCardTitle
                    text: qsTr("Export result")
                    color: Theme.textPrimary
                }
            }
            MouseArea {
                objectName: "exportResultButton"
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: button.clicked()
            }
        }
    }
}
