pragma ComponentBehavior: Bound
// Kept for the module's type list: no page places it; the client's long lists scroll.
import QtQuick
import QtQuick.Window
import QtQuick.Controls.Basic
import QtQuick.Layouts
import morvane

// A page selector for long lists: Previous, a window of numbered pages with ellipses that
// jump to either end on wide windows, and Next.
Item {
    id: root

    property int currentPage: 0
    property int totalPages: 0
    property int maxDisplayedPages: 0
    property bool showEllipsis: totalPages > maxDisplayedPages
    property int startIndex: 0

    readonly property bool wide: Window.width >= 800

    function updateStartIndex() {
        if (currentPage > totalPages - maxDisplayedPages + 1)
            startIndex = Math.max(totalPages - maxDisplayedPages, 0)
        else if (currentPage > startIndex + maxDisplayedPages)
            startIndex = currentPage - 1
        else if (currentPage <= startIndex)
            startIndex = currentPage - 1
    }
    function previous() {
        if (currentPage > 1) {
            currentPage--
            updateStartIndex()
        }
    }
    function next() {
        if (currentPage < totalPages) {
            currentPage++
            updateStartIndex()
        }
    }
    function goTo(page) {
        currentPage = page
        updateStartIndex()
    }

    RowLayout {
        anchors.fill: parent
        spacing: 10

        Button {
            id: previousButton
            objectName: "previousButton"
            Layout.alignment: Qt.AlignVCenter
            enabled: root.currentPage > 1
            onClicked: root.previous()
            HoverHandler { cursorShape: Qt.PointingHandCursor }
            background: Rectangle { color: "transparent" }
            contentItem: RowLayout {
                spacing: 5
                Text {
                    Layout.alignment: Qt.AlignVCenter
                    text: "\uf060"
                    font.family: Theme.iconFont
                    font.pixelSize: Theme.px(22)
                    color: root.currentPage === 1 ? Theme.line : Theme.textPrimary
                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: root.previous()
                    }
                }
                Text {
                    objectName: "previousLabel"
                    text: qsTr("Previous")
                    font.weight: 600
                    color: root.currentPage === 1 ? Theme.line : Theme.textPrimary
                }
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: childrenRect.height
            HoverHandler { cursorShape: Qt.PointingHandCursor }

            RowLayout {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: root.Window.width <= 800 ? 15 : 25

                ToolButton {
                    objectName: "firstEllipsis"
                    text: "..."
                    visible: root.wide && root.showEllipsis && root.startIndex > 0
                    background: Rectangle { color: "transparent" }
                    contentItem: Text { text: "..."; font.weight: 600; color: Theme.line }
                    onClicked: root.goTo(1)
                }

                Repeater {
                    model: Math.max(0, Math.min(root.totalPages - root.startIndex, root.maxDisplayedPages))
                    delegate: Button {
                        id: pageButtonContent
                        required property int index
                        readonly property int page: root.startIndex + index + 1
                        objectName: "page_" + page
                        width: 30
                        height: 30
                        Layout.preferredWidth: 30
                        Layout.preferredHeight: 30
                        text: page
                        enabled: page !== root.currentPage
                        onClicked: root.currentPage = page
                        background: Rectangle {
                            id: paginationRectangleContent
                            implicitWidth: 30
                            implicitHeight: 30
                            radius: Theme.radiusSmall
                            color: pageButtonContent.page === root.currentPage ? Theme.red : "transparent"
                        }
                        contentItem: Text {
                            id: paginationNumberContent
                            text: pageButtonContent.page
                            font.weight: 600
                            color: pageButtonContent.page === root.currentPage ? Theme.textPrimary : Theme.line
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                        }
                    }
                }

                ToolButton {
                    objectName: "lastEllipsis"
                    Layout.alignment: Qt.AlignVCenter
                    text: "..."
                    visible: root.wide && root.showEllipsis && root.startIndex + root.maxDisplayedPages < root.totalPages
                    background: Rectangle { color: "transparent" }
                    contentItem: Text { text: "..."; font.weight: 600; color: Theme.line }
                    onClicked: root.goTo(root.totalPages)
                }
            }
        }

        Button {
            id: nextButton
            objectName: "nextButton"
            Layout.alignment: Qt.AlignVCenter
            enabled: root.currentPage < root.totalPages
            onClicked: root.next()
            HoverHandler { cursorShape: Qt.PointingHandCursor }
            background: Rectangle { color: "transparent" }
            contentItem: RowLayout {
                spacing: 5
                Text {
                    objectName: "nextLabel"
                    text: qsTr("Next")
                    font.weight: 600
                    color: root.currentPage === root.totalPages ? Theme.line : Theme.textPrimary
                }
                Text {
                    Layout.alignment: Qt.AlignVCenter
                    text: "\uf061"
                    font.family: Theme.iconFont
                    font.pixelSize: Math.max(Theme.px(16), 14)
                    color: root.currentPage === root.totalPages ? Theme.line : Theme.textPrimary
                    enabled: root.currentPage < root.totalPages
                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: root.next()
                    }
                }
            }
        }
    }
}
