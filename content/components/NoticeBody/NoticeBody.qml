import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import morvane

// The box of a short notice: a severity glyph, a title, a detail line, an outlined action
// button, a close cross and a countdown line along the bottom edge. The notices differ in
// their metrics, which they set on the parts exposed below (contentRow, glyphText, ...), and in
// what their links, cross and countdown do, which they learn from the signals.
Rectangle {
    id: body

    property string title: ""
    property string detail: ""
    property string actionText: ""
    property string glyph: ""
    property color glyphColor: Theme.textPrimary
    // Texts that came from outside the program are shown as they are, never as markup.
    property bool plainText: false

    property bool glyphShown: glyph !== ""
    // The glyph sits left of the title's first line instead of in the row, centred.
    property bool glyphBesideTitle: false
    property bool actionShown: actionText !== ""
    property bool dividerShown: false
    property bool closeShown: true
    property bool closeEnabled: true
    // The cross sits in the top-right corner, under the row, instead of ending the row.
    property bool closeInCorner: false
    // The detail's links do something, so the pointer says so over them.
    property bool detailLinksActive: false
    // Clicks on the notice stop here rather than reaching what lies below it.
    property bool holdsClicks: false

    property bool countdownShown: false
    property real countdownSteps: 0
    property color countdownColor: Theme.textLight
    property alias countdownValue: countdownBar.value

    readonly property int textFormat: plainText ? Text.PlainText : Text.AutoText

    property alias contentRow: row
    property alias textColumn: texts
    property alias glyphText: glyphText
    property alias titleLabel: titleLabel
    property alias detailLabel: detailLabel
    property alias actionButton: actionButton
    property alias divider: divider
    property alias closeText: closeText
    property alias countdownBar: countdownBar
    property alias countdownLine: countdownLine

    signal actionClicked()
    signal closeClicked()
    signal titleLinkActivated(string link)
    signal detailLinkActivated(string link)

    radius: Theme.radiusSmall
    border.width: 1
    border.color: "transparent"

    MouseArea {
        anchors.fill: parent
        enabled: body.holdsClicks
    }

    // Holds the cross when it sits in the corner: under the row, as the row's parts take the
    // clicks where they overlap it.
    Item {
        id: corner
        anchors.fill: parent
    }

    RowLayout {
        id: row
        anchors.fill: parent

        Text {
            id: glyphText
            parent: body.glyphBesideTitle ? titleLabel : row
            // Through parent: the anchors follow once the glyph has moved.
            anchors.right: body.glyphBesideTitle ? parent.left : undefined
            anchors.top: body.glyphBesideTitle ? parent.top : undefined
            visible: body.glyphShown
            text: body.glyph
            color: body.glyphColor
            // The icon font: the display family has no such glyphs.
            font.family: Theme.iconFont
        }

        ColumnLayout {
            id: texts
            Layout.fillWidth: true

            Label {
                id: titleLabel
                Layout.fillWidth: true
                text: body.title
                textFormat: body.textFormat
                font.family: Theme.fontFamily
                color: Theme.white
                linkColor: color
                wrapMode: Text.WordWrap
                onLinkHovered: (link) => linkColor = link !== "" ? Theme.linkHover : color
                onLinkActivated: (link) => body.titleLinkActivated(link)

                MouseArea {
                    anchors.fill: parent
                    visible: body.title.indexOf("http") >= 0
                    hoverEnabled: true
                    acceptedButtons: Qt.NoButton
                    cursorShape: titleLabel.hoveredLink !== "" ? Qt.PointingHandCursor : Qt.ArrowCursor
                }
            }

            Label {
                id: detailLabel
                Layout.fillWidth: true
                text: body.detail
                textFormat: body.textFormat
                font.family: Theme.fontFamily
                color: Theme.textSecondary
                wrapMode: Text.WordWrap
                onLinkActivated: (link) => body.detailLinkActivated(link)

                HoverHandler {
                    enabled: body.detailLinksActive
                    cursorShape: detailLabel.hoveredLink !== "" ? Qt.PointingHandCursor : Qt.ArrowCursor
                }
            }
        }

        Button {
            id: actionButton
            visible: body.actionShown
            padding: 10
            text: body.actionText
            font.family: Theme.fontFamily
            font.bold: true
            palette.buttonText: Theme.white
            background: Rectangle {
                color: body.color
                border.width: 1
                border.color: Theme.white
                radius: Theme.radiusSmall
            }
            HoverHandler { cursorShape: Qt.PointingHandCursor }
            onClicked: body.actionClicked()
        }

        Rectangle {
            id: divider
            visible: body.dividerShown
            Layout.preferredWidth: 1
            Layout.preferredHeight: 0.7 * actionButton.height
            Layout.alignment: Qt.AlignVCenter
            color: Theme.line
        }

        Text {
            id: closeText
            parent: body.closeInCorner ? corner : row
            anchors.right: body.closeInCorner ? parent.right : undefined
            anchors.top: body.closeInCorner ? parent.top : undefined
            visible: body.closeShown
            text: "\uf00d"
            font.family: Theme.iconFont
            color: Theme.textPrimary

            MouseArea {
                objectName: "closeMark"
                anchors.fill: parent
                enabled: body.closeEnabled
                cursorShape: Qt.PointingHandCursor
                onClicked: body.closeClicked()
            }
        }
    }

    ProgressBar {
        id: countdownBar
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        height: 4
        visible: body.countdownShown
        from: 0
        to: body.countdownSteps
        value: 0
        contentItem: Rectangle {
            id: countdownLine
            implicitHeight: countdownBar.height
            width: countdownBar.visualPosition * countdownBar.width
            radius: Theme.radiusMedium
            color: body.countdownColor
        }
        background: Rectangle {
            implicitWidth: countdownBar.width
            implicitHeight: countdownBar.height
            radius: Theme.radiusMedium
            color: "transparent"
        }
    }
}
