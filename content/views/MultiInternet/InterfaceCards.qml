pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import morvane

// The adapters as cards, two to a row when there are several, in the order the controller
// delivered them, and beneath them the warning while fewer than two connections work. Every
// card is built again from each list the controller announces.
Flow {
    id: view

    // The multi-internet page: its list, its count of working connections and its analytics.
    property var page: null
    readonly property var list: page ? page.multiInternetListModel : []
    readonly property int activeInterfaces: page ? page.activeInterfaces : 0
    readonly property int count: list.length

    width: parent ? parent.width : 0
    spacing: Theme.px(24)

    component ElidedHint: MouseArea {
        id: hint
        required property Text target
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: target.truncated ? Qt.PointingHandCursor : Qt.ArrowCursor
        MorvaneToolTip {
            title: hint.target.text
            visible: hint.containsMouse && hint.target.truncated
        }
    }
    // An address as it is, or "Unavailable" in light grey italics when there is none.
    component AddressText: Text {
        required property var value
        readonly property bool present: typeof value === "string" && value !== ""
        text: present ? value : qsTr("Unavailable")
        textFormat: Text.PlainText
        color: present ? Theme.textPrimary : Theme.textDim
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontSizeBody
        font.weight: present ? Font.Normal : Font.Light
        font.italic: !present
        // Beside its label in every language, however wide its box: "Unavailable" in a
        // right-to-left language left to align by itself goes to the far side of its box.
        horizontalAlignment: Text.AlignLeft
    }
    component Label14: MorvaneText {
        textStyle: Theme.textBody
        color: Theme.textSecondary
    }

    Repeater {
        model: view.list
        delegate: Rectangle {
            id: card
            required property var modelData
            required property int index
            objectName: "interfaceCard" + index
            width: view.count > 1 ? view.width / 2 - Theme.px(12) : view.width
            height: rowLayout.implicitHeight + Theme.px(48)
            color: Theme.surface
            radius: Theme.radiusLarge
            border.color: Theme.surfaceHighlight

            RowLayout {
                id: rowLayout
                anchors.left: parent.left
                anchors.top: parent.top
                anchors.margins: Theme.px(24)
                width: view.count > 1 ? card.width - Theme.px(48) : card.width
                spacing: Theme.px(16)

                CheckBoxComponent {
                    id: checkboxComp
                    objectName: "interfaceCheckBox" + card.index
                    // The page outlives this card, which the controller's next list replaces.
                    property var rootContext: view.page
                    rectWidth: Theme.px(24)
                    rectHeight: Theme.px(24)
                    Layout.rightMargin: Theme.px(12)
                    Layout.alignment: Qt.AlignTop
                    autoToggle: false
                    checked: card.modelData.enabled === true
                    // The last working connection cannot be let go of here.
                    enabled: (view.count > 1 && !(checked && view.activeInterfaces < 2))
                             || card.modelData.active !== true
                    indicator: Rectangle {
                        objectName: "checkBoxIndicator"
                        implicitWidth: checkboxComp.rectWidth
                        implicitHeight: checkboxComp.rectHeight
                        radius: Theme.radiusSmall
                        border.width: 1
                        color: !checkboxComp.enabled ? Theme.surfaceRaised
                             : checkboxComp.checked ? Theme.green : Theme.clear
                        border.color: !checkboxComp.enabled ? Theme.line
                                    : checkboxComp.checked ? Theme.green : Theme.textSecondary
                        Text {
                            anchors.centerIn: parent
                            visible: checkboxComp.checked
                            font.family: Theme.iconFont
                            font.pixelSize: Theme.px(15)
                            text: "\uf00c"
                            color: checkboxComp.enabled ? Theme.black : Theme.line
                        }
                    }
                    onClickedImpl: value => {
                        const context = rootContext
                        MultiInternetController.enableNetworkInterface(card.modelData.macAddress, value)
                        context.trackEnabledInterfacesCount()
                    }
                }

                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignTop
                    spacing: Theme.px(8)

                    MorvaneText {
                        id: interfaceNameText
                        objectName: "interfaceNameText"
                        Layout.fillWidth: true
                        Layout.bottomMargin: Theme.px(12)
                        textStyle: Theme.textCardTitle
                        color: Theme.textPrimary
                        text: card.modelData.name || ""
                        elide: Text.ElideRight
                        ElidedHint { target: interfaceNameText }
                    }
                    MorvaneText {
                        id: deviceText
                        Layout.fillWidth: true
                        textStyle: Theme.textBodyStrong
                        color: Theme.textSecondary
                        text: card.modelData.device || ""
                        elide: Text.ElideRight
                        ElidedHint { target: deviceText }
                    }
                    RowLayout {
                        Layout.fillWidth: true
                        spacing: Theme.px(4)
                        Label14 { text: qsTr("Provider:") }
                        MorvaneText {
                            id: providerText
                            Layout.fillWidth: true
                            textStyle: Theme.textBody
                            color: Theme.textPrimary
                            text: card.modelData.isp || ""
                            elide: Text.ElideRight
                            ElidedHint { target: providerText }
                        }
                    }
                    RowLayout {
                        Layout.fillWidth: true
                        spacing: Theme.px(8)
                        Label14 { text: qsTr("Interface IPv4:") }
                        AddressText { objectName: "interfaceIpv4Text"; value: card.modelData.ipv4 }
                    }
                    RowLayout {
                        Layout.fillWidth: true
                        spacing: Theme.px(8)
                        Label14 { text: qsTr("Public IPv4:") }
                        AddressText {
                            id: publicIpText
                            Layout.fillWidth: true
                            value: card.modelData.publicIPv4
                            elide: Text.ElideRight
                            ElidedHint { target: publicIpText }
                        }
                    }
                    RowLayout {
                        spacing: Theme.px(4)
                        Label14 { text: qsTr("Public IPv6:") }
                        AddressText { value: card.modelData.publicIPv6 }
                    }
                }

                Item {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.minimumWidth: Theme.px(30)
                    Layout.alignment: Qt.AlignTop
                    Rectangle {
                        id: priorityTag
                        objectName: "priorityTag"
                        anchors.right: parent.right
                        width: Theme.px(33)
                        height: Theme.px(22)
                        radius: Theme.radiusSmall
                        color: Theme.clear
                        border.width: 1
                        border.color: Theme.line
                        visible: view.count > 1
                        MorvaneText {
                            id: textPriority
                            objectName: "textPriority"
                            anchors.centerIn: parent
                            textStyle: Theme.textCaption
                            color: Theme.textSecondary
                            text: Scripts.getLocalizedOrdinalLabel(card.modelData.priority)
                        }
                    }
                }
            }
        }
    }

    Item {
        id: warningOneConnection
        objectName: "warningOneConnection"
        width: view.width
        height: warningOneConnectionLayout.implicitHeight + Theme.px(32)
        visible: view.activeInterfaces < 2
        Rectangle {
            anchors.fill: parent
            color: Theme.orange
            opacity: 0.12
            radius: Theme.radiusSmall
        }
        RowLayout {
            id: warningOneConnectionLayout
            anchors.fill: parent
            anchors.margins: Theme.px(16)
            spacing: Theme.px(10)
            MorvaneText {
                Layout.alignment: Qt.AlignTop
                textStyle: Theme.textIcon
                text: "\uf071"
                color: Theme.warningGlyph
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: Theme.px(16)
                MorvaneText {
                    Layout.fillWidth: true
                    textStyle: Theme.textBodyBold
                    font.weight: Font.ExtraBold
                    color: Theme.orange
                    text: qsTr("Warning:")
                }
                MorvaneText {
                    Layout.fillWidth: true
                    textStyle: Theme.textBody
                    color: Theme.orange
                    wrapMode: Text.WordWrap
                    textFormat: Text.RichText
                    text: qsTr("Multi Internet is currently inactive, ") + "<b>"
                          + qsTr("you need to have at least two network interfaces selected and with an active service.") + "</b>"
                }
            }
        }
    }
}
