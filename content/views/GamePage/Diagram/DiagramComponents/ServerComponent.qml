import QtQuick
import QtQuick.Layouts
import morvane

// A server of the route diagram: its name and region tag above, a darker band with the
// route text and the service's logo (or an icon glyph) below. Names come from the service,
// so every text is shown as plain text, in the tooltips too.
Rectangle {
    id: serverComponent
    // The window, as the shell gives every part of it: the only read of the document that loads
    // it, which the linter cannot see from here.
    readonly property var shell: main // qmllint disable unqualified

    property string bsName: ""
    property string bsRoute: ""
    property string bsRegion: ""
    property color borderColor: Theme.green
    property string icon: ""

    implicitWidth: 148 * serverComponent.shell.resizeAspectRatioDiagram
    implicitHeight: 78
    color: Theme.surface
    radius: Theme.radiusSmall
    border.width: 2
    border.color: borderColor

    RowLayout {
        width: serverComponent.width
        height: serverComponent.height / 2

        Text {
            id: bsNameText
            objectName: "serverName"
            Layout.alignment: Qt.AlignLeft
            Layout.leftMargin: 8
            Layout.fillWidth: true
            text: serverComponent.bsName
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.pixelSize: Math.max(14 * serverComponent.shell.resizeAspectRatioDiagram, 12)
            font.family: Theme.fontFamily
            font.capitalization: Font.Capitalize
            color: Theme.textPrimary

            HoverHandler {
                id: serverNameHoverHandler
                objectName: "serverNameHover"
                enabled: bsNameText.truncated
                cursorShape: Qt.PointingHandCursor
            }
            MorvaneToolTip {
                objectName: "serverNameTip"
                title: bsNameText.text
                titleFormat: Text.PlainText
                visible: serverNameHoverHandler.hovered && bsNameText.truncated
            }
        }

        Text {
            id: bsRegionText
            objectName: "serverRegion"
            Layout.alignment: Qt.AlignRight
            Layout.rightMargin: 2
            Layout.preferredWidth: parent.width / 6
            text: serverComponent.bsRegion.slice(0, 2)
            textFormat: Text.PlainText
            font.pixelSize: Math.max(12 * serverComponent.shell.resizeAspectRatioDiagram, 10)
            font.family: Theme.fontFamily
            // Codes and address families as written ("EU", "IPv4"): capitalising would make them "Eu", "Ipv4".
            font.capitalization: Font.MixedCase
            color: Theme.textDim

            HoverHandler {
                id: bsRegionHoverHandler
                objectName: "serverRegionHover"
                enabled: serverComponent.bsRegion.length > bsRegionText.text.length
                cursorShape: Qt.PointingHandCursor
            }
            MorvaneToolTip {
                objectName: "serverRegionTip"
                title: serverComponent.bsRegion
                titleFormat: Text.PlainText
                visible: bsRegionHoverHandler.hovered && bsRegionText.text.length < serverComponent.bsRegion.length
            }
        }
    }

    Rectangle {
        objectName: "routeBand"
        height: serverComponent.height / 2
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottomMargin: 2
        anchors.leftMargin: 2
        anchors.rightMargin: 2
        color: Theme.surfaceRaised
        radius: 0

        RowLayout {
            id: bandRow
            anchors.fill: parent

            Text {
                id: bsRouteText
                objectName: "serverRoute"
                Layout.alignment: Qt.AlignLeft
                Layout.leftMargin: 8
                Layout.fillWidth: true
                text: serverComponent.bsRoute
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.pixelSize: Math.max(14 * serverComponent.shell.resizeAspectRatioDiagram, 12)
                font.family: Theme.fontFamily
                // Codes and address families as written ("EU", "IPv4"): capitalising would make them "Eu", "Ipv4".
                font.capitalization: Font.MixedCase
                color: Theme.textSecondary

                HoverHandler {
                    id: bsRouteHoverHandler
                    objectName: "serverRouteHover"
                    cursorShape: Qt.PointingHandCursor
                }
                MorvaneToolTip {
                    objectName: "serverRouteTip"
                    title: bsRouteText.text
                    titleFormat: Text.PlainText
                    visible: bsRouteHoverHandler.hovered && bsRouteText.truncated
                }
            }

            Loader {
                objectName: "logoLoader"
                active: !serverComponent.icon
                visible: active
                Layout.alignment: Qt.AlignRight
                Layout.rightMargin: 8 * serverComponent.shell.resizeAspectRatioDiagram
                Layout.preferredWidth: Math.max(15 * serverComponent.shell.resizeAspectRatioDiagram, 13)
                Layout.preferredHeight: Math.max(15 * serverComponent.shell.resizeAspectRatioDiagram, 13)
                sourceComponent: Image {
                    source: "../../../../assets/images/icons/logo.svg"
                    sourceSize.width: 40
                    sourceSize.height: 40
                }
            }

            Loader {
                objectName: "glyphLoader"
                active: !!serverComponent.icon
                visible: active
                Layout.alignment: Qt.AlignRight
                Layout.rightMargin: 2
                Layout.preferredWidth: bandRow.width / 6
                sourceComponent: Text {
                    text: serverComponent.icon
                    font.pixelSize: Math.max(14 * resizeAspectRatioDiagram, 10)
                    font.family: Theme.iconFont
                    color: Theme.textPrimary
                }
            }
        }
    }
}
