import QtQuick
import morvane

// A DNS server's mean response time with its grade's dot; hovering the dot names the grade.
Row {
    id: response

    // The server shown, a DnsServer; its grade's name and colour, and whether it is not measured.
    property var server: null
    property var grade: null
    property bool notMeasured: false
    readonly property int status: server ? server.status : DnsOptimizer.Status.Unresponsive

    spacing: 12

    MorvaneText {
        anchors.verticalCenter: parent.verticalCenter
        color: Theme.textSecondary
        text: qsTr("Avg. response")
    }
    Rectangle {
        width: 1
        height: 18
        color: Theme.surfaceHighlight
    }
    Rectangle {
        objectName: "dnsStatusDot"
        anchors.verticalCenter: parent.verticalCenter
        width: 8
        height: 8
        radius: 4
        color: response.grade ? response.grade.color : Theme.gradeUnresponsive

        HoverHandler {
            id: statusHoverHandler
            cursorShape: Qt.PointingHandCursor
        }
        MorvaneToolTip {
            visible: statusHoverHandler.hovered
            title: response.grade ? response.grade.name : ""
            description: response.notMeasured
                         ? qsTr("This DNS entry refers to the local/Windows DNS and may be cached, so its response time cannot be reliably measured.")
                         : ""
        }
    }
    MorvaneText {
        id: value
        objectName: "dnsResponseValue"
        anchors.verticalCenter: parent.verticalCenter
        textStyle: Theme.textBodyBold
        color: Theme.textPrimary
        text: !response.server ? ""
              : response.notMeasured ? qsTr("Not measured")
              : response.server.responseTimeMs < 0 ? qsTr("-")
              : response.status === DnsOptimizer.Status.Unresponsive ? qsTr("Unresponsive")
              : qsTr("%1 ms").arg(response.server.responseTimeMs)
    }
}
