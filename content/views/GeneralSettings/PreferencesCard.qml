import QtQuick
import QtQuick.Layouts
import morvane

// The interface language and the window's size, each taking effect at once.
Rectangle {
    id: preferencesCard

    // The window: its scale, its notices and the profile properties it sends.
    required property var shell

    color: Theme.surface
    radius: Theme.radiusLarge

    RowLayout {
        anchors.fill: parent
        anchors.margins: 24
        spacing: 16

        MorvaneText {
            text: qsTr("Preferences")
            textStyle: Theme.textTitle
            color: Theme.textPrimary
            horizontalAlignment: Text.AlignLeft
            Layout.alignment: Qt.AlignVCenter
            Layout.fillWidth: true
        }
        // A pick that the application cannot load puts the box back, with an error notice;
        // only a language really in use is announced.
        LanguagePicker {
            id: languageComboBox
            textColor: Theme.textPrimary
            Layout.preferredWidth: 213
            Layout.preferredHeight: 48
            Layout.alignment: Qt.AlignVCenter
        }
        Rectangle {
            color: Theme.surfaceHighlight
            Layout.preferredWidth: 1
            Layout.preferredHeight: 22
            Layout.alignment: Qt.AlignVCenter
        }
        Morvane_ComboBox {
            id: windowSizeComboBox
            objectName: "windowSizeComboBox"
            width: 182
            height: 48
            Layout.preferredWidth: 182
            Layout.preferredHeight: 48
            Layout.alignment: Qt.AlignVCenter
            iconText: "\uf854"
            textColor: Theme.textPrimary
            textRole: "description"
            valueRole: "label"
            showValueInButton: true
            customSpacing: 3
            model: [
                { id: 0, label: "1440 x 810", description: qsTr("Max. (1440 x 810)") },
                { id: 1, label: "1080 x 608", description: qsTr("Min. (1080 x 608)") }
            ]
            function followStoredSize() {
                if (currentIndex !== AppController.applicationWindowSize)
                    currentIndex = AppController.applicationWindowSize
            }
            Component.onCompleted: followStoredSize()
            onWidthChanged: followStoredSize()
            onModelChanged: followStoredSize()
            onActivated: {
                preferencesCard.shell.resizeAspectRatio = currentIndex === 0 ? 1 : 0.75
                AppController.applicationWindowSize = currentIndex
                preferencesCard.shell.showToast(qsTr("Window Size changed"), "success", 4, true)
                preferencesCard.shell.sendMixpanelProfileProperties()
            }
        }
    }

    // The language in use reaches the profile properties, whoever changed it.
    Connections {
        target: AppController
        function onApplicationLanguageChanged() { preferencesCard.shell.sendMixpanelProfileProperties() }
    }
}
