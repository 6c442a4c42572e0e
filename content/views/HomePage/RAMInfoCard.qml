import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import morvane

// The machine's memory: a usage bar, the memory in use, available and installed, and its name.
Item {
    id: hardwareData

    property string hardwareName: ""
    property int hardwareUsage: 0
    property int hardwareTotal: 0
    property int hardwareUsed: 0
    property string hardwareType: ""
    property bool hideFrequency: false

    // The two gibibyte figures come from the rounded total and the load, so they add up to it.
    function updateDisplay() {
        var totalGB = Math.round(hardwareTotal / 1024)
        usedGBText.text = qsTr("%1 GB").arg((totalGB * hardwareUsage / 100).toFixed(1))
        availableGBText.text = qsTr("%1 GB").arg((totalGB * (100 - hardwareUsage) / 100).toFixed(1))
        inUseDisplay.text = qsTr("%1%").arg(Math.round(hardwareUsage))
        availableDisplay.text = qsTr("%1%").arg(100 - hardwareUsage)
        totalDisplay.text = qsTr("%1 GB").arg(totalGB)
        progressBar.value = hardwareUsage / 100
        updateProgressBar()
    }
    function updateProgressBar() {
        progressBar.contentItem.width = progressBar.width * progressBar.value
    }

    Component.onCompleted: updateDisplay()
    onHardwareUsageChanged: updateDisplay()
    onHardwareTotalChanged: updateDisplay()
    onHardwareUsedChanged: updateDisplay()
    onWidthChanged: updateProgressBar()

    component Figure: ColumnLayout {
        property alias topText: top.text
        property alias figureText: figure.text
        property alias label: caption.text
        property alias topItem: top
        property alias figureItem: figure
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: 95
        spacing: 0
        MorvaneText {
            id: top
            textStyle: Theme.textCaption
            Layout.alignment: Qt.AlignHCenter | Qt.AlignVCenter
            color: Theme.textSecondary
        }
        Text {
            id: figure
            Layout.alignment: Qt.AlignHCenter | Qt.AlignVCenter
            Layout.topMargin: 2
            Layout.bottomMargin: 4
            color: Theme.white
            font.pixelSize: Theme.fontSizeHeading
            font.weight: 700
        }
        MorvaneText {
            id: caption
            textStyle: Theme.textCaptionStrong
            Layout.alignment: Qt.AlignHCenter | Qt.AlignVCenter
            color: Theme.textSecondary
        }
    }
    component Divider: Rectangle {
        Layout.preferredWidth: 1
        Layout.preferredHeight: 77
        Layout.alignment: Qt.AlignVCenter
        color: Theme.surfaceRaised
    }

    Rectangle {
        id: rectangleRootCircularComponent
        width: flickableHardwareInfo.width * 0.315
        height: 200
        color: Theme.surface
        radius: 10

        ColumnLayout {
            anchors.fill: parent
            anchors.margins: 10
            spacing: 0

            ProgressBar {
                id: progressBar
                objectName: "ramProgressBar"
                Layout.fillWidth: true
                Layout.leftMargin: 10
                Layout.rightMargin: 10
                Layout.topMargin: 10
                height: 5
                from: 0
                to: 1
                value: hardwareData.hardwareUsage / 100
                background: Rectangle {
                    color: Theme.meterTrack
                    radius: height / 2
                }
                contentItem: Rectangle {
                    color: Theme.meterFill
                    width: parent.width * progressBar.value
                    height: parent.height
                    radius: height / 2
                }
            }
            RowLayout {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignHCenter | Qt.AlignVCenter
                Layout.topMargin: 30
                spacing: 0
                Figure {
                    id: inUse
                    label: qsTr("In use")
                }
                Divider {}
                Figure {
                    id: available
                    label: qsTr("Available")
                }
                Divider {}
                Figure {
                    id: total
                    label: qsTr("Total")
                }
            }
            MorvaneText {
                objectName: "ramNameText"
                textStyle: Theme.textBody
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: 11
                Layout.bottomMargin: 10
                text: hardwareData.hardwareName
                textFormat: Text.PlainText
                color: Theme.textSoft
            }
        }
    }

    property alias usedGBText: inUse.topItem
    property alias inUseDisplay: inUse.figureItem
    property alias availableGBText: available.topItem
    property alias availableDisplay: available.figureItem
    property alias blankspace: total.topItem
    property alias totalDisplay: total.figureItem
}
