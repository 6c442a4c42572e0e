import QtQuick
import QtQuick.Controls.Basic
import morvane

// The program's check box. With autoToggle off a click only reports the state it asks
// for, so a page can drive `checked` from its own data.
CheckBox {
    id: checkbox

    property bool autoToggle: true
    property bool sectionType: false
    property string textColor: ""
    property real rectHeight: 16
    property real rectWidth: 16
    property alias indicatorText: indicatorText

    signal change(string action, bool value, string key)
    signal clickedImpl(bool value)

    implicitWidth: rectWidth
    implicitHeight: rectHeight

    onCheckStateChanged: change("", false, "")

    contentItem: Label {
        text: checkbox.text
        font: checkbox.font
        color: checkbox.textColor
        rightPadding: 12
    }

    indicator: Rectangle {
        id: bgCheck
        objectName: "checkBoxIndicator"
        implicitWidth: checkbox.rectWidth
        implicitHeight: checkbox.rectHeight
        radius: 3
        color: checkbox.checked ? Theme.greenLight : "transparent"
        border.width: 1
        border.color: checkbox.checked ? Theme.black : Theme.textDim

        Text {
            id: indicatorText
            anchors.centerIn: parent
            visible: checkbox.checked
            font.family: Theme.iconFont
            font.pixelSize: Theme.px(15)
            text: checkbox.sectionType ? "\uf068" : "\uf00c"
            color: Theme.black
        }
    }

    MouseArea {
        objectName: "checkBoxArea"
        width: checkbox.width
        height: checkbox.height
        cursorShape: Qt.PointingHandCursor
        onClicked: {
            var requested = !checkbox.checked
            if (checkbox.autoToggle)
                checkbox.checked = requested
            checkbox.clickedImpl(requested)
        }
    }
}
