pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import morvane

// The tour's pages: each step's picture over its two sentences, whose key words are bright.
StackLayout {
    id: stack

    // The steps: the picture's name and the two sentences.
    property var networkAnalyzerData: [
        { subject: "get_to_know_", textAux: [
            qsTr("See how <font color='#EBECED'> your connection </font> performs <font color='#EBECED'>without Morvane.</font>"), // not themed: colour inside a translatable string
            qsTr("Move forward to <font color='#EBECED'>discover </font> the issues <font color='#EBECED'>we can help you </font> identify with our <font color='#EBECED'>three powerful tools </font> for <font color='#EBECED'>free.</font>")] }, // not themed: colour inside a translatable string
        { subject: "scanner_", textAux: [
            qsTr("Not sure what's <font color='#EBECED'>slowing down</font> your <font color='#EBECED'>internet?</font>"), // not themed: colour inside a translatable string
            qsTr("Lost in <font color='#EBECED'>technical details </font>trying to <font color='#EBECED'>understand your connection</font>?")] }, // not themed: colour inside a translatable string
        { subject: "real_time_", textAux: [
            qsTr("Can your <font color='#EBECED'>internet </font> plan <font color='#EBECED'>keep up with your\u00a0gaming </font>?"), // not themed: colour inside a translatable string
            qsTr("Not sure <font color='#EBECED'>what affects </font> your connection <font color='#EBECED'> in different\u00a0activities</font>?")] }, // not themed: colour inside a translatable string
        { subject: "ping_check_", textAux: [
            qsTr("Tired of <font color='#EBECED'>joining servers </font> only <font color='#EBECED'>to find the ping high later </font>?"), // not themed: colour inside a translatable string
            qsTr("Trying <font color='#EBECED'>multiple servers </font> just to find the <font color='#EBECED'>best ping </font>?")] } // not themed: colour inside a translatable string
    ]

    // Shows step index.
    function changePage(index) { currentIndex = index }

    currentIndex: 0

    Repeater {
        model: stack.networkAnalyzerData
        ColumnLayout {
            id: page
            required property var modelData
            Layout.alignment: Qt.AlignTop
            spacing: Theme.px(30)
            Image {
                Layout.preferredWidth: stack.width
                Layout.preferredHeight: Theme.px(237)
                Layout.alignment: Qt.AlignTop
                fillMode: Image.PreserveAspectFit
                source: "qrc:/qt/qml/morvane/content/assets/images/diagnosticOnboarding/" + page.modelData.subject
                        + "all.png"
            }
            Repeater {
                model: page.modelData.textAux
                MorvaneText {
                    id: sentence
                    required property string modelData
                    Layout.preferredWidth: 0.76 * stack.width
                    Layout.leftMargin: 30
                    Layout.alignment: Qt.AlignTop
                    font.pixelSize: Math.max(Theme.px(Theme.fontSizeLarge), Theme.fontSizeBody)
                    textFormat: Text.StyledText
                    wrapMode: Text.WordWrap
                    text: modelData
                    color: Theme.textSecondary
                    Rectangle {
                        width: 4
                        height: 4
                        radius: 10
                        color: sentence.color
                        anchors.right: parent.left
                        anchors.rightMargin: 5
                        y: sentence.font.pixelSize * 0.6
                    }
                }
            }
            Item { Layout.fillHeight: true }
        }
    }
}
