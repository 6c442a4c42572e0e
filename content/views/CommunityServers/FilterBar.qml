import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import morvane

// The community servers' filter bar: the section's title and help, the search over server and
// game names, the region filter and the sort menu.
Rectangle {
    id: filterBar
    objectName: "filterBar"

    // The page's filter model, which the search, the regions and the sort write.
    required property var serversModel
    // The regions the region filter offers.
    property var serverRegions: []

    color: Theme.surface
    radius: Theme.radiusLarge

    RowLayout {
        anchors.fill: parent
        anchors.margins: 24
        spacing: 16

        MorvaneText {
            textStyle: Theme.textTitle
            text: qsTr("Explore and play")
            color: Theme.textPrimary
        }
        MorvaneText {
            id: helpExploreButton
            objectName: "helpExploreButton"
            textStyle: Theme.textIcon
            text: "\uf059"
            color: Theme.line

            MouseArea {
                id: mouseAreaHelpExploreButton
                objectName: "mouseAreaHelpExploreButton"
                anchors.fill: parent
                enabled: true
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
            }
            MorvaneToolTip {
                objectName: "helpExploreToolTip"
                visible: mouseAreaHelpExploreButton.containsMouse
                title: qsTr("Play on the best community servers with free Morvane optimization, ensuring better network performance for private games.")
            }
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
        }

        TextField {
            id: textFieldSearch
            objectName: "textFieldSearch"
            Layout.preferredWidth: 320
            Layout.preferredHeight: 44
            placeholderText: qsTr("Search")
            placeholderTextColor: Theme.textDim
            color: Theme.white
            font.family: Theme.textBody.family
            font.pixelSize: Theme.textBody.pixelSize
            font.styleName: "Regular"
            verticalAlignment: TextInput.AlignVCenter
            leftPadding: searchIconText.width * 1.5
            background: Rectangle {
                id: textFieldSearchRectangle
                radius: Theme.radiusMedium
                color: textFieldSearch.hovered ? Theme.surfaceHighlight : Theme.surfaceRaised
                border.color: textFieldSearch.focus ? Theme.textDim : Theme.surfaceRaised
            }
            Behavior on implicitWidth { NumberAnimation { duration: 130; easing.type: Easing.InOutQuad } }

            // The text goes as typed: a trailing blank narrows the result, blanks alone match blanks.
            onTextChanged: filterBar.serversModel.search = text
            onFocusChanged: if (focus) AppController.track("click_cs_search")

            MorvaneText {
                id: searchIconText
                textStyle: Theme.textIconLarge
                text: "\uf002"
                color: Theme.textPrimary
                width: 24
                height: parent.height
                anchors.left: parent.left
                anchors.top: parent.top
                anchors.leftMargin: 10
                anchors.topMargin: 13
            }
        }

        Rectangle {
            id: separator
            objectName: "filterSeparator"
            width: 1
            height: 22
            color: Theme.surfaceHighlight
        }

        RegionFilter {
            id: filterButton
            serversModel: filterBar.serversModel
            serverRegions: filterBar.serverRegions
            // Regions have no source yet that the page could offer; the filter waits for one.
            visible: false
            Layout.fillHeight: true
        }

        SortMenu {
            id: sortButton
            serversModel: filterBar.serversModel
            Layout.fillHeight: true
        }
    }
}
