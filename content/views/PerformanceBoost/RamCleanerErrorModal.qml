pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import morvane

// Why the RAM cleaner cannot run here and what the user can try. Opens itself once made and
// handed the window; the page unloads it on `closed`.
Dialog {
    id: errorModal
    objectName: "ramCleanerErrorModal"

    // The window, whose cover keeps the rest out of reach while the dialog is open.
    property var shell: null

    width: 581
    height: contentColumn.implicitHeight + 24
    closePolicy: Popup.CloseOnEscape
    modal: false
    padding: 0
    onOpenedChanged: if (shell) shell.overlay = opened
    // Opens itself as soon as the loader has handed over the window, whose cover it raises.
    onShellChanged: if (shell && !opened) open()

    background: Rectangle {
        color: Theme.surface
        radius: Theme.radiusLarge
        Column {
            id: contentColumn
            anchors.fill: parent
            spacing: 0
            RowLayout {
                width: parent.width
                height: 56
                spacing: 10
                MorvaneText {
                    Layout.leftMargin: 24
                    Layout.alignment: Qt.AlignVCenter
                    textStyle: Theme.textTitle
                    font.weight: Font.Bold
                    color: Theme.textPrimary
                    text: qsTr("Why is this feature unavailable?")
                }
                Item { Layout.fillWidth: true }
                MorvaneText {
                    Layout.rightMargin: 24
                    Layout.alignment: Qt.AlignVCenter
                    textStyle: Theme.textIconLarge
                    color: Theme.textPrimary
                    text: "\uf00d"
                    MouseArea {
                        objectName: "ramCleanerErrorClose"
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: errorModal.close()
                    }
                }
            }
            Rectangle { width: parent.width; height: 1; color: Theme.lineHeader }
            Rectangle {
                width: parent.width
                height: contentLayout.implicitHeight + 40
                color: "transparent"
                Column {
                    id: contentLayout
                    anchors.fill: parent
                    anchors.leftMargin: 24
                    anchors.rightMargin: 24
                    anchors.topMargin: 20
                    anchors.bottomMargin: 20
                    spacing: 24
                    MorvaneText {
                        width: parent.width
                        textStyle: Theme.textLead
                        font.weight: Font.Bold
                        color: Theme.textPrimary
                        wrapMode: Text.WordWrap
                        text: qsTr("Something on your system is preventing Morvane from running it.")
                    }
                    Repeater {
                        model: [
                            { heading: qsTr("Possible causes:"),
                              items: [qsTr("Missing administrator privilegies"), qsTr("Recent Windows update"),
                                      qsTr("Antivirus, firewall, or other security software blocking access")] },
                            { heading: qsTr("What you can try:"),
                              items: [qsTr("Run Morvane as administrator"), qsTr("Restart your PC"),
                                      qsTr("Check your antivirus and firewall settings")] }
                        ]
                        Column {
                            id: group
                            required property var modelData
                            width: contentLayout.width
                            spacing: 8
                            MorvaneText {
                                width: parent.width
                                textStyle: Theme.textLead
                                font.weight: Font.Bold
                                color: Theme.textPrimary
                                text: group.modelData.heading
                            }
                            Column {
                                width: parent.width
                                spacing: 4
                                Repeater {
                                    model: group.modelData.items
                                    MorvaneText {
                                        required property string modelData
                                        width: parent.width
                                        color: Theme.textSecondary
                                        wrapMode: Text.WordWrap
                                        text: "\u2022 " + modelData
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
