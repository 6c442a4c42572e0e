import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import morvane

// One multi-internet adapter as a bordered card: name, device, provider and addresses,
// with an optional priority choice at the top right.
Rectangle {
    id: root

    property var interfaceData: ({})
    property bool isPriotityComboBoxVisible: false
    property bool isClickable: false
    property var priorityComboBoxOptions: ({})

    signal clicked()
    signal interfacePriorityChanged(int indx, int selectedPriority)

    function textOf(value) {
        return typeof value === "string" && value !== "" ? value : ""
    }
    function hasText(value) {
        return typeof value === "string" && value !== ""
    }
    // The index of the option whose value is the record's priority, or -1.
    function priorityIndex() {
        const priority = interfaceData ? interfaceData.priority : undefined
        if (!(priority > 0) || !Array.isArray(priorityComboBoxOptions))
            return -1
        return priorityComboBoxOptions.findIndex(option => option && option.value === priority)
    }

    height: 188
    radius: Theme.radiusLarge
    color: "transparent"
    border.color: Theme.surfaceHighlight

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

    component AddressText: Text {
        required property var value
        readonly property bool present: root.hasText(value)
        text: present ? value : qsTr("Unavailable")
        textFormat: Text.PlainText
        color: present ? Theme.textPrimary : Theme.textDim
        font.pixelSize: Theme.fontSizeBody
        font.weight: present ? 400 : 300
        font.italic: !present
        wrapMode: Text.NoWrap
    }

    component Caption: MorvaneText {
        textStyle: Theme.textBody
        color: Theme.textSecondary
    }

    Row {
        id: mainRowLayout
        anchors.fill: parent
        anchors.margins: 24
        spacing: 4

        ColumnLayout {
            width: mainRowLayout.width - 110
            spacing: 8

            Text {
                id: interfaceNameText
                objectName: "interfaceNameText"
                text: root.textOf(root.interfaceData.name)
                textFormat: Text.PlainText
                color: Theme.textPrimary
                font.pixelSize: Theme.fontSizeLarge
                font.weight: 700
                Layout.fillWidth: true
                Layout.bottomMargin: 12
                wrapMode: Text.NoWrap
                elide: Text.ElideRight
                ElidedHint { id: interfaceNameTextMouseArea; objectName: "interfaceNameTextMouseArea"; target: interfaceNameText }
            }

            MorvaneText {
                id: deviceText
                objectName: "deviceText"
                textStyle: Theme.textBodyStrong
                text: root.textOf(root.interfaceData.device)
                textFormat: Text.PlainText
                color: Theme.textSecondary
                Layout.fillWidth: true
                wrapMode: Text.NoWrap
                elide: Text.ElideRight
                ElidedHint { id: deviceTextMouseArea; objectName: "deviceTextMouseArea"; target: deviceText }
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: 4
                Caption { text: qsTr("Provider:") }
                MorvaneText {
                    id: providerText
                    objectName: "providerText"
                    textStyle: Theme.textBody
                    text: root.textOf(root.interfaceData.isp)
                    textFormat: Text.PlainText
                    color: Theme.textPrimary
                    Layout.fillWidth: true
                    wrapMode: Text.NoWrap
                    elide: Text.ElideRight
                    ElidedHint { id: providerTextMouseArea; objectName: "providerTextMouseArea"; target: providerText }
                }
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: 8
                Caption { text: qsTr("Interface IPv4:") }
                AddressText { objectName: "ipv4Text"; value: root.interfaceData.ipv4 }
                Caption { text: qsTr("Public IPv4:") }
                AddressText {
                    id: publicIpText
                    objectName: "publicIpText"
                    value: root.interfaceData.publicIPv4
                    Layout.fillWidth: true
                    elide: Text.ElideRight
                    ElidedHint { id: publicIPMouseArea; objectName: "publicIPMouseArea"; target: publicIpText }
                }
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: 4
                Caption { text: qsTr("Public IPv6:") }
                AddressText { objectName: "publicIPv6Text"; value: root.interfaceData.publicIPv6 }
            }
        }

        Loader {
            id: comboBoxLoader
            objectName: "comboBoxLoader"
            active: root.isPriotityComboBoxVisible
            sourceComponent: ComboBoxComponent {
                id: combo
                objectName: "priorityCombo"
                model: root.priorityComboBoxOptions
                textRole: "label"
                currentIndex: root.priorityIndex()
                width: 105
                checkedColor: Theme.surfaceRaised
                contentItem: MorvaneText {
                    objectName: "priorityText"
                    textStyle: Theme.textBody
                    readonly property int shown: root.priorityIndex()
                    text: shown >= 0 ? root.priorityComboBoxOptions[shown].label : "Select"
                    textFormat: Text.PlainText
                    color: Theme.textPrimary
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                    leftPadding: 15
                }
                onCurrentIndexChanged: {
                    if (currentIndex < 0)
                        return
                    // The list that creates the card gives its position as `index`.
                    const position = typeof index === "number" ? index : -1
                    root.interfacePriorityChanged(position, root.priorityComboBoxOptions[currentIndex].value)
                }
            }
        }
    }

    MouseArea {
        objectName: "cardClickArea"
        anchors.fill: parent
        enabled: root.isClickable
        onClicked: root.clicked()
    }
}
