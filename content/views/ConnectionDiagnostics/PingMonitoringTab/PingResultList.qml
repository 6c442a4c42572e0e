pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import morvane

// The result panel's column titles and one collapsible section per server group. Each new
// grouping (load, search, sort) makes every section afresh, so all come back expanded.
ColumnLayout {
    id: resultList

    // Group key to its server results, keys in the order they first come in the list shown.
    property var groupedServers: ({})
    // Below full scale the city column sits further right.
    property bool compact: false

    // A ping's colour by its average in milliseconds.
    function pingColor(avgPing) {
        return avgPing <= 60 ? Theme.green : avgPing <= 160 ? Theme.pingFair : Theme.orange
    }
    // What a section shows: the servers that answered, or the one unresponsive row when none did.
    function displayServersOf(group) {
        var rows = group.filter(function (server) { return server.maxPing !== 0 })
        if (rows.length === 0 && group.length > 0)
            rows.push({ isUnresponsive: true })
        return rows
    }

    // A model equal to the last one would keep its sections, collapsed ones too: each grouping
    // empties the list first, so that every section is made again, expanded.
    function rebuild() {
        pingListView.model = []
        pingListView.model = Object.keys(groupedServers)
    }

    Layout.fillWidth: true
    spacing: 0

    onGroupedServersChanged: rebuild()
    Component.onCompleted: rebuild()

    RowLayout {
        id: customHeader
        Layout.fillWidth: true
        Layout.leftMargin: 34
        Layout.rightMargin: 34
        Layout.topMargin: 10
        Layout.preferredHeight: 48
        spacing: 24

        Repeater {
            model: [qsTr("Servers"), qsTr("Higher ping"), qsTr("Lower ping"), qsTr("Average ping")]
            delegate: Item {
                id: titleCell
                required property int index
                required property string modelData
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                implicitHeight: 48

                MorvaneText {
                    textStyle: Theme.textBodyStrong
                    color: Theme.textSecondary
                    text: titleCell.modelData
                    anchors.verticalCenter: parent.verticalCenter
                    anchors.right: titleCell.index > 0 ? parent.right : undefined
                }
            }
        }
    }

    Column {
        id: sectionsColumn
        Layout.fillWidth: true

        Repeater {
            id: pingListView
            objectName: "pingListView"

            delegate: ColumnLayout {
                id: continentSection
                required property string modelData
                property bool expanded: true
                readonly property string continent: modelData
                readonly property var group: resultList.groupedServers[continentSection.continent] || []
                readonly property var displayServers: resultList.displayServersOf(continentSection.group)
                objectName: "continentSection_" + continent
                width: sectionsColumn.width
                spacing: 8

                Rectangle {
                    objectName: "sectionHeader"
                    Layout.fillWidth: true
                    Layout.leftMargin: 24
                    Layout.rightMargin: 24
                    Layout.preferredHeight: 40
                    Layout.bottomMargin: continentSection.expanded ? 0 : 8
                    color: Theme.surfaceRaised
                    radius: Theme.radiusMedium

                    RowLayout {
                        anchors.fill: parent

                        MorvaneText {
                            objectName: "sectionName"
                            Layout.leftMargin: 12
                            textStyle: Theme.textBodyStrong
                            color: Theme.textLight
                            text: continentSection.continent
                        }
                        Rectangle {
                            Layout.leftMargin: 8
                            Layout.alignment: Qt.AlignVCenter
                            Layout.preferredWidth: 22
                            Layout.preferredHeight: 22
                            radius: Theme.radiusMedium
                            color: Theme.surface
                            border.width: 1
                            border.color: Theme.surfaceHighlight

                            Text {
                                objectName: "sectionCount"
                                anchors.centerIn: parent
                                font.family: Theme.fontFamily
                                font.pixelSize: Theme.fontSizeTiny
                                font.weight: Font.DemiBold
                                color: Theme.textPrimary
                                text: continentSection.group.length
                            }
                        }
                        Item { Layout.fillWidth: true }
                        Text {
                            objectName: "sectionChevron"
                            Layout.rightMargin: 24
                            font.family: Theme.iconFont
                            font.pixelSize: Theme.fontSizeTitle
                            color: Theme.textLight
                            text: continentSection.expanded ? "\uf077" : "\uf078"
                        }
                    }
                    MouseArea {
                        objectName: "sectionToggle"
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: continentSection.expanded = !continentSection.expanded
                    }
                }

                ColumnLayout {
                    id: serverList
                    objectName: "serverList"
                    Layout.fillWidth: true
                    Layout.bottomMargin: 10
                    spacing: 0
                    visible: continentSection.expanded

                    Repeater {
                        model: continentSection.displayServers
                        delegate: PingServerRow {
                            id: row
                            compact: resultList.compact
                            pingColor: resultList.pingColor(row.entry.avgPing || 0)
                        }
                    }
                }
            }
        }
    }
}
