import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import morvane

// The panel shown in place of the form while an update check, a sign-in or a password
// change runs.
Rectangle {
    id: formRectangle

    color: Theme.surfaceDeepest
    radius: Theme.radiusMedium
    Layout.preferredWidth: 380 * resizeAspectRatio
    Layout.preferredHeight: 422 * resizeAspectRatio
    Layout.alignment: Qt.AlignRight
    Layout.rightMargin: 100

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 35 * resizeAspectRatio

        Image {
            id: imageLogo
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 134 * resizeAspectRatio
            Layout.preferredHeight: 28 * resizeAspectRatio
            sourceSize: Qt.size(134 * resizeAspectRatio, 28 * resizeAspectRatio)
            fillMode: Image.PreserveAspectCrop
            source: "qrc:/qt/qml/morvane/content/assets/images/logo-morvane.png"
        }

        LoginProgress {
            id: animRoot
            objectName: "loadingProgress"
            Layout.fillWidth: true
            Layout.fillHeight: true
        }
    }
}
