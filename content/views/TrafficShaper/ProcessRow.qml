pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import morvane

// One application of the process list: its policy (or the optimized tag), icon, name, the
// system group's count, its speeds as bars or, under a custom rule, as limit sliders, and
// on "My priorities" the glyph that removes its rule.
Rectangle {
    id: processDelegate

    required property int index
    // The row's roles as one object, for its key "id", which no property may be named.
    required property var model
    required property string name
    required property string processName
    required property bool showProcessName
    required property string decoration
    required property var policy
    required property var optimized
    required property var numProcesses
    required property var downloadSpeed
    required property var uploadSpeed
    required property var downloadLimit
    required property var uploadLimit
    // The tab the list shows: 1 is "My priorities".
    property int currentTab: 0
    // The reduced window: the name moves into the icon's tooltip.
    readonly property bool compact: Theme.scale < 1
    // The service optimizes it (a missing value counts as not).
    readonly property bool isOptimized: !!optimized
    // No traffic at all: no figures to show.
    readonly property bool isBlocked: policy === 3
    // "My priorities" offers to remove the rule.
    readonly property bool closeShown: currentTab === 1

    // Whole Mbps of a kbps figure, halves upwards.
    function kbpsToMbps(kbps) { return Math.round(kbps / 1000) }

    // A choice of policy that differs from the row's.
    signal policyChosen(int policy)
    // A slider let go: the role (265 download, 266 upload) and the limit in kbps.
    signal limitReleased(int role, int kbps)
    // The remove glyph clicked.
    signal removeClicked()

    implicitHeight: 64
    color: Theme.surface
    radius: Theme.radiusMedium
    border.width: 1
    border.color: Theme.surfaceHighlight

    OptimizedGround {
        objectName: "optimizedBgImage"
        visible: processDelegate.isOptimized
    }

    RowLayout {
        anchors.fill: parent
        anchors.margins: 16

        RowLayout {
            objectName: "optimizedTag"
            visible: processDelegate.isOptimized
            spacing: 0
            Layout.preferredWidth: priorityBox.implicitWidth
            Layout.preferredHeight: 36
            Layout.alignment: Qt.AlignVCenter
            OptimizedMark { Layout.leftMargin: 10 }
            MorvaneText {
                text: qsTr("Optimized")
                textStyle: Theme.textBody
                color: Theme.textPrimary
                verticalAlignment: Text.AlignVCenter
                // Beside its mark in every language, as the policies' labels stand.
                horizontalAlignment: Text.AlignLeft
                Layout.leftMargin: 10
                Layout.rightMargin: 10
            }
        }
        PolicySelector {
            id: priorityBox
            visible: !processDelegate.isOptimized
            policy: processDelegate.policy
            Layout.preferredHeight: 36
            onPolicyChosen: policy => processDelegate.policyChosen(policy)
        }

        Image {
            id: appIcon
            objectName: "appIcon"
            property bool iconFailed: false
            // The default picture also where the executable's own cannot be read.
            readonly property string fallback: "qrc:/qt/qml/morvane/content/assets/images/default-game-icon.png"
            source: processDelegate.decoration && !iconFailed ? processDelegate.decoration : fallback
            fillMode: Image.PreserveAspectFit
            sourceSize.width: 20
            sourceSize.height: 20
            Layout.preferredWidth: 20
            Layout.preferredHeight: 20
            Layout.alignment: Qt.AlignLeft | Qt.AlignVCenter
            onStatusChanged: if (status === Image.Error) iconFailed = true
            HoverHandler {
                id: hhAppIcon
                enabled: processDelegate.compact
                cursorShape: Qt.PointingHandCursor
            }
            MorvaneToolTip {
                objectName: "appTip"
                visible: hhAppIcon.hovered && processDelegate.compact
                title: processDelegate.name || ""
                titleSuffix: "(" + processDelegate.processName + ")"
                titleFormat: Text.PlainText
            }
        }
        Item { Layout.fillWidth: true; visible: processDelegate.compact && !processBadge.visible }
        RowLayout {
            objectName: "appTextContainer"
            visible: !processDelegate.compact
            spacing: 8
            Layout.leftMargin: 3
            Layout.alignment: Qt.AlignVCenter
            MorvaneText {
                objectName: "processName"
                text: processDelegate.name || ""
                textFormat: Text.PlainText
                textStyle: Theme.textBodyStrong
                font.weight: Font.Bold
                color: Theme.textPrimary
            }
            MorvaneText {
                objectName: "processSuffix"
                visible: processDelegate.showProcessName
                text: "(" + processDelegate.processName + ")"
                textFormat: Text.PlainText
                textStyle: Theme.textBody
                color: Theme.textSecondary
            }
        }
        Rectangle {
            id: processBadge
            objectName: "processBadge"
            visible: processDelegate.model.id === "@winapp"
            color: Theme.clear
            border.width: 1
            border.color: Theme.surfaceHighlight
            radius: Theme.radiusMedium
            Layout.preferredWidth: processNumber.implicitWidth + 16
            Layout.preferredHeight: processNumber.implicitHeight + 8
            Layout.leftMargin: processDelegate.compact ? 0 : 11
            Layout.rightMargin: processDelegate.compact ? 24 : 0
            Layout.alignment: Qt.AlignVCenter
            MorvaneText {
                id: processNumber
                anchors.centerIn: parent
                text: processDelegate.numProcesses ? String(processDelegate.numProcesses) : ""
                textStyle: Theme.textCaption
                color: Theme.textPrimary
            }
        }
        Rectangle {
            objectName: "inactiveTag"
            visible: processDelegate.policy !== 0 && processDelegate.numProcesses === 0
            implicitHeight: 22
            implicitWidth: inactiveText.implicitWidth + 12
            radius: Theme.radiusSmall
            color: Theme.clear
            border.width: 1
            border.color: Theme.surfaceHighlight
            Layout.leftMargin: 8
            Layout.alignment: Qt.AlignVCenter
            MorvaneText {
                id: inactiveText
                anchors.centerIn: parent
                text: qsTr("Inactive")
                textStyle: Theme.textCaption
                color: Theme.textSecondary
            }
        }
        Item { Layout.fillWidth: true; visible: !processDelegate.compact }

        // Download, then the compact row's spacer between the two, then upload: every row's columns
        // stand in the same places.
        Repeater {
            model: [{ type: "download", glyph: "\uf063", glyphColor: Theme.textDim, role: 265 }]
            delegate: figuresDelegate
        }
        Item {
            objectName: "figuresSpacer"
            visible: processDelegate.compact
            Layout.fillWidth: true
        }
        Repeater {
            model: [{ type: "upload", glyph: "\uf062", glyphColor: Theme.textSecondary, role: 266 }]
            delegate: figuresDelegate
        }
        Component {
            id: figuresDelegate
            RowLayout {
                id: figure
                required property var modelData
                readonly property bool download: modelData.type === "download"
                readonly property var speed: download ? processDelegate.downloadSpeed : processDelegate.uploadSpeed
                // A custom rule shows its limit; an optimized application never has one to move.
                readonly property bool limited: !processDelegate.isOptimized && processDelegate.policy === 2
                objectName: modelData.type + "Figures"
                visible: !processDelegate.isBlocked
                spacing: 8
                Layout.leftMargin: !download && !processDelegate.compact ? 16 : 0
                Layout.alignment: Qt.AlignVCenter
                MorvaneText {
                    text: figure.modelData.glyph
                    textStyle: Theme.textIconSmall
                    color: figure.modelData.glyphColor
                }
                // Items rather than a loader: Qt 6.4 loads no component bound to outer ids.
                UsageBar {
                    objectName: figure.modelData.type + "Bar"
                    visible: !figure.limited
                    currentUsage: figure.speed
                    totalBandwidth: figure.download ? TrafficShaperController.downloadBandwidth
                                                    : TrafficShaperController.uploadBandwidth
                    startColor: figure.download ? Theme.downloadBarStart : Theme.uploadBarStart
                    endColor: figure.download ? Theme.downloadBarEnd : Theme.uploadUsageEnd
                    Layout.preferredWidth: 120
                    Layout.preferredHeight: 12
                }
                LimitSlider {
                    objectName: figure.modelData.type + "Slider"
                    visible: figure.limited
                    to: figure.download ? TrafficShaperController.downloadLimit : TrafficShaperController.uploadLimit
                    limit: figure.download ? processDelegate.downloadLimit : processDelegate.uploadLimit
                    speed: figure.speed
                    startColor: figure.download ? Theme.downloadBarStart : Theme.uploadBarStart
                    endColor: figure.download ? Theme.downloadBarEnd : Theme.uploadBarEnd
                    Layout.preferredWidth: 120
                    Layout.preferredHeight: 12
                    onLimitReleased: kbps => processDelegate.limitReleased(figure.modelData.role, kbps)
                }
                MorvaneText {
                    objectName: figure.modelData.type + "ValueText"
                    text: qsTr("%1 Mbps").arg(processDelegate.kbpsToMbps(figure.speed))
                    textStyle: Theme.textBodyStrong
                    color: Theme.textPrimary
                    Layout.preferredWidth: 70
                }
            }
        }
        Item { Layout.fillWidth: true; visible: processDelegate.closeShown && processDelegate.compact }
        MorvaneText {
            objectName: "closeIcon"
            visible: processDelegate.closeShown
            text: "\ue59b"
            textStyle: Theme.textIconSmall
            color: Theme.textSecondary
            Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
            Layout.leftMargin: 16
            MouseArea {
                objectName: "closeIconArea"
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: processDelegate.removeClicked()
            }
        }
        Item { Layout.fillWidth: true; visible: processDelegate.compact && !processDelegate.closeShown }
    }
}
