pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import morvane

// The add-app drawer's first page: the running programs, one row each, ticked in the picker's
// model (the drawer's confirm reads the ticks there).
ColumnLayout {
    id: processPage
    objectName: "addAppProcessPage"
    spacing: 24

    Rectangle {
        Layout.fillWidth: true
        Layout.fillHeight: true
        color: Theme.clear
        radius: Theme.radiusLarge
        border.width: 1
        border.color: Theme.lineHeader
        ColumnLayout {
            anchors.fill: parent
            anchors.topMargin: 24
            anchors.bottomMargin: 24
            anchors.leftMargin: 24
            spacing: 24
            RowLayout {
                Layout.fillWidth: true
                spacing: 8
                MorvaneText {
                    textStyle: Theme.textCardTitle
                    font.weight: Font.Medium
                    color: Theme.textPrimary
                    text: qsTr("Choose from active processes")
                }
                Item { Layout.preferredWidth: 24; Layout.preferredHeight: 24 }
            }
            ListView {
                id: processListView
                objectName: "processListView"
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.rightMargin: -4
                clip: true
                spacing: 16
                model: ProcessPicker.model
                ScrollBar.vertical: CustomScrollBar {
                    policy: ScrollBar.AlwaysOn
                    hoverColor: Theme.textSecondary
                }
                delegate: RowLayout {
                    id: processDelegate
                    required property int index
                    required property bool checkState
                    required property string decoration
                    required property string name
                    required property string process
                    function toggle() {
                        processListView.model.setData(processListView.model.index(index, 0), !checkState,
                                                      Qt.CheckStateRole)
                    }
                    objectName: "processRow" + index
                    width: ListView.view.width
                    height: 18
                    spacing: 8
                    CheckBox {
                        id: checkbox
                        objectName: "processCheck"
                        Layout.preferredWidth: 16
                        Layout.preferredHeight: 16
                        // The model holds the tick: the box only shows it.
                        checkable: false
                        checked: processDelegate.checkState
                        contentItem: null
                        onClicked: processDelegate.toggle()
                        indicator: Rectangle {
                            anchors.centerIn: parent
                            width: 16
                            height: 16
                            radius: Theme.radiusSmall
                            color: checkbox.checked ? Theme.greenLight : Theme.clear
                            border.width: 1
                            border.color: checkbox.checked ? Theme.greenLight : Theme.textDim
                            MorvaneText {
                                anchors.centerIn: parent
                                visible: checkbox.checked
                                textStyle: Theme.textIcon
                                font.pixelSize: Theme.fontSizeSmall
                                color: Theme.black
                                text: "\uf00c"
                            }
                        }
                        HoverHandler { cursorShape: Qt.PointingHandCursor }
                    }
                    Item { Layout.preferredWidth: 8; Layout.preferredHeight: 1 }
                    Image {
                        objectName: "processIcon"
                        Layout.preferredWidth: 16
                        Layout.preferredHeight: 16
                        source: processDelegate.decoration
                        TapHandler { onTapped: processDelegate.toggle() }
                        HoverHandler { cursorShape: Qt.PointingHandCursor }
                    }
                    MorvaneText {
                        objectName: "processNameText"
                        textStyle: Theme.textBodyMedium
                        color: Theme.textPrimary
                        textFormat: Text.PlainText
                        text: processDelegate.name
                        TapHandler { onTapped: processDelegate.toggle() }
                        HoverHandler { cursorShape: Qt.PointingHandCursor }
                    }
                    MorvaneText {
                        objectName: "processFileText"
                        Layout.fillWidth: true
                        Layout.rightMargin: 16
                        textStyle: Theme.textBody
                        color: Theme.textSecondary
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        text: "(" + processDelegate.process + ")"
                        TapHandler { onTapped: processDelegate.toggle() }
                        HoverHandler { cursorShape: Qt.PointingHandCursor }
                    }
                }
            }
        }
    }
}
