import QtQuick
import QtQuick.Controls.Basic
import morvane

// The search field of the ping pages: a magnifying glass before the text, never more than
// 50 characters (a longer paste is cut), and each change of the text reported at once.
TextField {
    id: field

    // Whether the frame answers the pointer and the focus; the library's stays still.
    property bool live: true

    // The text as searched, once it is within the limit.
    signal searched(string text)

    leftPadding: searchIconText.width * 1.5
    verticalAlignment: TextInput.AlignVCenter
    color: Theme.white
    placeholderTextColor: Theme.textDim
    font.family: Theme.fontFamily
    font.styleName: "Regular"
    font.pixelSize: Theme.fontSizeBody
    hoverEnabled: true

    Behavior on implicitWidth { NumberAnimation { duration: 130; easing.type: Easing.InOutQuad } }

    background: Rectangle {
        objectName: "textFieldSearchLibraryRectangle"
        radius: Theme.radiusMedium
        color: field.live && field.hovered ? Theme.surfaceHighlight : Theme.surfaceRaised
        border.width: 1
        border.color: field.live && field.activeFocus ? Theme.textDim : Theme.surfaceRaised
    }

    onTextChanged: {
        if (text.length > 50) {
            text = text.substring(0, 50)
            return
        }
        searched(text)
    }

    Text {
        id: searchIconText
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.leftMargin: 10
        anchors.topMargin: 13
        width: 24
        height: parent.height
        font: Theme.textIconLarge
        color: Theme.textPrimary
        text: "\uf002"
    }
}
