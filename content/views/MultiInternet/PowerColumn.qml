import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import morvane

// The round power button with its title and hint: ready to turn multi-internet on, spinning
// while the adapters are identified, or inert with the way to the redirection setting in NDIS
// mode.
ColumnLayout {
    id: powerColumn

    // The multi-internet page whose flags the column shows; handed over once loaded.
    property var page: null
    // A discovery of the adapters runs.
    readonly property bool loading: page ? page.isLoadingConnections : false
    // Multi-internet is on.
    readonly property bool enabledFlag: page ? page.multiInternetEnabled : false
    // The NDIS kit redirects the packets, which multi-internet cannot work with.
    readonly property bool ndis: page ? page.isNDISActive : false
    readonly property bool identifying: loading && enabledFlag
    // The spinner's current step, for the tests.
    readonly property alias spinnerStep: spinner.step

    height: 158

    Rectangle {
        id: powerButton
        objectName: "powerButton"
        Layout.preferredWidth: Theme.px(104)
        Layout.preferredHeight: Theme.px(104)
        Layout.alignment: Qt.AlignHCenter | Qt.AlignVCenter
        radius: Layout.preferredWidth / 2
        border.color: powerColumn.ndis ? Theme.surfaceRaised : Theme.powerEdge
        gradient: Gradient {
            orientation: Gradient.Vertical
            GradientStop {
                position: 0.0
                color: powerColumn.ndis ? Theme.surfaceRaised
                     : turnOnButtonMousearea.containsMouse ? Theme.powerLightHover : Theme.powerLight
            }
            GradientStop {
                position: 1.0
                color: powerColumn.ndis ? Theme.surfaceRaised
                     : turnOnButtonMousearea.containsMouse ? Theme.powerShadeHover : Theme.powerShade
            }
        }

        Text {
            anchors.centerIn: parent
            visible: !spinner.visible
            text: "\uf011"
            font.family: Theme.iconFont
            font.pixelSize: Theme.px(28)
            color: turnOnButtonMousearea.enabled ? Theme.textPrimary : Theme.line
        }

        Item {
            id: spinner
            objectName: "spinner"
            property int step: 0
            property int totalSteps: 9
            property real angleStep: 360 / totalSteps
            width: Theme.px(50)
            height: Theme.px(50)
            anchors.centerIn: parent
            visible: powerColumn.loading && powerColumn.enabledFlag && !powerColumn.ndis

            // Nine jumps of 40 degrees a turn, one every 100 ms, without easing between them.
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
                objectName: "spinnerImage"
                anchors.centerIn: parent
                width: parent.width
                height: parent.height
                sourceSize.width: width
                sourceSize.height: height
                source: "qrc:/qt/qml/morvane/content/assets/images/spinner-dots.png"
                smooth: true
            }
        }

        MouseArea {
            id: turnOnButtonMousearea
            objectName: "turnOnButtonMousearea"
            anchors.fill: parent
            hoverEnabled: true
            enabled: !powerColumn.loading && !powerColumn.ndis
            cursorShape: enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
            onClicked: {
                if (powerColumn.ndis)
                    return
                MultiInternetController.enableMultiInternet = true
                AppController.track("multi_internet_used", { "status": MultiInternetController.enableMultiInternet })
            }
        }
    }

    MorvaneText {
        objectName: "powerTitle"
        Layout.preferredHeight: Theme.px(24)
        Layout.topMargin: Theme.px(10)
        Layout.alignment: Qt.AlignHCenter | Qt.AlignTop
        textStyle: Theme.textCardTitle
        color: Theme.textPrimary
        text: powerColumn.ndis ? qsTr("Multi Internet is not supported in NDIS mode")
            : powerColumn.identifying ? qsTr("Identifying connections")
            : qsTr("Click to turn on Multi Internet")
    }

    MorvaneText {
        objectName: "powerHint"
        Layout.preferredHeight: Theme.px(16)
        Layout.topMargin: Theme.px(10)
        Layout.alignment: Qt.AlignHCenter | Qt.AlignTop
        visible: !powerColumn.ndis
        textStyle: Theme.textBody
        color: Theme.textSecondary
        text: powerColumn.identifying ? qsTr("This will only take a few seconds... ")
            : qsTr("Use simultaneous connections. Ideal for users with more than one provider.")
    }

    MorvaneText {
        id: ndisInfoText
        objectName: "ndisInfoText"
        Layout.preferredHeight: Theme.px(16)
        Layout.topMargin: Theme.px(10)
        Layout.alignment: Qt.AlignHCenter | Qt.AlignTop
        visible: powerColumn.ndis
        textStyle: Theme.textBody
        color: Theme.textSecondary
        // Styled rather than rich text: only styled text draws its links in linkColor.
        textFormat: Text.StyledText
        linkColor: hoveredLink !== "" ? Theme.red : Theme.white
        text: qsTr("Switch to WFP mode in <a href=\"settings\">Packets redirection method</a> in General Settings to use  Multi Internet.")
        onLinkActivated: link => {
            if (link === "settings")
                powerColumn.page.pageStack.navigate("views/GeneralSettings/GeneralSettings.qml",
                                                    Pages.generalSettings, { scrollToPacketsRedirection: true })
        }
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.NoButton
            hoverEnabled: true
            cursorShape: ndisInfoText.hoveredLink !== "" ? Qt.PointingHandCursor : Qt.ArrowCursor
        }
    }
}
