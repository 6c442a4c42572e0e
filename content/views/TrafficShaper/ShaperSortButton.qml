pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import morvane

// The process list's order: a glyph button and its pop-up of seven orders over the filter
// model, whose order the check mark shows.
Rectangle {
    id: sortButton
    objectName: "sortButton"

    // The filter model this sorts.
    property var model: null
    // The room the card leaves below the button; the pop-up scrolls beyond it.
    property real availableHeight: 0
    // The orders as the process model's roles number them: policy 260, name 257, speeds 263/264.
    readonly property var options: [
        { option: qsTr("Priority (Default)"), role: 260, asc: true },
        { option: qsTr("Application (A-Z)"), role: 257, asc: true },
        { option: qsTr("Application (Z-A)"), role: 257, asc: false },
        { option: qsTr("Download (High - Low)"), role: 263, asc: false },
        { option: qsTr("Download (Low - High)"), role: 263, asc: true },
        { option: qsTr("Upload (High - Low)"), role: 264, asc: false },
        { option: qsTr("Upload (Low - High)"), role: 264, asc: true }
    ]
    // The row the check mark stands in: the model's present order, so that a content made
    // anew agrees with the list it shows; the first row when none names it.
    readonly property int currentIndex: model ? indexOfOrder(model.sortRole, model.sortAscending) : 0

    // Asked before the pop-up opens: the search field gives up its focus.
    signal opening()
    // Emitted after a choice, with its label as shown.
    signal chosen(string option)

    // The row of an order; the first when none names it.
    function indexOfOrder(role, asc) {
        for (var i = 0; i < options.length; ++i) {
            if (options[i].role === role && options[i].asc === asc)
                return i
        }
        return 0
    }
    // Role first, order second: the order's write re-sorts once by the new role.
    function choose(index) {
        model.sortRole = options[index].role
        model.sortAscending = options[index].asc
        popupFilters.close()
        chosen(options[index].option)
    }

    implicitWidth: 52
    implicitHeight: 44
    radius: Theme.radiusSmall
    border.width: 1
    border.color: Theme.line
    color: popupFilters.visible ? Theme.surfaceRaised : filterMouseArea.containsMouse ? Theme.line : Theme.clear

    MorvaneText {
        anchors.centerIn: parent
        text: "\uf884"
        textStyle: Theme.textIcon
        font.pixelSize: Theme.fontSizeBodyPlus
        color: Theme.textPrimary
    }

    MouseArea {
        id: filterMouseArea
        objectName: "filterMouseArea"
        // Whether the pop-up was open when the press began: its release has closed it, and
        // the click that follows must not open it again.
        property bool ignoreClick: false
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onPressed: ignoreClick = popupFilters.visible
        onClicked: {
            if (ignoreClick) {
                ignoreClick = false
                return
            }
            sortButton.opening()
            popupFilters.open()
        }
    }

    Popup {
        id: popupFilters
        objectName: "popupFilters"
        // The widest label seen so far; never shrinks, so the frame does not jump.
        property real finalWidth: 0
        readonly property real maxAvailableHeight: Math.max(144, sortButton.availableHeight)
        y: sortButton.height
        rightMargin: popupFiltersRectangle.width + 40
        padding: 0
        // It takes the keyboard focus, or Escape would never reach it.
        focus: true
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnReleaseOutside
        height: Math.min(listView.contentHeight, maxAvailableHeight)

        background: Rectangle {
            id: popupFiltersRectangle
            width: popupFilters.finalWidth + 30
            height: Math.min(listView.contentHeight + 10, popupFilters.maxAvailableHeight)
            color: Theme.surfaceRaised
            radius: Theme.radiusMedium
            border.width: 1
            border.color: Theme.surfaceHighlight

            Rectangle {
                anchors.fill: parent
                anchors.margins: 1
                color: Theme.clear
                radius: popupFiltersRectangle.radius
                clip: true
                ListView {
                    id: listView
                    objectName: "sortList"
                    anchors.fill: parent
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds
                    model: sortButton.options
                    ScrollBar.vertical: CustomScrollBar { policy: ScrollBar.AsNeeded }
                    delegate: Rectangle {
                        id: sortRow
                        required property int index
                        required property var modelData
                        objectName: "sortOption" + index
                        height: 48
                        width: popupFilters.finalWidth + 30
                        radius: Theme.radiusMedium
                        color: nameMouseArea.containsMouse ? Theme.surfaceHighlight : Theme.surfaceRaised
                        Component.onCompleted: popupFilters.finalWidth = Math.max(popupFilters.finalWidth,
                                                                                 modelDataName.implicitWidth + 40)
                        MorvaneText {
                            id: modelDataName
                            text: sortRow.modelData.option
                            textStyle: Theme.textBodyStrong
                            color: Theme.textPrimary
                            anchors.verticalCenter: parent.verticalCenter
                            anchors.left: parent.left
                            anchors.leftMargin: 14
                        }
                        MorvaneText {
                            objectName: "checkIcon"
                            text: "\uf00c"
                            textStyle: Theme.textIconSmall
                            color: Theme.textPrimary
                            visible: sortRow.index === sortButton.currentIndex
                            anchors.verticalCenter: parent.verticalCenter
                            anchors.right: parent.right
                            anchors.rightMargin: 10
                        }
                        MouseArea {
                            id: nameMouseArea
                            anchors.fill: parent
                            hoverEnabled: true
                            cursorShape: Qt.PointingHandCursor
                            onClicked: sortButton.choose(sortRow.index)
                        }
                    }
                }
            }
        }
    }
}
