pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import morvane

// The service's own figures, from the statistics document the program fetches after sign-in.
Item {
    id: aboutMorvane

    property bool isErrorMode: false
    property var aboutData: AppController.morvaneStatsJson ? JSON.parse(AppController.morvaneStatsJson) : null
    property var aboutModel: {
        var fields = [["applicationCountOfAddedInLastMonth", qsTr("Apps added in the Last Month")],
                      ["totalNumberOfApplications", qsTr("Total apps Supported")],
                      ["connectionCountLastSevenDays", qsTr("Total Connections This Week")],
                      ["totalNumberOfServices", qsTr("Number of Servers")]]
        return fields.map(function (field) {
            return { title: field[1], value: aboutData ? Scripts.formatLargeNumbers(aboutData[field[0]]) : "" }
        })
    }

    ColumnLayout {
        anchors.fill: parent

        RowLayout {
            MorvaneText {
                textStyle: Theme.textHeading
                text: qsTr("About Morvane")
                color: Theme.textLight
                font.styleName: "Bold"
            }
            Item { Layout.fillWidth: true }
        }
        RowLayout {
            Layout.preferredWidth: parent.width
            Layout.preferredHeight: parent.height
            Layout.alignment: Qt.AlignVCenter
            spacing: 15
            visible: !aboutMorvane.isErrorMode
            Rectangle {
                Layout.preferredWidth: parent.width
                Layout.preferredHeight: parent.height
                Layout.alignment: Qt.AlignVCenter
                color: "transparent"
                ListView {
                    id: listView
                    objectName: "aboutList"
                    anchors.fill: parent
                    anchors.topMargin: Theme.px(20)
                    orientation: ListView.Horizontal
                    interactive: false
                    spacing: Theme.px(14)
                    model: aboutMorvane.aboutModel
                    delegate: Rectangle {
                        id: figure
                        required property var modelData
                        width: aboutMorvane.width * 0.242
                        height: 193
                        radius: 16
                        color: Theme.surface
                        Rectangle {
                            id: content
                            anchors.fill: parent
                            anchors.margins: 24
                            color: "transparent"
                            ColumnLayout {
                                Text {
                                    Layout.preferredWidth: content.width * 0.9
                                    Layout.preferredHeight: content.height / 2
                                    text: figure.modelData.title
                                    wrapMode: Text.WordWrap
                                    color: Theme.textSecondary
                                    font.pixelSize: Theme.fontSizeSubtitle
                                    font.weight: 400
                                }
                                Text {
                                    objectName: "aboutValue"
                                    Layout.preferredHeight: Theme.px(90)
                                    Layout.alignment: Qt.AlignVCenter
                                    text: figure.modelData.value
                                    wrapMode: Text.WordWrap
                                    color: Theme.white
                                    font.pixelSize: Theme.figureSizeHero
                                    font.weight: 700
                                }
                            }
                        }
                    }
                }
            }
        }
        Error {
            Layout.preferredWidth: parent.width
            Layout.preferredHeight: parent.height
            Layout.alignment: Qt.AlignCenter
            visible: aboutMorvane.isErrorMode
        }
    }
}
