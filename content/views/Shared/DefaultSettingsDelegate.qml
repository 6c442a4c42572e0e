// Kept for the module's type list: no page places it; the settings pages lay out their own sections.
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtCore
import morvane

// One section of a settings page as a card: the title with its reset (or clear) action, open
// places the page fills, and one row per setting. The first general-settings card also holds
// the language and window-size choices.
Rectangle {
    id: defaultSettingsModelDelegate
    // The window, as the shell gives every part of it: the only read of the document that loads
    // it, which the linter cannot see from here.
    readonly property var shell: main // qmllint disable unqualified

    property var modelTemplate: hostView ? hostView.model : undefined
    property var controller
    property string currentPage: ""
    property bool isToggleVisible: true
    property bool isCheckBoxVisible: false
    property bool isMultiInternetToggleEnabled: false
    property bool isLoadingConnections: false
    property bool needsRestart: false

    property alias rowLayoutTitle: rowLayoutTitle.children
    property alias columnLayoutTitle: columnLayoutTitle.children
    property alias exceptionsRow: exceptionsRow.children
    property alias columnComboboxGeneralSettings: columnComboboxGeneralSettings.children
    property alias columnTrafficShaperSpeedLimits: columnTrafficShaperSpeedLimits.children
    property alias columnRepeaterModel: columnRepeaterModel.children
    property alias rowResetNetworkButton: rowResetNetworkButton.children

    // What the entry rows read of their card.
    readonly property var section: typeof model !== "undefined" ? model : null
    readonly property int sectionIndex: typeof index !== "undefined" ? index : -1
    readonly property string sectionPage: section && section.page ? section.page : ""
    readonly property var hostView: typeof view !== "undefined" ? view : null
    readonly property var entries: modelTemplate && section ? (modelTemplate[section.buttonToken] || []) : []
    readonly property bool isGeneralHead: sectionIndex === 0 && sectionPage === "generalSettings"
    property alias reloadProxy: reloadProxy

    signal multiInternetInterfaceToggled(string key, bool value)

    function confirm() {
        var token = section.buttonToken
        if (sectionPage === "trafficShaper") {
            if (token === "clearExceptions") {
                var exceptions = TrafficShaperController.exceptions || []
                for (var e = 0; e < exceptions.length; ++e)
                    TrafficShaperController.removeException(exceptions[e])
            } else {
                controller.downloadSpeed = undefined
                controller.uploadSpeed = undefined
                textFieldSearchDownload.text = ""
                textFieldSearchUpload.text = ""
            }
            dialog.close()
            return
        }
        var handler = dialog.footerRectangle.asyncChangeHandler
        for (var i = 0; i < entries.length; ++i) {
            handler.loadIndicator.visible = true
            handler.propertyVar = entries[i].key
            controller.asyncSetProperty(entries[i].key, undefined, dialog.footerRectangle)
            if (i + 1 === entries.length)
                dialog.close()
        }
        if (sectionPage === "generalSettings") {
            controller.accuracyInRoute = undefined
            controller.upperProtocolForRoutes = undefined
            controller.lowerProtocolForRoutes = undefined
        }
    }

    implicitHeight: section && section.height !== undefined ? section.height : 0
    width: parent ? parent.width : (section && section.width !== undefined ? section.width : 0)
    color: Theme.surface
    radius: 5

    BlurComponent {
        id: reloadProxy
        objectName: "reloadProxy"
        statusText: qsTr("Restarting Proxy")
    }

    ColumnLayout {
        id: mainColumn
        anchors.fill: parent

        RowLayout {
            id: rowLayoutTitle
            Layout.alignment: Qt.AlignTop
            Layout.preferredWidth: mainColumn.width
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.topMargin: Theme.px(40)

            ColumnLayout {
                id: columnLayoutTitle
                Layout.fillWidth: true
                Layout.fillHeight: true

                RowLayout {
                    Text {
                        objectName: "sectionTitle"
                        Layout.alignment: Qt.AlignLeft
                        Layout.leftMargin: Theme.px(30)
                        Layout.fillWidth: true
                        text: defaultSettingsModelDelegate.section ? defaultSettingsModelDelegate.section.name : ""
                        font.family: Theme.fontFamily
                        font.styleName: "Bold"
                        font.pixelSize: Theme.px(30)
                        font.capitalization: Font.Capitalize
                        color: Theme.white
                        wrapMode: Text.WordWrap
                    }
                    Button {
                        id: actionButton
                        objectName: "actionButton"
                        visible: !!(defaultSettingsModelDelegate.section && defaultSettingsModelDelegate.section.buttonTitle)
                        Layout.alignment: Qt.AlignRight
                        Layout.rightMargin: Theme.px(30)
                        leftPadding: Theme.px(15)
                        rightPadding: Theme.px(15)
                        topPadding: Theme.px(10)
                        bottomPadding: Theme.px(10)
                        text: visible ? defaultSettingsModelDelegate.section.buttonTitle : ""
                        font.family: Theme.fontFamily
                        font.bold: true
                        font.pointSize: 10
                        HoverHandler { cursorShape: Qt.PointingHandCursor }
                        contentItem: Text {
                            text: actionButton.text
                            font: actionButton.font
                            color: Theme.textSecondary
                        }
                        background: Rectangle {
                            color: "transparent"
                            border.width: 1
                            border.color: Theme.surfaceRaisedHover
                            radius: Theme.radiusSmall
                        }
                        onClicked: dialog.open()
                    }
                    ModalComponent {
                        id: dialog
                        objectName: "resetDialog"
                        readonly property bool clearing: !!defaultSettingsModelDelegate.section
                                                         && defaultSettingsModelDelegate.section.buttonToken === "clearExceptions"
                        headerText: clearing ? qsTr("Clear Exceptions") : qsTr("Reset Settings")
                        bodyText: clearing ? qsTr(" Are you sure you want to clear those exceptions? ")
                                           : qsTr("Are you sure you want to reset the settings?")
                        buttonLeftText: qsTr("Cancel")
                        buttonRightText: qsTr("Confirm")
                        controller: defaultSettingsModelDelegate.controller
                        onOpenedChanged: defaultSettingsModelDelegate.shell.setOverlay(opened)
                        onLeftButtonClicked: close()
                        onRightButtonClicked: defaultSettingsModelDelegate.confirm()
                    }
                }
                RowLayout {
                    id: exceptionsRow
                    property var generalModel: defaultSettingsModelDelegate.section
                }
                ColumnLayout { id: columnComboboxGeneralSettings }
                ColumnLayout { id: columnTrafficShaperSpeedLimits }
            }
        }

        ColumnLayout {
            id: columnRepeaterModel
            property var modelColumn: defaultSettingsModelDelegate.section
            Layout.preferredWidth: mainColumn.width
            Layout.preferredHeight: mainColumn.height
            Layout.topMargin: Theme.px(35)

            GeneralWindowChoices {
                visible: defaultSettingsModelDelegate.isGeneralHead
                Layout.fillWidth: true
            }

            Repeater {
                id: repeaterModel
                model: defaultSettingsModelDelegate.isLoadingConnections ? [] : defaultSettingsModelDelegate.entries
                delegate: SettingsEntryRow {
                    card: defaultSettingsModelDelegate
                    count: repeaterModel.count
                }
            }

            RowLayout {
                id: rowResetNetworkButton
                objectName: "rowResetNetworkButton"
                Layout.preferredWidth: columnRepeaterModel.width
                visible: defaultSettingsModelDelegate.sectionIndex === 1
            }
        }
    }
}
