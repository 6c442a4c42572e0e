import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import morvane

// The memory in use as a bar with its figures, the "Needs cleaning" chip and the Clean and
// Cancel buttons. The cleaning state is the host tab's `isCleaning`, so every copy of the card
// enters and leaves it together. A run that ends unsuccessfully says so.
Rectangle {
    id: ramStatusCard

    // The tab that holds the cleaning state every copy of the card shares.
    property var host: null
    readonly property bool cleaning: host ? host.isCleaning : false
    // The window: its cover and its snack bar.
    readonly property var shell: host ? host.shell : null

    color: Theme.surface
    radius: Theme.radiusLarge

    // GB with one decimal, halves upward.
    function gb(mb) { return (Math.round(mb / 1024 * 10) / 10).toFixed(1) }
    function clean() {
        AppController.track("ram_cleaner_used")
        if (host.isCleaning)
            return
        host.isCleaning = true
        shell.overlay = true
        // A run that could not start leaves nothing to wait for.
        if (!RamOptimizer.optimizeRam()) {
            host.isCleaning = false
            shell.overlay = false
        }
    }
    function cancel() {
        RamOptimizer.abortOptimization()
        host.isCleaning = false
        shell.overlay = false
    }

    Connections {
        target: RamOptimizer
        function onRamOptimizationDone(success, mbSaved) {
            if (success)
                ramStatusCard.shell.showToast(qsTr("Memory cleaned successfully"), "success", 5, true, "",
                                              qsTr("%1 GB of RAM is now free.").arg(ramStatusCard.gb(mbSaved)))
            else
                ramStatusCard.shell.showToast(qsTr("Memory could not be cleaned"), "error", 5, true, "",
                                              qsTr("Try again, or restart your PC."))
            ramStatusCard.host.isCleaning = false
            ramStatusCard.shell.overlay = false
        }
    }

    ColumnLayout {
        id: ramStatusColumn
        anchors.fill: parent
        anchors.margins: 24
        spacing: 24
        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            MorvaneText {
                textStyle: Theme.textTitle
                font.weight: Font.Bold
                color: Theme.textPrimary
                text: qsTr("RAM cleaner")
            }
            MorvaneText {
                objectName: "ramHelpIcon"
                textStyle: Theme.textIcon
                color: helpIconHoverHandler.hovered ? Theme.textDim : Theme.line
                text: "\uf059"
                HoverHandler { id: helpIconHoverHandler; cursorShape: Qt.PointingHandCursor }
                MorvaneToolTip {
                    visible: helpIconHoverHandler.hovered
                    title: qsTr("Boost system performance by clearing unnecessary memory.<br>Useful after extended use or when multiple apps are running.")
                }
            }
            Rectangle {
                objectName: "needsCleaningChip"
                visible: RamOptimizer.ramOptimizationNeeded
                Layout.leftMargin: 8
                Layout.preferredHeight: 24
                Layout.preferredWidth: statusRow.implicitWidth + 16
                color: Theme.yellowWarningFaint
                radius: Theme.radiusSmall
                RowLayout {
                    id: statusRow
                    anchors.centerIn: parent
                    spacing: 4
                    MorvaneText {
                        textStyle: Theme.textIconSmall
                        font.pixelSize: Theme.fontSizeSmall
                        color: Theme.yellowWarning
                        text: "\uf06a"
                    }
                    MorvaneText {
                        id: statusText
                        color: Theme.yellowWarning
                        text: qsTr("Needs cleaning")
                    }
                }
            }
            Item { Layout.fillWidth: true }
            Button {
                objectName: "ramCancelButton"
                visible: ramStatusCard.cleaning
                Layout.preferredHeight: 44
                Layout.preferredWidth: cancelButtonContent.implicitWidth + 28
                onClicked: ramStatusCard.cancel()
                background: Rectangle {
                    radius: Theme.radiusSmall
                    border.width: 1
                    border.color: Theme.line
                    color: cancelButtonHoverHandler.hovered ? Theme.surfaceRaised : "transparent"
                }
                contentItem: MorvaneText {
                    id: cancelButtonContent
                    textStyle: Theme.textLead
                    font.weight: Font.Medium
                    color: Theme.textPrimary
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    text: qsTr("Cancel")
                }
                HoverHandler { id: cancelButtonHoverHandler; cursorShape: Qt.PointingHandCursor }
            }
            Button {
                id: cleanButton
                objectName: "ramCleanButton"
                enabled: !ramStatusCard.cleaning
                Layout.leftMargin: 8
                Layout.preferredHeight: 44
                Layout.preferredWidth: cleanButtonContent.implicitWidth + 28
                onClicked: ramStatusCard.clean()
                background: Rectangle {
                    radius: Theme.radiusSmall
                    color: ramStatusCard.cleaning ? Theme.surfaceHighlight
                                                  : cleanButton.hovered ? Theme.red : Theme.redAction
                }
                contentItem: Item {
                    RowLayout {
                        id: cleanButtonContent
                        anchors.centerIn: parent
                        spacing: 8
                        Image {
                            Layout.leftMargin: 4
                            Layout.preferredWidth: 24
                            Layout.preferredHeight: 24
                            source: "qrc:/qt/qml/morvane/content/assets/images/icons/broom-wide-circle-bolt.png"
                            opacity: ramStatusCard.cleaning ? 0.5 : 1
                        }
                        MorvaneText {
                            textStyle: Theme.textLead
                            font.weight: Font.Bold
                            color: ramStatusCard.cleaning ? Theme.textSecondary : Theme.textPrimary
                            text: qsTr("Clean")
                        }
                    }
                }
                HoverHandler { enabled: !ramStatusCard.cleaning; cursorShape: Qt.PointingHandCursor }
            }
        }
        Rectangle {
            id: track
            Layout.fillWidth: true
            Layout.preferredHeight: 24
            color: Theme.surfaceRaised
            radius: Theme.radiusSmall
            Rectangle {
                id: progressBar
                objectName: "ramProgressBar"
                height: parent.height
                // In whole pixels: the figures come every second and mostly move the bar by less
                // than one, which would run its animation (and draw frames) for no change on screen.
                readonly property real shownWidth: RamOptimizer.ramTotal > 0
                                                   ? Math.round(track.width * RamOptimizer.ramUsed / RamOptimizer.ramTotal) : 0
                width: shownWidth
                radius: Theme.radiusSmall
                clip: true
                // The copy of the card that waits in the hidden popup follows without moving.
                Behavior on width {
                    enabled: barOnScreen.shown
                    NumberAnimation { duration: 500; easing.type: Easing.InOutQuad }
                }
                OnScreen { id: barOnScreen; item: progressBar }
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0.0; color: Theme.blueQuarter }
                    GradientStop { position: 1.0; color: Theme.blueHalf }
                }
                Rectangle {
                    id: highlight
                    visible: ramStatusCard.cleaning
                    height: parent.height
                    width: progressBar.width / 3
                    gradient: Gradient {
                        orientation: Gradient.Horizontal
                        GradientStop { position: 0.0; color: "transparent" }
                        GradientStop { position: 0.5; color: Theme.blueHalf }
                        GradientStop { position: 1.0; color: "transparent" }
                    }
                    NumberAnimation on x {
                        running: ramStatusCard.cleaning
                        loops: Animation.Infinite
                        duration: 1000
                        from: progressBar.width
                        to: -progressBar.width / 3
                    }
                }
            }
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 0
            Rectangle {
                Layout.preferredWidth: 14; Layout.preferredHeight: 14
                Layout.leftMargin: 5; Layout.rightMargin: 5
                color: Theme.blue
                radius: Theme.radiusSmall
            }
            MorvaneText { Layout.leftMargin: 4; textStyle: Theme.textBodyBold; color: Theme.textPrimary; text: qsTr("Used") }
            MorvaneText {
                objectName: "ramUsedText"
                Layout.leftMargin: 4
                color: Theme.textSecondary
                text: qsTr("%1 GB").arg(ramStatusCard.gb(RamOptimizer.ramUsed))
            }
            Item { Layout.preferredWidth: 16 }
            Rectangle {
                Layout.preferredWidth: 14; Layout.preferredHeight: 14
                Layout.leftMargin: 5; Layout.rightMargin: 5
                color: Theme.surfaceRaised
                radius: Theme.radiusSmall
                border.width: 1
                border.color: Theme.line
            }
            MorvaneText { Layout.leftMargin: 4; textStyle: Theme.textBodyBold; color: Theme.textPrimary; text: qsTr("Free") }
            MorvaneText {
                objectName: "ramFreeText"
                Layout.leftMargin: 4
                color: Theme.textSecondary
                text: qsTr("%1 GB").arg(ramStatusCard.gb(RamOptimizer.ramTotal - RamOptimizer.ramUsed))
            }
            Item { Layout.fillWidth: true }
            MorvaneText {
                objectName: "ramTotalText"
                color: Theme.textSecondary
                text: qsTr("%1 GB total").arg(Math.round(RamOptimizer.ramTotal / 1024))
            }
        }
    }
}
