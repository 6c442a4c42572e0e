import QtQuick
import QtQuick.Controls.Basic
import morvane

// A settings page in small: a list of section cards over one controller, with the
// traffic shaper's two speed fields that its reset empties.
Item {
    id: host
    property alias view: view
    property var template: ({})
    property var sections: []
    property string currentPage: ""
    property bool checkBoxes: false
    property bool checkBoxesEnabled: false
    property var toggled: []
    anchors.fill: parent
    Component.onCompleted: sections.forEach(function (section) { sectionModel.append(section) })

    TextField { id: textFieldSearchDownload; objectName: "downloadField"; visible: false }
    TextField { id: textFieldSearchUpload; objectName: "uploadField"; visible: false }

    ListView {
        id: view
        property var controller
        anchors.fill: parent
        model: ListModel { id: sectionModel }
        spacing: 10
        delegate: DefaultSettingsDelegate {
            objectName: "card" + index
            modelTemplate: host.template
            controller: view.controller
            currentPage: host.currentPage
            isCheckBoxVisible: host.checkBoxes
            isMultiInternetToggleEnabled: host.checkBoxesEnabled
            onMultiInternetInterfaceToggled: (key, value) => host.toggled.push([key, value])
        }
    }
}
