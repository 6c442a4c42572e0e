import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import morvane

// A card of label and value rows under an icon and a title; a value that does not fit
// is elided and shown whole in a tooltip.
Rectangle {
    id: connectionDetailsCard

    property string icon: ""
    property string iconText: ""
    property var cardDetails: []

    radius: 8
    color: "#111317"

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.margins: 24
            spacing: 10
            Text {
                id: iconConnectionDetails
                objectName: "cardIcon"
                text: connectionDetailsCard.icon
                color: "#555C68"
                font.family: main.fontAwesome
                font.pixelSize: Math.max(20 * main.resizeAspectRatio, 16)
                Layout.alignment: Qt.AlignLeft
                Layout.leftMargin: 5
            }
            Text {
                id: textConnectionDetails
                objectName: "cardTitle"
                text: connectionDetailsCard.iconText
                font.family: "Ubuntu"
                font.pixelSize: 16
                font.weight: 600
                color: "#E0E1E2"
                wrapMode: Text.WordWrap
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignLeft
            }
        }

        ColumnLayout {
            Layout.preferredWidth: connectionDetailsCard.width
            Layout.margins: 24
            Layout.topMargin: 0
            spacing: 12

            Repeater {
                id: repeaterModel
                model: connectionDetailsCard.cardDetails
                RowLayout {
                    required property var modelData
                    Layout.fillWidth: true
                    Layout.preferredHeight: 18
                    Layout.alignment: Qt.AlignHCenter
                    spacing: 16
                    Label {
                        id: modelRowText
                        objectName: "rowLabel"
                        text: modelData.text
                        font.family: "Ubuntu"
                        font.pixelSize: 14
                        color: "#878D97"
                        Layout.preferredHeight: 18
                        Layout.fillWidth: true
                        Layout.alignment: Qt.AlignLeft
                    }
                    Label {
                        id: modelRowAuxText
                        objectName: "rowValue"
                        // Server names come from the service and geolocation: shown as typed.
                        textFormat: Text.PlainText
                        text: modelData.auxText
                        font.family: "Ubuntu"
                        font.pixelSize: 14
                        font.weight: 600
                        color: "#EBECED"
                        Layout.preferredHeight: 18
                        Layout.fillWidth: true
                        Layout.leftMargin: 16
                        horizontalAlignment: Text.AlignRight
                        elide: Text.ElideRight
                        MouseArea {
                            id: mouseAreaAuxText
                            objectName: "rowValueMouseArea"
                            anchors.fill: parent
                            hoverEnabled: true
                            cursorShape: modelRowAuxText.truncated ? Qt.PointingHandCursor : Qt.ArrowCursor
                        }
                        MorvaneToolTip {
                            objectName: "rowValueTip"
                            title: modelRowAuxText.text
                            titleFormat: Text.PlainText
                            visible: modelRowAuxText.truncated && mouseAreaAuxText.containsMouse
                        }
                    }
                }
            }
        }
    }
}
