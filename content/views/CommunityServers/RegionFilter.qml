pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import morvane

// The region filter: a button with a badge while a region is applied, and its pop-up of region
// chips, one choice at a time, applied by "Done" and removed by "Clear".
Button {
    id: filterButton
    objectName: "filterButton"

    // The page's filter model, whose regions this applies.
    required property var serversModel
    // The regions offered as chips.
    property var serverRegions: []
    readonly property bool applied: serversModel.regions.length > 0

    Layout.preferredWidth: filterButtonText.contentWidth + filterButtonIcon.contentWidth + 40
    onClicked: filterPopup.visible ? filterPopup.close() : filterPopup.open()

    Rectangle {
        objectName: "filterBadge"
        width: 16
        height: 16
        radius: height / 2
        color: Theme.redAction
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.topMargin: -6
        anchors.rightMargin: -6
        visible: filterButton.applied

        Text {
            objectName: "filterBadgeText"
            anchors.centerIn: parent
            text: filterButton.applied ? "1" : ""
            color: Theme.textPrimary
            font.pixelSize: Theme.fontSizeBody
        }
    }
    HoverHandler { cursorShape: Qt.PointingHandCursor }
    background: Rectangle {
        color: enabled && filterButton.hovered ? Theme.surfaceHighlight : Theme.surfaceRaised
        opacity: enabled && filterButton.pressed ? 0.6 : 1
        radius: Theme.radiusSmall

        RowLayout {
            id: filterButtonRowLayout
            anchors.fill: parent
            anchors.leftMargin: 20
            anchors.rightMargin: 20
            spacing: 8
            MorvaneText {
                id: filterButtonIcon
                text: "\ue17c"
                color: Theme.textPrimary
                textStyle: Theme.textIcon
                font.weight: Font.Bold
                Layout.alignment: Qt.AlignCenter
            }
            MorvaneText {
                id: filterButtonText
                text: qsTr("Filter")
                color: Theme.textPrimary
                textStyle: Theme.textCardTitle
                font.weight: Font.Bold
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                Layout.alignment: Qt.AlignCenter
            }
        }
    }

    Popup {
        id: filterPopup
        objectName: "filterPopup"
        x: 0
        y: filterButton.height + 8
        width: 260
        height: 330

        background: Rectangle {
            color: Theme.surfaceRaised
            radius: Theme.radiusLarge

            ColumnLayout {
                anchors.fill: parent
                spacing: 0

                Text {
                    text: "Filter"
                    font.pixelSize: Theme.fontSizeLarge
                    font.bold: true
                    color: Theme.textPrimary
                    Layout.topMargin: 16
                    Layout.leftMargin: 24
                    Layout.bottomMargin: 16
                }
                MenuSeparatorCustom { Layout.fillWidth: true }
                Item {
                    Layout.leftMargin: 24
                    Layout.topMargin: 15
                    Layout.preferredHeight: 30
                    Layout.fillWidth: true
                    Text {
                        text: "Region"
                        font.pixelSize: Theme.fontSizeBody
                        font.weight: Font.DemiBold
                        color: Theme.textPrimary
                    }
                }
                ColumnLayout {
                    spacing: 0
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignHCenter | Qt.AlignTop
                    Flow {
                        id: regionsFlow
                        objectName: "regionsFlow"
                        // The chip chosen in the pop-up; kept when it closes without Done.
                        property string region: ""
                        spacing: 8
                        Layout.preferredWidth: 220
                        Layout.leftMargin: 24
                        Layout.preferredHeight: childrenRect.height
                        Repeater {
                            model: filterButton.serverRegions
                            delegate: ChipComponent {
                                required property string modelData
                                objectName: "regionChip"
                                text: modelData
                                multiSelect: false
                                isSelected: regionsFlow.region === modelData
                                onClicked: regionsFlow.region = modelData
                            }
                        }
                    }
                }
                Item { Layout.preferredHeight: 20 }
                MenuSeparatorCustom { Layout.fillWidth: true }
                RowLayout {
                    id: filterActionButtons
                    Layout.fillWidth: true
                    Layout.margins: 16
                    spacing: 16
                    Item { Layout.fillWidth: true }
                    Button {
                        id: clearButton
                        objectName: "clearButton"
                        Layout.preferredHeight: 44
                        Layout.preferredWidth: clearButtonText.contentWidth + 40
                        HoverHandler { cursorShape: Qt.PointingHandCursor }
                        background: Rectangle {
                            color: clearButton.hovered ? Theme.surfaceHighlight : "transparent"
                            radius: Theme.radiusSmall
                            Text {
                                id: clearButtonText
                                anchors.centerIn: parent
                                text: qsTr("Clear")
                                color: Theme.textPrimary
                                font.pixelSize: Theme.fontSizeLarge
                                font.weight: Font.DemiBold
                            }
                        }
                        onClicked: {
                            regionsFlow.region = ""
                            filterButton.serversModel.regions = []
                            filterPopup.close()
                        }
                    }
                    Button {
                        id: doneButton
                        objectName: "doneButton"
                        Layout.preferredHeight: 44
                        Layout.preferredWidth: doneButtonText.contentWidth + 28
                        HoverHandler {
                            id: doneButtonHover
                            cursorShape: Qt.PointingHandCursor
                        }
                        background: Rectangle {
                            color: doneButtonHover.hovered ? Theme.red : Theme.redAction
                            opacity: doneButton.enabled && doneButton.pressed ? 0.6 : 1
                            radius: Theme.radiusSmall
                            MorvaneText {
                                id: doneButtonText
                                anchors.centerIn: parent
                                text: qsTr("Done")
                                color: Theme.textPrimary
                                textStyle: Theme.textCardTitle
                                horizontalAlignment: Text.AlignHCenter
                                verticalAlignment: Text.AlignVCenter
                            }
                        }
                        // No chip chosen applies no region: a list of one empty text would hide
                        // every server and still show the badge.
                        onClicked: {
                            filterButton.serversModel.regions = regionsFlow.region === "" ? [] : [regionsFlow.region]
                            filterPopup.close()
                        }
                    }
                }
            }
        }
    }
}
