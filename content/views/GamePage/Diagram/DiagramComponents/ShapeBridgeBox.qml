import QtQuick
import QtQuick.Layouts
import morvane

// A bridge of the shape-drawn diagram: name and region above, the route's label in a
// darker band below, and the service's mark on the top border with its tooltip.
Rectangle {
    id: box

    property string name: ""
    property string region: ""
    property string route: ""
    property real logoSize: 20
    property real nameSize: 14
    property real regionSize: 12
    property real routeSize: 14
    property alias logoHover: logoMouseArea

    color: Theme.surface
    radius: Theme.radiusSmall
    border.width: 2
    border.color: Theme.green

    RowLayout {
        id: nameRow
        width: box.width
        height: box.height / 2

        Text {
            objectName: "bridgeName"
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignLeft
            Layout.leftMargin: 8
            text: box.name
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.family: Theme.fontFamily
            font.pixelSize: box.nameSize
            font.capitalization: Font.Capitalize
            color: Theme.textPrimary
        }
        Text {
            objectName: "bridgeRegion"
            Layout.preferredWidth: nameRow.width / 6
            Layout.alignment: Qt.AlignRight
            Layout.rightMargin: 2
            text: box.region
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.family: Theme.fontFamily
            font.pixelSize: box.regionSize
            // Codes and address families as written ("EU", "IPv4"): capitalising would make them "Eu", "Ipv4".
            font.capitalization: Font.MixedCase
            color: Theme.textDim
        }
    }

    Rectangle {
        height: box.height / 2
        anchors.bottom: box.bottom
        anchors.left: box.left
        anchors.right: box.right
        anchors.margins: 2
        color: Theme.surfaceRaised
        radius: Theme.radiusSmall

        Text {
            objectName: "bridgeRoute"
            width: parent.width - 16
            anchors.verticalCenter: parent.verticalCenter
            anchors.left: parent.left
            anchors.leftMargin: 8
            text: box.route
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.family: Theme.fontFamily
            font.pixelSize: box.routeSize
            // Codes and address families as written ("EU", "IPv4"): capitalising would make them "Eu", "Ipv4".
            font.capitalization: Font.MixedCase
            color: Theme.textSecondary
        }
    }

    Rectangle {
        objectName: "bridgeLogo"
        width: box.logoSize
        height: box.logoSize
        anchors.bottom: box.top
        anchors.bottomMargin: -width / 2
        anchors.left: box.left
        anchors.leftMargin: width / 2
        color: Theme.surfaceRaisedHover
        radius: Theme.radiusSmall

        Image {
            width: parent.width * 0.85
            height: parent.height
            anchors.centerIn: parent
            source: "qrc:/qt/qml/morvane/content/assets/images/icons/logo.svg"
            sourceSize.width: 40
            sourceSize.height: 40
        }
        MouseArea {
            id: logoMouseArea
            anchors.fill: parent
            hoverEnabled: true
        }
        MorvaneToolTip {
            objectName: "bridgeLogoTip"
            title: qsTr("Morvane Server")
            visible: logoMouseArea.containsMouse
        }
    }
}
