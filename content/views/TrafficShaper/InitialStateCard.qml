import QtQuick
import QtQuick.Layouts
import morvane

// The card that stands for the page's content while the shaper cannot be used, is off, or has
// never had its limits set; its round button turns the shaper on.
Rectangle {
    id: card

    property bool ndis: false
    property bool drweb: false
    readonly property bool usable: !ndis && !drweb
    readonly property var trafficShaperStatesArray: ({
        drweb: { title: qsTr("Traffic Shaper is not compatible with the “Dr.Web” software."),
                 description: qsTr("To use this feature, you need to uninstall Dr.Web from your computer.<br> After removing it, restart your PC to use the Traffic Shaper.") },
        ndis: { title: qsTr("Traffic Shaper is not supported in NDIS mode"),
                description: qsTr("Switch to WFP mode in <a href=\"settings\">Packets redirection method</a> in General Settings to use Traffic Shaper.") },
        default: { title: qsTr("Click to turn on Traffic Shaper"),
                   description: qsTr("Reduce congestion and improve stability.") }
    })
    readonly property string actualState: drweb ? "drweb" : ndis ? "ndis" : "default"

    signal turnOnClicked()
    signal linkActivated(string link)

    color: Theme.surface
    radius: Theme.radiusLarge

    ColumnLayout {
        id: cardColumn
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 560)
        spacing: 12

        Rectangle {
            id: turnOnButton
            objectName: "turnOnButton"
            Layout.preferredWidth: 104
            Layout.preferredHeight: 104
            Layout.alignment: Qt.AlignHCenter
            radius: width / 2
            border.width: 1
            border.color: card.usable ? Theme.powerEdge : Theme.surfaceRaised
            gradient: PowerGradient {
                usable: card.usable
                hovered: turnOnButtonMousearea.containsMouse
            }
            MorvaneText {
                anchors.centerIn: parent
                textStyle: Theme.textIconLarge
                font.pixelSize: Theme.glyphSizePower
                text: "\uf011"
                color: card.usable ? Theme.textPrimary : Theme.line
            }
            MouseArea {
                id: turnOnButtonMousearea
                objectName: "turnOnButtonMousearea"
                anchors.fill: parent
                enabled: card.usable
                hoverEnabled: true
                cursorShape: card.usable ? Qt.PointingHandCursor : Qt.ArrowCursor
                onClicked: card.turnOnClicked()
            }
        }
        MorvaneText {
            objectName: "initialStateTitle"
            textStyle: Theme.textCardTitle
            text: card.trafficShaperStatesArray[card.actualState].title
            color: Theme.textPrimary
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            Layout.fillWidth: true
        }
        MorvaneText {
            objectName: "initialStateDescription"
            textStyle: Theme.textBody
            // Styled rather than rich text: only styled text draws its links in linkColor.
            textFormat: Text.StyledText
            text: card.trafficShaperStatesArray[card.actualState].description
            color: Theme.textSecondary
            linkColor: hoveredLink !== "" ? Theme.red : Theme.white
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            Layout.fillWidth: true
            onLinkActivated: link => card.linkActivated(link)
            HoverHandler { cursorShape: card.ndis ? Qt.PointingHandCursor : Qt.ArrowCursor }
        }
    }
}
