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
    Layout.preferredWidth: Theme.px(380)
    Layout.preferredHeight: Theme.px(422)
    Layout.alignment: Qt.AlignRight
    Layout.rightMargin: 100

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.px(35)

        Image {
            id: imageLogo
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: Theme.px(134)
            Layout.preferredHeight: Theme.px(28)
            sourceSize.width: Math.round(Theme.px(134))
            sourceSize.height: Math.round(Theme.px(28))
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
