import QtQuick
import QtQuick.Layouts
import morvane

// What the DNS optimiser shows while its test runs: a spinner turning in nine steps and two lines.
// Made afresh for each test, so the spinner starts at its first step.
Rectangle {
    color: Theme.surface
    radius: Theme.radiusLarge

    ColumnLayout {
        anchors.centerIn: parent
        spacing: 16

        Item {
            id: spinner
            objectName: "dnsSpinner"
            property int step: 0
            property int totalSteps: 9
            property real angleStep: 360 / totalSteps
            Layout.alignment: Qt.AlignHCenter
            Layout.bottomMargin: 24

            Timer {
                id: spinTimer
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
                anchors.centerIn: parent
                width: 50
                height: 50
                smooth: true
                transformOrigin: Item.Center
                source: "qrc:/qt/qml/morvane/content/assets/images/spinner-dots.png"
            }
        }

        MorvaneText {
            Layout.alignment: Qt.AlignHCenter
            horizontalAlignment: Text.AlignHCenter
            textStyle: Theme.textCardTitle
            color: Theme.textPrimary
            text: qsTr("Testing DNS servers")
        }
        MorvaneText {
            Layout.alignment: Qt.AlignHCenter
            horizontalAlignment: Text.AlignHCenter
            color: Theme.textSecondary
            text: qsTr("This will only take a few seconds...")
        }
    }
}
