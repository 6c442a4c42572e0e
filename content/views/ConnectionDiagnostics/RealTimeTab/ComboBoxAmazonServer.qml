pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import morvane

// The cloud server's region picker: closed, the current region's flag and continent; open,
// every region with its flag, name and location line.
ComboBox {
    id: root

    // The interface language, which sets how wide the list is.
    property string language: "en_US"

    readonly property var current: model && currentIndex >= 0 ? model.get(currentIndex) : null
    function flagSource(code) { return "qrc:/qt/qml/morvane/content/assets/images/flags/" + code + ".png" }

    indicator: MorvaneText {
        anchors.right: parent.right
        anchors.rightMargin: 5
        anchors.verticalCenter: parent.verticalCenter
        textStyle: Theme.textIcon
        font.pixelSize: Theme.px(Theme.fontSizeLarge)
        text: "\uf078"
        color: Theme.textLight
    }

    contentItem: RowLayout {
        spacing: 0
        Image {
            Layout.alignment: Qt.AlignVCenter
            Layout.leftMargin: Theme.px(5)
            Layout.preferredWidth: Theme.px(20)
            Layout.preferredHeight: Theme.px(20)
            source: root.current ? root.flagSource(root.current.flag) : ""
        }
        MorvaneText {
            objectName: "continentText"
            Layout.alignment: Qt.AlignVCenter
            Layout.leftMargin: Theme.px(8)
            Layout.rightMargin: Theme.px(15)
            textStyle: Theme.textBodyBold
            font.pixelSize: Theme.px(Theme.fontSizeBody)
            verticalAlignment: Text.AlignVCenter
            text: root.current ? root.current.continent : ""
            color: Theme.textPrimary
        }
    }

    background: Rectangle {
        y: -5
        width: root.width
        height: root.height + 10
        radius: Theme.radiusControl
        color: mouseArea.containsMouse ? Theme.surfaceHighlight : "transparent"
        MouseArea {
            id: mouseArea
            objectName: "regionBox"
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: root.down = !root.down
        }
    }

    delegate: ItemDelegate {
        id: row
        required property int index
        required property string flag
        required property string name
        required property string awsServer
        objectName: "regionRow" + index
        width: root.popup.width
        clip: true
        contentItem: RowLayout {
            spacing: Theme.px(15)
            Image {
                source: root.flagSource(row.flag)
                sourceSize.width: Theme.px(16)
                sourceSize.height: Theme.px(16)
            }
            ColumnLayout {
                Layout.fillWidth: true
                Layout.fillHeight: true
                MorvaneText {
                    Layout.fillWidth: true
                    textStyle: Theme.textBodyMedium
                    text: row.name
                    color: Theme.textLight
                    elide: Text.ElideRight
                }
                MorvaneText {
                    Layout.fillWidth: true
                    text: row.awsServer
                    color: Theme.textRegion
                    elide: Text.ElideRight
                }
            }
        }
        background: Rectangle {
            color: row.index === root.highlightedIndex ? Theme.surfaceHighlight : Theme.surfaceRaised
        }
        HoverHandler { cursorShape: Qt.PointingHandCursor }
    }

    popup: Popup {
        y: root.height + 5
        width: root.language === "ru_RU" ? (Theme.scale === 1 ? 290 : 270)
             : root.language === "pt_BR" || root.language === "es_ES" ? (Theme.scale === 1 ? 230 : 215)
             : (Theme.scale === 1 ? 200 : 181)
        height: Math.min(list.implicitHeight, Theme.px(300))
        padding: 0
        clip: true
        contentItem: ListView {
            id: list
            implicitHeight: contentHeight
            width: parent ? parent.width : 0
            model: root.popup.visible ? root.delegateModel : null
            clip: true
            currentIndex: root.highlightedIndex
            ScrollIndicator.vertical: ScrollIndicator {}
        }
        background: Rectangle {
            color: Theme.surfaceRaised
            radius: Theme.radiusMedium
            clip: true
            layer.enabled: root.hovered || root.down
        }
    }
}
