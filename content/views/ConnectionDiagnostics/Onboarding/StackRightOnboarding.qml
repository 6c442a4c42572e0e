pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import morvane

// The tour's pages: each step's picture over its two sentences, whose key words are bright.
StackLayout {
    id: stack

    // The steps: the picture's name and the two sentences, whose marked words take %1, the
    // theme's colour for them.
    property var networkAnalyzerData: [
        { subject: "get_to_know_", textAux: [
            qsTr("See how <font color='%1'> your connection </font> performs <font color='%1'>without Morvane.</font>"),
            qsTr("Move forward to <font color='%1'>discover </font> the issues <font color='%1'>we can help you </font> identify with our <font color='%1'>three powerful tools </font> for <font color='%1'>free.</font>")] },
        { subject: "scanner_", textAux: [
            qsTr("Not sure what's <font color='%1'>slowing down</font> your <font color='%1'>internet?</font>"),
            qsTr("Lost in <font color='%1'>technical details </font>trying to <font color='%1'>understand your connection</font>?")] },
        { subject: "real_time_", textAux: [
            qsTr("Can your <font color='%1'>internet </font> plan <font color='%1'>keep up with your\u00a0gaming </font>?"),
            qsTr("Not sure <font color='%1'>what affects </font> your connection <font color='%1'> in different\u00a0activities</font>?")] },
        { subject: "ping_check_", textAux: [
            qsTr("Tired of <font color='%1'>joining servers </font> only <font color='%1'>to find the ping high later </font>?"),
            qsTr("Trying <font color='%1'>multiple servers </font> just to find the <font color='%1'>best ping </font>?")] }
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
                objectName: "stepPicture"
                Layout.preferredWidth: stack.width
                Layout.preferredHeight: Theme.px(237)
                Layout.alignment: Qt.AlignTop
                fillMode: Image.PreserveAspectFit
                // The step's picture in the interface's language: its caption is drawn in.
                source: "qrc:/qt/qml/morvane/content/assets/images/diagnosticOnboarding/" + page.modelData.subject
                        + AppController.applicationLanguage + ".png"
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
                    // Beside its bullet in every language, as the window is laid out.
                    horizontalAlignment: Text.AlignLeft
                    text: modelData.arg(Theme.textPrimary.toString())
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
