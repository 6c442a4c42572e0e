import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import morvane

// One recent application in the connection bar. It decides nothing: every action leaves
// as a signal for the bar, which may force the switch back through toggleSwitchChecked.
Rectangle {
    id: listViewDelegate
    // The window, as the shell gives every part of it: the only read of the document that loads
    // it, which the linter cannot see from here.
    readonly property var shell: main // qmllint disable unqualified

    required property var model
    required property var modelData
    readonly property int appId: modelData && modelData.id ? modelData.id : 0
    property var routeType: ({ "auto": qsTr("Automatic"), "manual": qsTr("Manual"),
                               "community_server": qsTr("Community Server") })
    property alias toggleSwitchChecked: toggleSwitchSetting.checked
    readonly property bool serverUnavailable: !!(modelData && modelData.serverUnavailable)
    readonly property string appName: modelData && modelData.name ? modelData.name : ""

    signal toggleClicked()
    signal closeButtonClicked()
    signal configureRoutesClicked(int appId)
    signal needOpenGamePage()
    signal exitAnimationFinished()

    function runExitAnimation() { exitAnim.start() }

    // The bar's Repeater is fed a plain array, whose delegates' model carries no id of its
    // own: the record's id stands in for it.
    function recordId() {
        return model && model.id !== undefined ? model.id : appId
    }

    function settingUpRoutesGamePage(id) {
        configureRoutesClicked(id)
        listViewDelegate.needOpenGamePage()
    }

    function routeLabel() {
        var selection = modelData ? modelData.routeSelection : undefined
        return routeType.hasOwnProperty(selection) ? routeType[selection] : ""
    }

    radius: Theme.radiusMedium
    color: externalMouseArea.containsMouse ? Theme.surfaceRaised : Theme.surface

    MorvaneToolTip {
        objectName: "serverUnavailableTip"
        parent: listViewDelegate
        title: qsTr("Choose another server")
        visible: listViewDelegate.serverUnavailable && externalMouseArea.containsMouse
    }

    Text {
        id: closeButton
        objectName: "closeButton"
        text: "\uf00d"
        font.family: Theme.iconFont
        font.pixelSize: Theme.fontSizeTitle
        color: closeMouseArea.containsMouse ? Theme.textPrimary : Theme.textSecondary
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.topMargin: 8
        anchors.rightMargin: 8
        MouseArea {
            id: closeMouseArea
            objectName: "closeMouseArea"
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            propagateComposedEvents: false
            onClicked: listViewDelegate.closeButtonClicked()
        }
    }

    RowLayout {
        id: contentLayout
        anchors.fill: parent

        Item {
            Layout.preferredWidth: contentLayout.width * 0.73
            Layout.fillHeight: true

            MouseArea {
                id: externalMouseArea
                objectName: "externalMouseArea"
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: listViewDelegate.settingUpRoutesGamePage(listViewDelegate.recordId())
            }

            RowLayout {
                anchors.fill: parent

                Rectangle {
                    id: iconContainer
                    color: "transparent"
                    Layout.preferredWidth: 50
                    Layout.preferredHeight: 60
                    Layout.leftMargin: 20

                    AppIcon {
                        id: gameImage
                        iconSource: listViewDelegate.modelData && listViewDelegate.modelData.icon
                                    ? listViewDelegate.modelData.icon : ""
                        anchors.centerIn: parent
                        width: iconContainer.width * 0.85
                        height: iconContainer.height
                        visible: false
                    }
                    RoundedCopy {
                        anchors.fill: parent
                        radius: Theme.radiusMedium
                        sourceItem: gameImage
                    }
                    MouseArea {
                        id: appIconMouseArea
                        objectName: "appIconMouseArea"
                        anchors.fill: parent
                        hoverEnabled: true
                        HoverHandler { cursorShape: Qt.PointingHandCursor }
                        onClicked: listViewDelegate.settingUpRoutesGamePage(listViewDelegate.recordId())
                    }
                    MorvaneToolTip {
                        objectName: "iconTip"
                        title: listViewDelegate.appName
                        titleFormat: Text.PlainText
                        visible: appIconMouseArea.containsMouse
                    }
                }

                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.preferredHeight: parent.height * 0.6
                    spacing: 0

                    MorvaneText {
                        id: tcxt
                        objectName: "cardName"
                        textStyle: Theme.textBodyMedium
                        // The name comes from the service: always shown as typed.
                        textFormat: Text.PlainText
                        text: listViewDelegate.appName
                        Layout.preferredWidth: 140
                        Layout.alignment: Qt.AlignLeft
                        Layout.leftMargin: 7
                        Layout.rightMargin: 5
                        color: Theme.textBright
                        wrapMode: Text.WordWrap
                        // The name and the route under it keep to the card's left, beside the
                        // game's icon, in every language: a right-to-left text left to align by
                        // itself goes to the far side of its box, under the switch.
                        horizontalAlignment: Text.AlignLeft
                        elide: Text.ElideRight
                        maximumLineCount: 2
                    }
                    MorvaneText {
                        objectName: "routeMode"
                        text: listViewDelegate.routeLabel()
                        Layout.preferredWidth: toggleSwitchSetting.x - (iconContainer.x + iconContainer.width * 0.9)
                        Layout.alignment: Qt.AlignLeft | Qt.AlignTop
                        Layout.leftMargin: 7
                        textStyle: Theme.textCaption
                        color: Theme.textSecondary
                        wrapMode: Text.Wrap
                        elide: Text.ElideRight
                        horizontalAlignment: Text.AlignLeft
                    }
                }
            }

            Loader {
                objectName: "serverUnavailableBadge"
                width: 20
                height: 20
                active: listViewDelegate.serverUnavailable
                visible: active
                x: iconContainer.x + iconContainer.width * 0.95 - width / 2
                y: iconContainer.y + iconContainer.height * 0.1 - height / 2
                sourceComponent: Image {
                    source: "qrc:/qt/qml/morvane/content/assets/images/serverUnavailableIcon.svg"
                    sourceSize.width: 20
                    sourceSize.height: 20
                }
            }
        }

        ToggleSwitch {
            id: toggleSwitchSetting
            objectName: "cardSwitch"
            Layout.preferredWidth: indicator.width
            Layout.preferredHeight: indicator.height
            Layout.rightMargin: 24
            Layout.alignment: Qt.AlignRight
            disableAutoToggle: true
            checked: !!(listViewDelegate.modelData && listViewDelegate.modelData.enabled)
            enabled: AppController.proxyRunning && listViewDelegate.shell.hasInternet
            onClicked: listViewDelegate.toggleClicked()
            onCheckedChanged: {
                var recorded = !!(listViewDelegate.modelData && listViewDelegate.modelData.enabled)
                if (checked !== recorded)
                    AppController.trackApp("app_enabled", listViewDelegate.appId,
                                           { "enabled": checked, "page": Scripts.getCurrentPage() })
            }
        }
    }

    SequentialAnimation {
        id: exitAnim
        PropertyAnimation { target: listViewDelegate; property: "opacity"; to: 0; duration: 300 }
        PropertyAnimation { target: listViewDelegate; property: "scale"; to: 0.9; duration: 300 }
        onStopped: listViewDelegate.exitAnimationFinished()
    }
}
