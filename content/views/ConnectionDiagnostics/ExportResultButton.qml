import QtQuick
import QtQuick.Layouts
import morvane

// The floating "Export result" button at the page's bottom-right corner, over the scanner's
// results while they are scrolled down.
Loader {
    id: root

    // The user asked to export the result shown.
    signal exportRequested()

    visible: active
    x: parent ? parent.width - width - 60 : 0
    y: parent ? parent.height - height - 60 : 0
    // Connected from here: the loaded button sees nothing of this file's scope.
    Connections {
        target: root.item
        ignoreUnknownSignals: true
        function onClicked() { root.exportRequested() }
    }
    sourceComponent: Item {
        id: button
        signal clicked()
        height: 44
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
