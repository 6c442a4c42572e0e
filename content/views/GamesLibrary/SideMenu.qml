pragma ComponentBehavior: Bound
import QtQuick
import morvane

// The library's categories under one title. The selection is the page's apps model's category:
// a click chooses a category, or clears it when it is the chosen one or "All".
ListView {
    id: menuList
    objectName: "sideMenuList"

    // The page's apps model: its category is the selection.
    property var filterModel: null

    // Emitted once at the end of every click, after the model has been updated.
    signal categoryChanged()

    height: contentHeight + topMargin
    implicitHeight: height
    clip: true
    interactive: false
    model: [
        { section: qsTr("Programs"), option: qsTr("All"), key: "" },
        { section: qsTr("Programs"), option: qsTr("Games"), key: "game" },
        { section: qsTr("Programs"), option: qsTr("Browser"), key: "browser" },
        { section: qsTr("Programs"), option: qsTr("Voice"), key: "voice" },
        { section: qsTr("Programs"), option: qsTr("Launcher"), key: "launcher" },
        { section: qsTr("Programs"), option: qsTr("Streaming"), key: "streaming" },
        { section: qsTr("Programs"), option: qsTr("Emulator"), key: "emulator" }
    ]
    // One section holds every entry: its title stands in the band above them (a plain array has
    // no roles to group by, and this Qt cannot build a bound file's header component).
    topMargin: 44
    MorvaneText {
        objectName: "sideMenuSection"
        parent: menuList
        textStyle: Theme.scale < 1 ? Theme.textCaptionStrong : Theme.textCardTitle
        font.weight: Font.Bold
        text: menuList.model[0].section
        color: Theme.textPrimary
    }
    delegate: Rectangle {
        id: recText
        required property var modelData
        required property int index
        readonly property bool selected: menuList.filterModel.category === modelData.key

        objectName: "sideMenuEntry_" + (modelData.key === "" ? "all" : modelData.key)
        width: Theme.px(145)
        height: Theme.px(40)
        radius: Theme.px(4)
        color: filterMouseArea.containsMouse ? Qt.rgba(Theme.textDim.r, Theme.textDim.g, Theme.textDim.b, 0.1) : Theme.clear

        MorvaneText {
            id: optionText
            objectName: "sideMenuText"
            anchors.verticalCenter: parent.verticalCenter
            leftPadding: 10
            textStyle: Theme.scale < 1 ? Theme.textCaption : Theme.textBody
            text: recText.modelData.option
            color: recText.selected ? Theme.red : Theme.textDim
        }

        MouseArea {
            id: filterMouseArea
            objectName: "sideMenuMouseArea"
            anchors.fill: parent
            hoverEnabled: true
            preventStealing: true
            cursorShape: Qt.PointingHandCursor
            onClicked: {
                const key = recText.modelData.key
                if (menuList.filterModel.category === key) {
                    menuList.filterModel.category = ""
                } else {
                    menuList.filterModel.category = key
                    AppController.track("category_clicked", { app_category: key === "" ? "all" : key })
                    menuList.filterModel.updateAlphabeticalIndexes()
                }
                if (menuList.filterModel.category === "")
                    menuList.filterModel.filter = ""
                menuList.categoryChanged()
            }
        }
    }
}
