import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import morvane

// One server of the DNS optimiser's ranked list: rank, name, addresses, its marks, its response
// time and the button that puts it on the adapters.
Rectangle {
    id: delegateRoot

    required property var modelData
    required property int index
    // The server's grade (name and colour) and whether it is not measured, as the tab tells them.
    property var grade: null
    property bool notMeasured: false
    // Rows in the list, for the dividers; the width of the current block's bolt, for the button.
    property int rowCount: 0
    property real chooseIconWidth: 0

    // setServer refused the choice (no server has its rank).
    signal chooseRefused()
    readonly property var srv: modelData
    readonly property int rowIndex: index
    readonly property bool isCurrent: srv !== null && DnsOptimizer.currentServer !== null
                                      && srv.index === DnsOptimizer.currentServer.index
    readonly property bool compact: Theme.scale < 1
    readonly property bool choosable: srv.status !== DnsOptimizer.Status.Unresponsive
                                      && !notMeasured

    width: ListView.view ? ListView.view.width : 0
    height: 76
    radius: Theme.radiusLarge
    color: isCurrent ? Theme.surface : "transparent"

    RowLayout {
        anchors.fill: parent
        anchors.topMargin: 16
        anchors.leftMargin: 24
        anchors.rightMargin: 24
        anchors.bottomMargin: 24
        spacing: 0

        Row {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Row {
                id: row1
                anchors.verticalCenter: parent.verticalCenter
                width: delegateRoot.compact ? 470 : 570
                spacing: 16

                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 40
                    height: 40
                    radius: 12
                    color: "transparent"
                    border.width: 1
                    border.color: Theme.surfaceHighlight
                    MorvaneText {
                        objectName: "dnsRowRank"
                        anchors.centerIn: parent
                        textStyle: Theme.textCardTitle
                        color: Theme.textPrimary
                        text: delegateRoot.srv.name === "Windows" ? "-" : String(delegateRoot.srv.index)
                    }
                }
                MorvaneText {
                    objectName: "dnsRowName"
                    anchors.verticalCenter: parent.verticalCenter
                    textStyle: Theme.textBodyStrong
                    color: Theme.textPrimary
                    text: delegateRoot.srv.name
                }
                MorvaneText {
                    id: ipText
                    objectName: "dnsRowAddresses"
                    anchors.verticalCenter: parent.verticalCenter
                    color: Theme.textSecondary
                    elide: Text.ElideRight
                    clip: true
                    width: Math.min(implicitWidth, delegateRoot.compact ? 180 : 207)
                    text: delegateRoot.srv.secondaryIp.length > 0
                          ? delegateRoot.srv.primaryIp + " / " + delegateRoot.srv.secondaryIp : delegateRoot.srv.primaryIp

                    HoverHandler {
                        id: ipHoverHandler
                        enabled: ipText.truncated
                        cursorShape: Qt.PointingHandCursor
                    }
                    MorvaneToolTip {
                        visible: ipText.truncated && ipHoverHandler.hovered
                        title: ipText.text
                    }
                }
                DnsTag {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: delegateRoot.isCurrent
                    glyph: "\uf08d"
                    label: qsTr("Current")
                }
                DnsTag {
                    objectName: "dnsRowFastest"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: delegateRoot.srv.isFastest
                    glyph: "\uf0e7"
                    label: qsTr("Fastest")
                    tint: Theme.green
                    background: Theme.green
                }
            }

            DnsResponse {
                id: row2
                objectName: "dnsRowResponse"
                anchors.verticalCenter: parent.verticalCenter
                width: delegateRoot.compact ? 220 : 470
                server: delegateRoot.srv
                grade: delegateRoot.grade
                notMeasured: delegateRoot.notMeasured
            }

            Item {
                width: chooseButton.width
                height: 1
                visible: !chooseButton.visible
            }
        }

        Button {
            id: chooseButton
            objectName: "dnsChooseButton"
            Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
            Layout.preferredHeight: 44
            Layout.preferredWidth: chooseButtonText.implicitWidth + delegateRoot.chooseIconWidth
                                   + (delegateRoot.srv.isFastest ? 48 : 28)
            visible: !delegateRoot.isCurrent
            enabled: delegateRoot.choosable
            contentItem: Item {}
            background: Rectangle {
                id: buttonBg
                radius: Theme.radiusSmall
                color: !chooseButton.enabled ? Theme.surfaceRaised
                       : delegateRoot.srv.isFastest ? (hoverHandler.hovered ? Theme.red : Theme.redAction)
                       : (hoverHandler.hovered ? Theme.surfaceHighlight : Theme.surfaceRaised)
                opacity: chooseButton.pressed && chooseButton.enabled ? 0.6 : 1

                MorvaneText {
                    id: chooseButtonText
                    textStyle: Theme.textBodyStrong
                    color: chooseButton.enabled ? Theme.textPrimary : Theme.line
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    anchors.verticalCenter: parent.verticalCenter
                    x: delegateRoot.srv.isFastest ? delegateRoot.chooseIconWidth + 34 : (parent.width - width) / 2
                    text: delegateRoot.srv.isFastest ? qsTr("Choose fastest") : qsTr("Choose")

                    Text {
                        id: fastestIconChoose
                        visible: delegateRoot.srv.isFastest
                        anchors.right: parent.left
                        anchors.rightMargin: 14
                        y: 1
                        font.family: Theme.iconFont
                        font.pixelSize: Theme.fontSizeLarge
                        color: Theme.textPrimary
                        text: "\uf0e7"
                    }
                }
            }
            onClicked: {
                if (!delegateRoot.choosable)
                    return
                if (!DnsOptimizer.setServer(delegateRoot.srv.index))
                    delegateRoot.chooseRefused()
            }

            HoverHandler {
                id: hoverHandler
                cursorShape: Qt.PointingHandCursor
            }
        }
    }

    Rectangle {
        id: divider
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 24
        anchors.rightMargin: 24
        anchors.bottom: parent.bottom
        height: 1
        color: Theme.surfaceRaised
        visible: delegateRoot.rowIndex < delegateRoot.rowCount - 1
    }
}
