import QtQuick
import QtQuick.Layouts
import morvane

// A card of the general settings: its heading over rows 16 apart, as high as they are.
Rectangle {
    id: card

    // The heading.
    property string title: ""
    // The heading's text style.
    property font titleStyle: Theme.textTitle
    // The rows, placed under the heading.
    default property alias rows: column.data

    color: Theme.surface
    radius: Theme.radiusLarge
    Layout.fillWidth: true
    Layout.preferredHeight: column.implicitHeight + 48

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 24
        spacing: 16

        MorvaneText {
            text: card.title
            textStyle: card.titleStyle
            color: Theme.textPrimary
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.WordWrap
            Layout.alignment: Qt.AlignVCenter
            Layout.fillWidth: true
            Layout.bottomMargin: 8
        }
    }
}
