import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Layouts
import morvane

// The frame of the dialogs that wait for a step in the web browser: a dotted spinner, a
// title, a hint and "Cancel". Only "Cancel" closes it from inside, after `cancelled` has
// stopped the browser flow; Escape and presses outside are ignored.
Dialog {
    id: waitDialog

    property string titleText
    property string hintText
    // Each dialog passes these from its own translation context.
    property string didNotOpenText
    property string cancelText
    signal cancelled()

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: 511
    height: 248
    focus: true
    closePolicy: Popup.NoAutoClose
    background: Rectangle { color: Theme.surface; radius: Theme.radiusMedium }

    ColumnLayout {
        anchors.centerIn: parent
        spacing: 8

        Item {
            id: spinner
            objectName: "spinner"
            property int step: 0
            property int totalSteps: 9
            property real angleStep: 360 / totalSteps
            Layout.preferredWidth: 48
            Layout.preferredHeight: 48
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 10
            Layout.bottomMargin: 20

            Timer {
                id: spinTimer
                objectName: "spinTimer"
                interval: 100
                repeat: true
                running: spinner.visible
                onTriggered: {
                    spinner.step = (spinner.step + 1) % spinner.totalSteps
                    spinnerImage.rotation = spinner.step * spinner.angleStep
                }
            }
            Image {
                id: spinnerImage
                objectName: "spinnerImage"
                width: 48
                height: 48
                anchors.centerIn: parent
                transformOrigin: Item.Center
                smooth: true
                source: "qrc:/qt/qml/morvane/content/assets/images/spinner-dots.png"
            }
        }

        MorvaneText {
            objectName: "waitTitle"
            textStyle: Theme.textTitle
            text: waitDialog.titleText
            color: Theme.textPrimary
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
        }
        MorvaneText {
            objectName: "waitHint"
            textStyle: Theme.textLead
            text: waitDialog.hintText
            color: Theme.textSecondary
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
        }
        RowLayout {
            width: parent.width
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 16
            Label {
                objectName: "didNotOpen"
                Layout.alignment: Qt.AlignHCenter
                text: waitDialog.didNotOpenText
                color: Theme.textSecondary
            }
            MorvaneText {
                id: labelCancel
                objectName: "labelCancel"
                textStyle: Theme.textCaptionStrong
                text: waitDialog.cancelText
                color: mouseAreaCancel.containsMouse ? Theme.red : Theme.textPrimary
                font.underline: true
                MouseArea {
                    id: mouseAreaCancel
                    objectName: "mouseAreaCancel"
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: {
                        waitDialog.cancelled()
                        waitDialog.close()
                    }
                }
            }
        }
    }
}
