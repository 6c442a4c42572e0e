import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import morvane

// The last slot of the row of cards: the "Add Server" tile, the form that adds the user's own
// server and the panel shown when its host is already monitored.
Item {
    id: root

    // The diagnostics page: serverData and findServer.
    required property var page
    // The monitoring tab: its chart, server buttons and own card's loader.
    required property var tab
    // The tile, the form and the error panel, which take turns in the slot.
    readonly property alias tile: addServerRectangle
    readonly property alias form: addServerDataRectangle
    readonly property alias error: addServerErrorContainer
    readonly property alias field: serverIPTextField

    // Keeps at most 63 characters, dropping the excess just before the cursor.
    function cutToLimit() {
        const excess = serverIPTextField.length - 63
        if (excess <= 0)
            return
        const end = serverIPTextField.cursorPosition
        serverIPTextField.remove(Math.max(0, end - excess), end)
    }
    function addServer() {
        const host = serverIPTextField.text
        if (page.findServer(host) !== undefined) {
            addServerDataRectangle.visible = false
            addServerRectangle.visible = false
            addServerErrorContainer.visible = true
            return
        }
        page.serverData.push({ serverName: host, color: Theme.monitorOwn, server: host,
                               pingMethod: serverProtocolCombobox.getMethod(), visible: false })
        tab.serversButtonRepeater.model = page.serverData
        tab.serversButtonGroup.checkedIndex = page.serverData.length - 1
        tab.rttChart.showHideSeries(host)
        addServerDataRectangle.visible = false
        tab.userServerCardLoader.active = true
        AppController.track("na_real_time_add_server", { protocol: serverProtocolCombobox.getMethod(), host: host })
        serverIPTextField.clear()
    }

    Layout.preferredWidth: Theme.px(304.5)
    Layout.fillHeight: true
    visible: !tab.userServerCardLoader.active

    Rectangle {
        id: addServerRectangle
        objectName: "addServerRectangle"
        property bool rectangleHovered: addServerRectangleMouseArea.containsMouse || addServerRectangleHoverHandler.hovered
        anchors.fill: parent
        visible: root.page.serverData.length < 4
        color: rectangleHovered ? Theme.surface : "transparent"
        border.color: Theme.surface
        border.width: rectangleHovered ? 0 : 2
        radius: Theme.px(Theme.radiusLarge)
        MouseArea {
            id: addServerRectangleMouseArea
            objectName: "addServerRectangleMouseArea"
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: root.openForm()
        }
        Button {
            id: addServerRectangleButton
            objectName: "addServerRectangleButton"
            width: Theme.px(40)
            height: Theme.px(40)
            anchors.horizontalCenter: parent.horizontalCenter
            y: Theme.px(80)
            contentItem: null
            HoverHandler { id: addServerRectangleHoverHandler; cursorShape: Qt.PointingHandCursor }
            background: Rectangle {
                radius: Theme.px(20)
                color: addServerRectangle.rectangleHovered ? Theme.surfaceHighlight : Theme.surfaceRaised
                MorvaneText {
                    anchors.centerIn: parent
                    textStyle: Theme.textIcon
                    font.pixelSize: Theme.px(Theme.fontSizeLarge)
                    text: "+"
                    color: Theme.textPrimary
                }
            }
            onClicked: root.openForm()
        }
        MorvaneText {
            anchors.top: addServerRectangleButton.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            topPadding: Theme.px(16)
            textStyle: Theme.textLead
            font.pixelSize: Theme.px(Theme.fontSizeLarge)
            text: qsTr("Add Server")
            color: Theme.textPrimary
        }
    }
    function openForm() {
        addServerRectangle.visible = false
        addServerDataRectangle.visible = true
    }

    Rectangle {
        id: addServerDataRectangle
        objectName: "addServerDataRectangle"
        anchors.fill: parent
        visible: false
        color: Theme.surface
        radius: Theme.px(Theme.radiusLarge)
        ColumnLayout {
            anchors.fill: parent
            anchors.topMargin: Theme.px(32)
            anchors.bottomMargin: Theme.px(32)
            anchors.leftMargin: Theme.px(24)
            anchors.rightMargin: Theme.px(24)
            spacing: Theme.px(16)
            CustomComboboxServerProtocol {
                id: serverProtocolCombobox
                objectName: "serverProtocolCombobox"
                function getMethod() { return currentIndex === 1 ? "UDP" : currentIndex === 2 ? "TCP" : "ICMP" }
                Layout.fillWidth: true
                Layout.preferredHeight: Theme.px(48)
                model: [qsTr("ICMP (Default)"), qsTr("UDP"), qsTr("TCP")]
            }
            TextField {
                id: serverIPTextField
                objectName: "serverIPTextField"
                Layout.fillWidth: true
                Layout.minimumHeight: Theme.px(48)
                Layout.preferredHeight: contentHeight
                clip: true
                leftPadding: Theme.px(14)
                rightPadding: Theme.px(16)
                topPadding: text.length > 0 ? Theme.px(16) : Theme.px(4)
                placeholderText: qsTr("Insert Host or Server IP")
                placeholderTextColor: Theme.textSecondary
                color: Theme.textPrimary
                font.family: Theme.fontFamily
                font.pixelSize: Theme.px(Theme.fontSizeBody)
                validator: RegularExpressionValidator { regularExpression: /^[^*|\"Ç<>[\]{}_,`\\()';@&$]+$/ }
                background: Rectangle {
                    color: Theme.surfaceRaised
                    radius: Theme.radiusSmall
                    Column {
                        spacing: 6
                        leftPadding: Theme.px(14)
                        rightPadding: Theme.px(16)
                        topPadding: Theme.px(5)
                        MorvaneText {
                            textStyle: Theme.textCaption
                            font.pixelSize: Theme.fontSizeTiny
                            text: qsTr("Insert Host or Server IP")
                            color: Theme.textSecondary
                            visible: serverIPTextField.text.length > 0
                        }
                    }
                }
                HoverHandler { id: fieldHover }
                MorvaneToolTip {
                    title: qsTr("Insert Host or Server IP")
                    visible: fieldHover.hovered && AppController.applicationLanguage === "ru_RU"
                }
                onTextChanged: root.cutToLimit()
            }
            MonitorOutlineButton {
                id: addServerButton
                objectName: "addServerButton"
                Layout.preferredHeight: Theme.px(48)
                Layout.fillWidth: true
                enabled: serverIPTextField.text.length > 0
                glyph: "+"
                label: qsTr("Add Server")
                onClicked: root.addServer()
            }
        }
    }

    Rectangle {
        id: addServerErrorContainer
        objectName: "addServerErrorContainer"
        anchors.fill: parent
        visible: false
        color: Theme.surface
        radius: Theme.px(Theme.radiusLarge)
        ColumnLayout {
            id: serverErrorContainer
            anchors.fill: parent
            anchors.topMargin: Theme.px(40)
            anchors.bottomMargin: Theme.px(40)
            anchors.leftMargin: Theme.px(16)
            anchors.rightMargin: Theme.px(16)
            spacing: 0
            Image {
                objectName: "errorLogo"
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: Theme.px(40)
                Layout.preferredHeight: Theme.px(40)
                fillMode: Image.PreserveAspectFit
                smooth: true
                source: "qrc:/qt/qml/morvane/content/assets/images/icons/iconEmptyState.png"
            }
            MorvaneText {
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: Theme.px(15)
                textStyle: Theme.textBodyBold
                font.pixelSize: Theme.px(Theme.fontSizeBody)
                text: qsTr("Error!")
                color: Theme.textPrimary
            }
            MorvaneText {
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: Theme.px(15)
                Layout.maximumWidth: serverErrorContainer.width - Theme.px(48)
                textStyle: Theme.textBodyBold
                font.pixelSize: Theme.px(Theme.fontSizeBody)
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: qsTr("Host already under monitoring.")
                color: Theme.textSecondary
            }
            MorvaneText {
                objectName: "tryAgainText"
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: Theme.px(15)
                Layout.maximumWidth: serverErrorContainer.width - Theme.px(48)
                textStyle: Theme.textBodyBold
                font.pixelSize: Theme.px(Theme.fontSizeBody)
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                // Styled rather than rich text: only styled text draws its links in linkColor.
                textFormat: Text.StyledText
                text: qsTr("Try a different host or IP Address. <a href=\"#\">Try again</a>")
                color: Theme.textSecondary
                linkColor: linkHoverHandler.hovered ? Theme.red : Theme.white
                HoverHandler { id: linkHoverHandler; cursorShape: Qt.PointingHandCursor }
                onLinkActivated: root.tryAgain()
            }
            Item { Layout.fillHeight: true }
        }
    }
    function tryAgain() {
        serverIPTextField.clear()
        addServerErrorContainer.visible = false
        addServerRectangle.visible = false
        addServerDataRectangle.visible = true
    }
}
