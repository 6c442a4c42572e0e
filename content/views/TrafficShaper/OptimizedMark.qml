import QtQuick
import QtQuick.Layouts
import morvane

// The service's small mark on a faint red disc, beside what it optimizes.
Item {
    Layout.preferredWidth: 16
    Layout.preferredHeight: 16
    Layout.alignment: Qt.AlignVCenter
    implicitWidth: 16
    implicitHeight: 16

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: Theme.redAction
        opacity: 0.1
    }
    Image {
        anchors.centerIn: parent
        width: 8
        height: 8
        fillMode: Image.PreserveAspectFit
        source: "qrc:/qt/qml/morvane/content/assets/images/icons/morvane-mini.png"
    }
}
