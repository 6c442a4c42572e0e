import QtQuick
import QtQuick.Layouts
import morvane

// The tweaks' header strip: its title and the three profile buttons. It only draws the
// selection its host hands it and passes each press on to the host, which decides.
RowLayout {
    id: buttonsRow

    property bool isDefaultButtonSelected: false
    property bool isHighPerformanceButtonSelected: false
    property bool isCustomButtonSelected: false
    // The host's tweak cards, handed over for its own use; the row never reads them.
    property var settingsItens
    // The tab that carries the profile actions and owns the selection.
    property var host: null
    readonly property real r: Theme.scale

    anchors.fill: parent
    spacing: 0

    MorvaneText {
        id: title
        objectName: "systemPerformanceTitle"
        Layout.leftMargin: 30
        Layout.rightMargin: 24
        Layout.alignment: Qt.AlignLeft | Qt.AlignVCenter
        Layout.preferredWidth: buttonsRow.r < 1 && AppController.applicationLanguage === "ru_RU" ? 240 : 400
        textStyle: Theme.textTitle
        color: Theme.textPrimary
        elide: Text.ElideRight
        // At the strip's left edge in every language, where its box starts.
        horizontalAlignment: Text.AlignLeft
        text: qsTr("System performance enhancements")
        HoverHandler { id: systemPerformanceHoverHandler }
        MorvaneToolTip {
            objectName: "systemPerformanceToolTip"
            visible: systemPerformanceHoverHandler.hovered && title.width < 241
            title: title.text
            description: ""
        }
    }
    Item {
        id: itemPerformance
        Layout.fillWidth: true
    }
    PerformanceBoostButton {
        id: defaultButton
        objectName: "defaultButton"
        buttonText: qsTr("Default")
        isSelected: buttonsRow.isDefaultButtonSelected
        onButtonClicked: buttonsRow.host.showNetworkDialog("default")
    }
    PerformanceBoostButton {
        id: highPerformanceButton
        objectName: "highPerformanceButton"
        Layout.leftMargin: 16
        buttonText: qsTr("High performance")
        isSelected: buttonsRow.isHighPerformanceButtonSelected
        onButtonClicked: buttonsRow.host.showNetworkDialog("high")
    }
    PerformanceBoostButton {
        id: customButton
        objectName: "customButton"
        Layout.leftMargin: 16
        Layout.rightMargin: 35
        buttonText: qsTr("Custom")
        isSelected: buttonsRow.isCustomButtonSelected
        onButtonClicked: {
            buttonsRow.host.isDefaultButtonSelected = false
            buttonsRow.host.isCustomButtonSelected = true
            buttonsRow.host.isHighPerformanceButtonSelected = false
        }
    }
}
