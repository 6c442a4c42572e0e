import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import morvane

// The interface language and the window size, at the head of the general settings.
ColumnLayout {
    id: choices
    spacing: 0

    component RowLabel: Text {
        Layout.topMargin: Theme.px(24)
        font.family: Theme.fontFamily
        font.styleName: "Bold"
        font.pixelSize: Math.max(Theme.px(16), 14)
        color: Theme.white
        wrapMode: Text.WordWrap
    }
    component Separator: MenuSeparatorCustom {
        Layout.fillWidth: true
        Layout.leftMargin: Theme.px(30)
        Layout.rightMargin: Theme.px(30)
        Layout.topMargin: Theme.px(20)
    }

    RowLayout {
        Layout.fillWidth: true
        Layout.leftMargin: Theme.px(30)
        Layout.rightMargin: Theme.px(40)
        RowLabel { text: qsTr("Interface Language") }
        Item { Layout.fillWidth: true }
        LanguagePicker {
            Layout.preferredWidth: 130
            Layout.preferredHeight: 48
            Layout.rightMargin: 39
            Layout.topMargin: 24
        }
    }
    Separator {}

    RowLayout {
        Layout.fillWidth: true
        Layout.leftMargin: Theme.px(30)
        Layout.rightMargin: Theme.px(40)
        RowLabel { text: qsTr("Window Size") }
        Item { Layout.fillWidth: true }
        Morvane_ComboBox {
            id: windowSizeComboBox
            objectName: "windowSizeComboBox"
            width: 200
            height: 48
            Layout.preferredWidth: Theme.px(200)
            Layout.preferredHeight: Theme.px(48)
            Layout.rightMargin: Theme.px(39)
            Layout.topMargin: Theme.px(24)
            iconText: "\uf854"
            model: [
                { id: 0, label: "1440x810", description: qsTr("Max. (1440 x 810)") },
                { id: 1, label: "1080x608", description: qsTr("Min. (1080 x 608)") }
            ]
            textRole: "description"
            valueRole: "label"
            showValueInButton: true
            function followStoredSize() {
                if (currentIndex !== AppController.applicationWindowSize)
                    currentIndex = AppController.applicationWindowSize
            }
            Component.onCompleted: followStoredSize()
            onWidthChanged: followStoredSize()
            onActivated: (picked) => {
                main.resizeAspectRatio = picked === 0 ? 1 : 0.75
                AppController.applicationWindowSize = picked
                main.showToast(qsTr("Window Size changed"), "success", 4, true)
            }
        }
    }
    Separator {}
}
