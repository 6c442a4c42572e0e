pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import morvane

// A row's policy. Positions and policies differ ("Primary" first is policy 1), so the
// selector goes between them only through `value`; its current entry follows the row's
// policy, and only a user's choice that differs from it leaves as `policyChosen`.
ComboBox {
    id: priorityBox
    objectName: "priorityBox"

    // The row's policy as the model gives it.
    property var policy: 0
    // Set once complete: the binding's first evaluation is no choice.
    property bool initialized: false

    // Emitted with the chosen policy when it differs from the row's.
    signal policyChosen(int policy)

    // The position of the entry for `val`; -1 when none has it.
    function indexForValue(val) {
        for (var i = 0; i < model.count; ++i) {
            if (model.get(i).value === val)
                return i
        }
        return -1
    }
    // The current entry, or null when the row's policy has none.
    readonly property var current: currentIndex >= 0 ? model.get(currentIndex) : null

    textRole: "label"
    valueRole: "value"
    currentIndex: indexForValue(policy)
    implicitWidth: Math.max(180, contentText.implicitWidth
                            + (contentIcon.implicitWidth || contentText.implicitWidth) + chevron.implicitWidth)
    indicator: null
    Component.onCompleted: initialized = true
    onCurrentIndexChanged: {
        if (!initialized || currentIndex < 0)
            return
        var newValue = model.get(currentIndex).value
        if (newValue === policy)
            return
        policyChosen(newValue)
        // A refused choice leaves the row's policy as it was: the entry goes back to it.
        currentIndex = Qt.binding(function () { return indexForValue(policy) })
    }

    model: ListModel {
        ListElement { label: qsTr("Primary"); value: 1; glyph: "\uf0e7"; tone: "primary"; customIcon: false }
        ListElement { label: qsTr("Secondary"); value: 0; glyph: "\ue012"; tone: "secondary"; customIcon: true }
        ListElement { label: qsTr("Custom"); value: 2; glyph: "\ue00e"; tone: "custom"; customIcon: true }
        ListElement { label: qsTr("Blocked"); value: 3; glyph: "\uf05e"; tone: "blocked"; customIcon: false }
    }
    // ListElement takes no bindings, so the entries name their colour and the theme gives it.
    function toneColor(tone) {
        return tone === "primary" ? Theme.policyPrimary : tone === "secondary" ? Theme.policySecondary
             : tone === "custom" ? Theme.blue : Theme.orange
    }

    HoverHandler {
        id: contentItemHover
        enabled: priorityBox.enabled
        cursorShape: Qt.PointingHandCursor
    }

    background: Rectangle {
        implicitWidth: 102
        implicitHeight: priorityBox.height
        radius: Theme.radiusControl
        color: priorityBox.popup.visible || contentItemHover.hovered ? Theme.surfaceRaised : Theme.clear
    }

    contentItem: RowLayout {
        spacing: 10
        Item {
            Layout.preferredWidth: 20
            Layout.preferredHeight: 20
            Layout.leftMargin: 10
            Layout.alignment: Qt.AlignVCenter
            Rectangle {
                objectName: "iconCircleOutside"
                anchors.fill: parent
                radius: width / 2
                opacity: 0.1
                color: priorityBox.current ? priorityBox.toneColor(priorityBox.current.tone) : Theme.clear
            }
            MorvaneText {
                id: contentIcon
                objectName: "contentIcon"
                anchors.centerIn: parent
                visible: priorityBox.current !== null
                text: priorityBox.current ? priorityBox.current.glyph : ""
                textStyle: Theme.textIconSmall
                font.pixelSize: Theme.fontSizeTiny
                font.family: priorityBox.current && priorityBox.current.customIcon ? Theme.iconFontCustom : Theme.iconFont
                color: priorityBox.current ? priorityBox.toneColor(priorityBox.current.tone) : Theme.textPrimary
            }
        }
        MorvaneText {
            id: contentText
            objectName: "contentText"
            text: priorityBox.displayText
            textStyle: Theme.textBodyStrong
            color: Theme.textPrimary
            verticalAlignment: Text.AlignVCenter
            // Beside its glyph in every language, as the list's entries stand: a right-to-left
            // label left to align by itself goes to the far side of its box.
            horizontalAlignment: Text.AlignLeft
            Layout.fillWidth: true
            Layout.rightMargin: 10
        }
        MorvaneText {
            id: chevron
            text: "\uf078"
            textStyle: Theme.textIconSmall
            font.pixelSize: Theme.fontSizeSmall
            color: Theme.textLight
            rotation: priorityBox.popup.visible ? 180 : 0
            Layout.leftMargin: 12
            Layout.rightMargin: 10
            Layout.alignment: Qt.AlignVCenter
        }
    }

    popup: Popup {
        y: priorityBox.height + 8
        width: priorityBox.implicitWidth
        implicitHeight: entryList.contentHeight
        padding: 0
        background: Rectangle {
            color: Theme.surfaceRaised
            radius: Theme.radiusControl
            clip: true
        }
        contentItem: ListView {
            id: entryList
            objectName: "policyList"
            clip: true
            interactive: true
            // The entries exist only while the pop-up is open.
            model: priorityBox.popup.visible ? priorityBox.delegateModel : null
            currentIndex: priorityBox.highlightedIndex
            ScrollIndicator.vertical: ScrollIndicator {}
        }
    }

    delegate: ItemDelegate {
        id: entry
        required property int index
        required property string label
        required property var value
        required property string glyph
        required property string tone
        required property bool customIcon
        objectName: "policyEntry" + value
        width: priorityBox.width
        height: 48
        padding: 0
        HoverHandler { cursorShape: Qt.PointingHandCursor }
        background: Rectangle {
            radius: Theme.radiusSmall
            color: priorityBox.highlightedIndex === entry.index ? Theme.surfaceHighlight : Theme.surfaceRaised
        }
        contentItem: RowLayout {
            spacing: 10
            Item {
                Layout.preferredWidth: 20
                Layout.preferredHeight: 20
                Layout.leftMargin: 14
                Layout.alignment: Qt.AlignVCenter
                Rectangle {
                    anchors.fill: parent
                    radius: width / 2
                    opacity: 0.1
                    color: priorityBox.toneColor(entry.tone)
                }
                MorvaneText {
                    anchors.centerIn: parent
                    text: entry.glyph
                    textStyle: Theme.textIconSmall
                    font.pixelSize: Theme.fontSizeTiny
                    font.family: entry.customIcon ? Theme.iconFontCustom : Theme.iconFont
                    color: priorityBox.toneColor(entry.tone)
                }
            }
            MorvaneText {
                text: entry.label
                textStyle: Theme.textBodyStrong
                color: Theme.textLight
                Layout.alignment: Qt.AlignVCenter
            }
            Item { Layout.fillWidth: true }
            MorvaneText {
                objectName: "policyCheck"
                text: "\uf00c"
                textStyle: Theme.textIconSmall
                font.pixelSize: Theme.fontSizeLarge
                color: Theme.textLight
                visible: entry.value === priorityBox.currentValue
                Layout.rightMargin: 14
                Layout.alignment: Qt.AlignVCenter
            }
        }
    }
}
