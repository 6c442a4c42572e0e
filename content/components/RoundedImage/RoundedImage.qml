import QtQuick
import morvane

// A picture with rounded corners, drawn alike by every renderer: the Image itself stays hidden
// (its loading, fill mode, source size and statuses as any Image's) and a rounded copy draws it.
RoundedCopy {
    // The picture, for what the aliases below leave out (its object name, its source size).
    readonly property alias image: picture
    property alias source: picture.source
    property alias fillMode: picture.fillMode

    implicitWidth: picture.implicitWidth
    implicitHeight: picture.implicitHeight
    sourceItem: picture

    Image {
        id: picture
        anchors.fill: parent
        visible: false
    }
}
