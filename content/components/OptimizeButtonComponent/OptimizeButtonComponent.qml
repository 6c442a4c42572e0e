import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import morvane

// The call to add a first application: a banner card with a red light sweeping along
// its rim while it is on screen. A press reports optimizeClicked(); the view that places
// it opens the games library.
Button {
    id: optimizeGameButton

    property bool isHomePage: false
    readonly property string artworkFolder: "qrc:/qt/qml/morvane/content/assets/images/communityServers/"
    property url backgroundImage: artworkFolder + (isHomePage ? (hovered ? "home_hover.png" : "home.png")
                                                              : Theme.scale < 1
                                                                ? (hovered ? "connections_hover_min.png" : "connections_min.png")
                                                                : (hovered ? "connections_hover.png" : "connections.png"))
    property bool movingGradientAnimation: visible
    readonly property bool rimMoving: movingGradientAnimation && onScreen.shown
    readonly property alias rimSteps: rimSteps
    // The guided tour leads the user elsewhere; a press does nothing while it runs.
    property bool tutorialRunning: false

    signal optimizeClicked()

    hoverEnabled: true
    text: ""

    HoverHandler { cursorShape: Qt.PointingHandCursor }
    OnScreen { id: onScreen; item: optimizeGameButton }

    onClicked: {
        if (tutorialRunning)
            return
        optimizeClicked()
    }

    background: Rectangle {
        id: gradientBorder
        radius: Theme.radiusMedium
        // One sweep is a phase from 0 to 1 that the three stops follow. It is stepped at
        // Theme.decorativeStepsPerSecond by the time that really passed: every step is a frame of
        // the whole window, and the glow is hundreds of pixels wide, so more steps would cost
        // frames without smoothing what the eye sees.
        readonly property int sweepMs: 177 * 17
        property real phase: 0
        property double lastStep: 0
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: -0.5 + 1.5 * gradientBorder.phase; color: "transparent" }
            GradientStop { position: -0.5 + 2 * gradientBorder.phase; color: Theme.redAction }
            GradientStop { position: 2 * gradientBorder.phase; color: "transparent" }
        }

        // Stopped while the card is out of sight; the next sweep goes on from where it was.
        Timer {
            id: rimSteps
            interval: Math.round(1000 / Theme.decorativeStepsPerSecond)
            repeat: true
            running: optimizeGameButton.rimMoving
            onRunningChanged: gradientBorder.lastStep = Date.now()
            onTriggered: {
                const now = Date.now()
                // A step late by more than a sweep (a busy machine) moves on by one step only.
                const passed = now - gradientBorder.lastStep
                const step = passed > gradientBorder.sweepMs ? interval : passed
                gradientBorder.lastStep = now
                gradientBorder.phase = (gradientBorder.phase + step / gradientBorder.sweepMs) % 1
            }
        }
    }

    contentItem: Item {}

    Rectangle {
        id: buttonBackground
        objectName: "optimizeCard"
        anchors.centerIn: parent
        width: optimizeGameButton.width - (optimizeGameButton.movingGradientAnimation ? 4 * gradientBorder.border.width : 0)
        height: optimizeGameButton.height - (optimizeGameButton.movingGradientAnimation ? 4 * gradientBorder.border.width : 0)
        radius: Theme.radiusMedium
        border.width: 1
        color: optimizeGameButton.hovered ? Theme.surface : Theme.surfaceHighlight
        border.color: color

        RoundedImage {
            id: backgroundImageElement
            anchors.fill: parent
            anchors.margins: buttonBackground.border.width
            radius: Theme.radiusMedium
            image.objectName: "optimizeArtwork"
            source: optimizeGameButton.backgroundImage
            fillMode: Image.PreserveAspectCrop
            // The artwork is drawn for the widest window: decoded at the size it is shown (in
            // device pixels) it keeps every pixel the card shows, without holding the whole
            // picture in memory twice.
            image.sourceSize.width: Math.max(1, Math.ceil(width * Screen.devicePixelRatio))
            image.sourceSize.height: Math.max(1, Math.ceil(height * Screen.devicePixelRatio))
            image.opacity: optimizeGameButton.hovered ? 0.9 : 1
            opacity: image.opacity
        }

        RowLayout {
            anchors.fill: parent
            spacing: 0

            Text {
                id: rocketIcon
                text: "\ue027"
                font.family: Theme.iconFont
                font.pixelSize: Theme.glyphSizeLarge
                color: Theme.textDim
                Layout.leftMargin: 24
                Layout.alignment: Qt.AlignVCenter
            }
            ColumnLayout {
                spacing: 8
                Layout.alignment: Qt.AlignVCenter
                Layout.leftMargin: 16
                Layout.preferredWidth: parent.width - rocketIcon.width
                Layout.fillWidth: true
                MorvaneText {
                    textStyle: Theme.textCardTitle
                    text: qsTr("Ready to optimize?")
                    color: Theme.textPrimary
                }
                MorvaneText {
                    textStyle: Theme.textBody
                    text: qsTr("Add a game or app and ensure the best connection route.")
                    color: Theme.textSecondary
                }
            }
            Rectangle {
                id: addButton
                color: "transparent"
                radius: Theme.radiusSmall
                Layout.rightMargin: 24
                Layout.preferredHeight: 40
                Layout.preferredWidth: addButtonText.contentWidth + addButtonIcon.contentWidth + 40
                opacity: optimizeGameButton.pressed ? 0.6 : 1
                RowLayout {
                    id: addButtonRowLayout
                    anchors.fill: parent
                    anchors.leftMargin: 20
                    anchors.rightMargin: 20
                    spacing: 8
                    Text {
                        id: addButtonIcon
                        text: "+"
                        font.family: Theme.iconFont
                        font.pixelSize: Theme.fontSizeLarge
                        font.weight: 700
                        color: Theme.textPrimary
                        Layout.alignment: Qt.AlignCenter
                    }
                    Text {
                        id: addButtonText
                        text: qsTr("Add")
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontSizeLarge
                        font.weight: 700
                        color: Theme.textPrimary
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        Layout.alignment: Qt.AlignCenter
                    }
                }
            }
        }
    }
}
