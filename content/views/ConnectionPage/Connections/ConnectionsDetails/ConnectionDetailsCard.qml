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

    radius: Theme.radiusLarge
    color: Theme.surface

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
                color: Theme.textDim
                font.family: Theme.iconFont
                font.pixelSize: Math.max(Theme.px(20), 16)
                Layout.alignment: Qt.AlignLeft
                Layout.leftMargin: 5
            }
            MorvaneText {
                id: textConnectionDetails
                objectName: "cardTitle"
                textStyle: Theme.textCardTitle
                text: connectionDetailsCard.iconText
                color: Theme.textLight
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
                    id: detailRow
                    required property var modelData
                    Layout.fillWidth: true
                    Layout.preferredHeight: 18
                    Layout.alignment: Qt.AlignHCenter
                    spacing: 16
                    MorvaneText {
                        id: modelRowText
                        objectName: "rowLabel"
                        textStyle: Theme.textBody
                        text: detailRow.modelData.text
                        color: Theme.textSecondary
                        Layout.preferredHeight: 18
                        // The label keeps its own width and the value has the rest: shared
                        // halves cut a long server name with room left beside the label.
                        Layout.preferredWidth: implicitWidth
                        Layout.minimumWidth: implicitWidth
                        Layout.alignment: Qt.AlignLeft
                    }
                    MorvaneText {
                        id: modelRowAuxText
                        objectName: "rowValue"
                        textStyle: Theme.textBodyStrong
                        // Server names come from the service and geolocation: shown as typed.
                        textFormat: Text.PlainText
                        text: detailRow.modelData.auxText
                        color: Theme.textPrimary
                        Layout.preferredHeight: 18
                        Layout.fillWidth: true
                        Layout.minimumWidth: 0
                        Layout.preferredWidth: 0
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
