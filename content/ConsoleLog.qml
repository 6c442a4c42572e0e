import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import morvane

// The in-app log window of the banner debugging mode: every line the native log writer
// hands over, oldest first; it opens itself on the first line only.
Window {
    id: consoleLog
    objectName: "console"
    width: 800
    height: 600
    title: "Log Window"
    visible: true
    color: Theme.consoleBackground
    property bool shown: false

    ScrollView {
        anchors.fill: parent
        TextArea {
            id: logList
            objectName: "logList"
            property var logModel: []
            readOnly: true
            textFormat: TextEdit.RichText
            wrapMode: TextEdit.Wrap
            font.family: "Courier New"
            font.pixelSize: Theme.consoleFontSize
            color: Theme.consoleText
            background: Rectangle { color: "transparent" }

            Connections {
                target: AppController
                function onNewLogLine(line) {
                    if (!consoleLog.shown) {
                        consoleLog.show()
                        consoleLog.shown = true
                    }
                    logList.logModel.push(line)
                    logList.text = logList.logModel.join("<br>")
                    logList.cursorPosition = logList.length
                }
            }
        }
    }
}
