import QtQuick
import morvane
import QtQuick.Controls

// The in-app log window: every line the native log hands over, shown from the first one.
ApplicationWindow {
    id: consoleLog
    objectName: "console"
    width: 800
    height: 600
    title: "Log Window"
    color: "#1e1e1e"
    visible: false

    property var lines: []

    function appendLine(line) {
        lines.push(line)
        logArea.text = lines.join("<br>")
        logArea.cursorPosition = logArea.length
        if (!visible)
            show()
    }

    Connections {
        target: AppController
        function onNewLogLine(line) { consoleLog.appendLine(line) }
    }

    ScrollView {
        anchors.fill: parent
        TextArea {
            id: logArea
            objectName: "consoleLogText"
            readOnly: true
            textFormat: TextEdit.RichText
            wrapMode: TextEdit.Wrap
            font.family: "Courier New"
            font.pixelSize: 13
            color: "#f4f4f4"
            background: null
        }
    }
}
