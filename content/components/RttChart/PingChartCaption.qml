import QtQuick
import QtQuick.Layouts
import morvane

// What the ping chart's line styles stand for: latency lines and packet-loss marks.
RowLayout {
    spacing: 0

    component CaptionIcon: Image {
        Layout.preferredWidth: Theme.px(12)
        Layout.leftMargin: Theme.px(12)
        Layout.alignment: Qt.AlignVCenter
        fillMode: Image.PreserveAspectFit
    }
    component CaptionText: Text {
        font.family: Theme.fontFamily
        font.pixelSize: Theme.px(14)
        color: Theme.textPrimary
        verticalAlignment: Text.AlignVCenter
        Layout.fillHeight: true
        Layout.leftMargin: Theme.px(5)
        Layout.alignment: Qt.AlignVCenter
    }

    CaptionIcon {
        objectName: "latencyIcon"
        source: "qrc:/qt/qml/morvane/content/assets/images/icons/chart-latency-details.svg"
    }
    CaptionText {
        objectName: "latencyText"
        text: qsTr("Latency (ms)")
    }
    CaptionIcon {
        objectName: "packetLossIcon"
        source: "qrc:/qt/qml/morvane/content/assets/images/icons/chart-packetloss-details.svg"
    }
    CaptionText {
        objectName: "packetLossText"
        text: qsTr("Packet loss")
    }
}
