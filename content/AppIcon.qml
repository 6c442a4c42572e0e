import QtQuick
import QtQuick.Controls
import morvane

// A game's or application's icon: the default picture at once, the real icon once the
// controller has it, and the default again whenever the image cannot be loaded.
Image {
    id: icon
    required property string iconSource
    readonly property string defaulAppIcon: "qrc:/qt/qml/morvane/content/assets/images/default-game-icon.png"
    property bool componentLoaded: false
    property bool loadIconAfterComponentLoad: false

    fillMode: Image.PreserveAspectFit
    width: 92
    source: defaulAppIcon

    onIconSourceChanged: {
        if (componentLoaded)
            AppIconsController.load(iconSource, icon)
        else
            loadIconAfterComponentLoad = true
    }
    onStatusChanged: if (status === Image.Error) source = defaulAppIcon
    Component.onCompleted: {
        componentLoaded = true
        if (loadIconAfterComponentLoad)
            AppIconsController.load(iconSource, icon)
    }
}
