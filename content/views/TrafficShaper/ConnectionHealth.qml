import QtQuick
import QtQuick.Layouts
import morvane

// The "Connection health" card: a pill that says whether the controller sees ping spikes now.
Rectangle {
    id: healtMonitoring

    property bool pingSpikes: !!TrafficShaperController.hasPingSpikes
    readonly property string health: pingSpikes ? "unstable" : "stable"
    readonly property var bgColors: ({ stable: Theme.healthStableBackground, unstable: Theme.healthUnstableBackground })
    readonly property var textColors: ({ stable: Theme.blue, unstable: Theme.healthUnstable })

    color: Theme.surface
    radius: Theme.radiusLarge

    ColumnLayout {
        anchors.centerIn: parent
        spacing: 16

        RowLayout {
            id: contentHealthLyt
            spacing: 8
            Layout.preferredWidth: 144
            Layout.alignment: Qt.AlignVCenter
            MorvaneText {
                textStyle: Theme.textCardTitle
                text: qsTr("Connection health")
                color: Theme.textPrimary
                wrapMode: Text.WordWrap
                Layout.preferredWidth: Math.min(implicitWidth, contentHealthLyt.width - questionMarkIcon.width)
            }
            MorvaneText {
                id: questionMarkIcon
                textStyle: Theme.textIconSmall
                text: "\uf059"
                color: Theme.line
                Layout.preferredWidth: 24
                HoverHandler {
                    id: hhConnectionHealth
                    cursorShape: Qt.PointingHandCursor
                }
                MorvaneToolTip {
                    visible: hhConnectionHealth.hovered
                    title: qsTr("Connection health status")
                    description: qsTr("1. Stable \u2013 Good connection with minor variations\n2. Unstable \u2013 Noticeable fluctuations, may affect gameplay\n")
                }
            }
        }
        Rectangle {
            objectName: "healthPill"
            color: healtMonitoring.bgColors[healtMonitoring.health]
            radius: height / 2
            Layout.preferredWidth: Theme.px(256)
            Layout.preferredHeight: 36
            RowLayout {
                anchors.centerIn: parent
                spacing: 8
                MorvaneText {
                    textStyle: Theme.textIconSmall
                    text: "\uf21e"
                    color: healtMonitoring.textColors[healtMonitoring.health]
                }
                MorvaneText {
                    objectName: "healthState"
                    textStyle: Theme.textBodyBold
                    text: healtMonitoring.health === "stable" ? qsTr("Stable") : qsTr("Unstable")
                    color: healtMonitoring.textColors[healtMonitoring.health]
                }
            }
        }
    }
}
