import QtQuick
import QtQuick.Layouts
import morvane

// What a list, table or chart shows when it has nothing: an optional badge or picture,
// a title, a wrapped message and an auxiliary line whose links all lead to one action.
ColumnLayout {
    id: emptyStateComponent

    property string iconSource: ""
    property string imageSource: ""
    required property string noResultText
    required property string textNotFound
    property string auxTextNotFound: ""
    property bool isCustomFont: false

    signal linkActivatedAction()

    spacing: 0
    implicitWidth: parent ? parent.width : 0

    Rectangle {
        objectName: "emptyStateBadge"
        visible: emptyStateComponent.iconSource !== ""
        Layout.preferredWidth: 40
        Layout.preferredHeight: 40
        Layout.topMargin: Theme.px(15)
        Layout.alignment: Qt.AlignHCenter | Qt.AlignTop
        radius: 32
        color: "transparent"
        border.width: 1
        border.color: Theme.line

        Text {
            objectName: "emptyStateGlyph"
            anchors.centerIn: parent
            text: emptyStateComponent.iconSource
            color: Theme.textPrimary
            font.family: emptyStateComponent.isCustomFont ? Theme.iconFontCustom : Theme.iconFont
            font.pixelSize: Math.round(Theme.px(13))
        }
    }

    Image {
        objectName: "emptyStateImage"
        visible: emptyStateComponent.imageSource !== ""
        source: emptyStateComponent.imageSource
        Layout.preferredWidth: 40
        Layout.preferredHeight: 40
        Layout.topMargin: Theme.px(15)
        Layout.alignment: Qt.AlignHCenter | Qt.AlignTop
    }

    Text {
        objectName: "emptyStateTitle"
        text: emptyStateComponent.noResultText
        Layout.preferredHeight: 16
        Layout.topMargin: 10
        Layout.alignment: Qt.AlignHCenter | Qt.AlignTop
        color: Theme.textPrimary
        font.weight: 600
        font.pixelSize: Math.max(Theme.px(16), 14)
    }

    RowLayout {
        Layout.preferredWidth: emptyStateComponent.width
        Layout.topMargin: 5
        Layout.alignment: Qt.AlignTop
        height: 30

        MorvaneText {
            id: message
            objectName: "emptyStateMessage"
            textStyle: Theme.textDetail
            text: emptyStateComponent.textNotFound
            Layout.fillWidth: true
            Layout.rightMargin: 10
            color: Theme.textSecondary
            linkColor: hoveredLink !== "" ? Theme.red : Theme.white
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            onLinkActivated: emptyStateComponent.linkActivatedAction()
            MouseArea {
                anchors.fill: parent
                acceptedButtons: Qt.NoButton
                cursorShape: message.hoveredLink !== "" ? Qt.PointingHandCursor : Qt.ArrowCursor
            }
        }
    }

    Text {
        id: auxText
        objectName: "emptyStateAux"
        text: emptyStateComponent.auxTextNotFound
        Layout.preferredHeight: 26
        Layout.topMargin: 9
        Layout.bottomMargin: 3
        Layout.alignment: Qt.AlignHCenter
        color: Theme.textSecondary
        linkColor: hoveredLink !== "" ? Theme.red : Theme.white
        horizontalAlignment: Text.AlignHCenter
        font.weight: 400
        font.pixelSize: Math.max(Theme.px(12), 11)
        onLinkActivated: emptyStateComponent.linkActivatedAction()
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.NoButton
            cursorShape: auxText.hoveredLink !== "" ? Qt.PointingHandCursor : Qt.ArrowCursor
        }
    }
}
