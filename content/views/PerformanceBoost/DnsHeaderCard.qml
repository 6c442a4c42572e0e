import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import morvane

// The DNS optimiser's header: the title with the grades' help, when the servers were last
// ranked, and the buttons that run the test again and give the adapters back their own servers.
Rectangle {
    id: dnsHeader

    // A test runs: both buttons wait.
    property bool testing: false
    // The test failed: the refresh button says so in words and the reset button goes.
    property bool failed: false
    // An optimised server is in use, so there is something to reset.
    property bool resettable: false
    property string timestampText: "-"
    // The help's rich-text table of the grades.
    property string ratingInfo: ""

    signal refreshClicked()
    signal resetClicked()

    color: Theme.surface
    radius: Theme.radiusLarge

    component HeaderButtonFrame: Rectangle {
        property bool hovered: false
        radius: Theme.radiusSmall
        border.width: 1
        border.color: Theme.line
        color: hovered ? Theme.surfaceRaised : "transparent"
    }

    RowLayout {
        id: headerRow
        anchors.fill: parent
        anchors.margins: 24
        spacing: 8

        MorvaneText {
            textStyle: Theme.textTitle
            font.weight: Font.Bold
            color: Theme.textPrimary
            text: qsTr("Rank DNS servers")
        }

        Text {
            objectName: "dnsHelpIcon"
            font.family: Theme.iconFont
            font.pixelSize: Theme.fontSizeLarge
            color: helpIconHoverHandler.hovered ? Theme.textDim : Theme.line
            text: "\uf059"

            HoverHandler {
                id: helpIconHoverHandler
                cursorShape: Qt.PointingHandCursor
            }
            MorvaneToolTip {
                visible: helpIconHoverHandler.hovered
                title: qsTr("DNS response time")
                description: qsTr("An efficient DNS speeds up address resolution, leading to faster and more stable connections.")
                extraInfo: dnsHeader.ratingInfo
            }
        }

        Rectangle {
            Layout.preferredWidth: 1
            Layout.preferredHeight: 22
            Layout.leftMargin: 8
            color: Theme.lineHeader
        }

        MorvaneText {
            objectName: "dnsTimestamp"
            color: Theme.textSecondary
            text: dnsHeader.timestampText
        }

        Item { Layout.fillWidth: true }

        RowLayout {
            id: resetGroup
            spacing: 16

            Button {
                id: refreshButton
                objectName: "dnsRefreshButton"
                Layout.preferredHeight: 44
                Layout.preferredWidth: dnsHeader.failed ? runAgainText.implicitWidth + refreshIcon.implicitWidth + 48 : 52
                enabled: !dnsHeader.testing
                background: HeaderButtonFrame { hovered: refreshHH.hovered }
                contentItem: Item {
                    RowLayout {
                        anchors.centerIn: parent
                        spacing: 6
                        Text {
                            id: refreshIcon
                            Layout.alignment: Qt.AlignHCenter
                            Layout.leftMargin: dnsHeader.failed ? 6 : 0
                            font.family: Theme.iconFont
                            font.pixelSize: Theme.fontSizeBody
                            color: refreshButton.enabled ? Theme.textPrimary : Theme.line
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            text: "\uf021"
                        }
                        MorvaneText {
                            id: runAgainText
                            Layout.alignment: Qt.AlignHCenter
                            visible: dnsHeader.failed
                            textStyle: Theme.textBodyStrong
                            color: refreshButton.enabled ? Theme.textPrimary : Theme.line
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            text: qsTr("Run test again")
                        }
                    }
                }
                onClicked: dnsHeader.refreshClicked()

                HoverHandler {
                    id: refreshHH
                    enabled: refreshButton.enabled
                    cursorShape: Qt.PointingHandCursor
                }
                MorvaneToolTip {
                    visible: refreshHH.hovered
                    title: qsTr("Update DNS analyses")
                }
            }

            Button {
                id: resetButton
                objectName: "dnsResetButton"
                Layout.preferredHeight: 44
                Layout.preferredWidth: resetText.implicitWidth + 28
                visible: !dnsHeader.failed
                enabled: !dnsHeader.testing && dnsHeader.resettable
                background: HeaderButtonFrame { hovered: resetHH.hovered }
                contentItem: MorvaneText {
                    id: resetText
                    textStyle: Theme.textBodyStrong
                    color: resetButton.enabled ? Theme.textPrimary : Theme.line
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    text: qsTr("Reset Windows default")
                }
                onClicked: dnsHeader.resetClicked()

                HoverHandler {
                    id: resetHH
                    enabled: resetButton.enabled
                    cursorShape: Qt.PointingHandCursor
                }
            }
        }
    }
}
