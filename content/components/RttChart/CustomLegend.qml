pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import morvane

// The ping chart's clickable legend: an entry per series in the order they were added;
// a click shows or hides that series. Scrolls sideways when wider than itself.
Rectangle {
    id: legend

    property int seriesCount: 0
    property var seriesNames: []
    property var seriesStates: []
    property var seriesColors: []

    signal toggled(int seriesIndex, string seriesName, bool checked)

    function addSeries(seriesName) {
        seriesNames[seriesCount] = seriesName
        seriesNames = seriesNames
        seriesStates[seriesCount] = seriesName == qsTr("Actual ping")
        seriesStates = seriesStates
        seriesCount += 1
    }

    function removeAllSeries() {
        seriesNames = []
        seriesStates = []
        seriesCount = 0
    }

    color: "transparent"

    Flickable {
        id: horizontalScroll
        objectName: "horizontalScroll"

        property bool needsHorizontalScroll: contentWidth > width

        anchors.fill: parent
        clip: true
        flickableDirection: Flickable.HorizontalFlick
        contentWidth: Math.max(legendRow.implicitWidth, width)

        ScrollBar.horizontal: CustomScrollBar {
            objectName: "legendScrollBar"
            policy: ScrollBar.AsNeeded
            visible: horizontalScroll.needsHorizontalScroll
        }

        Item {
            id: contentItem
            width: horizontalScroll.contentWidth
            height: horizontalScroll.height

            Row {
                id: legendRow
                spacing: 10
                height: parent.height
                anchors.horizontalCenter: parent.horizontalCenter

                Repeater {
                    id: legendRepeater
                    model: legend.seriesCount

                    Rectangle {
                        id: rect
                        required property int index
                        objectName: "legendEntry" + index

                        property string name: legend.seriesNames[index] || ""
                        property bool checked: legend.seriesStates[index] || false
                        property color markerColor: legend.seriesColors[index] || Theme.black

                        color: checked ? Theme.surfaceRaised : rectMousearea.containsMouse ? Theme.legendHover : "transparent"
                        border.color: checked ? Theme.surfaceRaised : rectMousearea.containsMouse ? Theme.legendHoverBorder : "transparent"
                        border.width: 1
                        radius: Theme.radiusSmall
                        implicitWidth: label.implicitWidth + marker.implicitWidth + 34
                        implicitHeight: label.implicitHeight + marker.implicitHeight + 10
                        width: implicitWidth
                        height: implicitHeight

                        MorvaneText {
                            id: label
                            objectName: "legendLabel"
                            textStyle: Theme.textBodyStrong
                            text: rect.name
                            textFormat: Text.PlainText
                            color: rect.checked ? Theme.textPrimary : Theme.textSecondary
                            anchors.verticalCenter: parent.verticalCenter
                            anchors.left: parent.left
                            anchors.leftMargin: 8
                        }

                        Rectangle {
                            id: marker
                            objectName: "legendMarker"
                            width: 8
                            height: 8
                            radius: 50
                            color: rect.markerColor
                            anchors.verticalCenter: label.verticalCenter
                            anchors.left: label.right
                            anchors.leftMargin: 10
                        }

                        MouseArea {
                            id: rectMousearea
                            objectName: "legendEntryMouseArea"
                            anchors.fill: parent
                            hoverEnabled: true
                            cursorShape: Qt.PointingHandCursor
                            onClicked: {
                                rect.checked = !rect.checked
                                legend.seriesStates[rect.index] = rect.checked
                                legend.toggled(rect.index, label.text, rect.checked)
                            }
                        }
                    }
                }
            }
        }
    }
}
