import QtQuick
import morvane

// The interface language, wherever it is offered: the languages the client carries with the
// one in use selected. A pick goes to the application at once; one that cannot be loaded
// puts the picker back on the language in use.
Morvane_ComboBox {
    id: picker

    property bool initialized: false

    objectName: "languageComboBox"
    width: 213
    height: 48
    iconText: "\uf1ab"
    model: LocationHelper.getLanguages()
    textRole: "description"
    valueRole: "acronym"
    selectedId: AppController.applicationLanguage

    Component.onCompleted: initialized = true
    onSelectedIdChanged: {
        if (!initialized || selectedId === AppController.applicationLanguage)
            return
        if (!Scripts.applyLanguageChoice(selectedId))
            selectedId = Qt.binding(function () { return AppController.applicationLanguage })
    }
}
