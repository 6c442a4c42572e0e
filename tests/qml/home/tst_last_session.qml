import QtQuick
import QtTest
import morvane
import "HomeCase.js" as HomeCase

TestMain {
    id: main

    readonly property string url: "qrc:/qt/qml/morvane/content/views/HomePage/LastSessionData.qml"

    QtObject {
        id: game
        property bool available: true
        property string appName: "Test Game"
        property string appIcon: ""
        property string duration: "05:09"
        property string connectionId: "conn-1"
        property bool isGame: true
        property int minPing: 0
        property int avgPing: 37
        property int avgJitter: 4
        property int pktLossPerc: 2
    }
    TextMetrics { id: lastWords; text: "Strike 2" }
    QtObject {
        id: empty
        property bool available: false
        property string connectionId: ""
        property bool isGame: false
    }

    TestCase {
        name: "LastSession"
        when: windowShown

        function init() {
            game.isGame = true
            game.connectionId = "conn-1"
            game.appName = "Test Game"
        }
        function cleanup() { HomeCase.end(main) }

        function card(session, props) {
            var p = props || {}
            p.session = session
            var c = main.load(main.url, p)
            c.anchors.fill = undefined
            c.width = 700
            c.height = 300
            return c
        }

        function test_blocks_data() {
            return [
                { tag: "summary", session: game, error: false, summary: true, empty: false },
                { tag: "nothing recorded", session: empty, error: false, summary: false, empty: true },
                { tag: "error mode", session: game, error: true, summary: false, empty: false }
            ]
        }
        function test_blocks(data) {
            var c = card(data.session, { isErrorMode: data.error })
            compare(findChild(c, "lastSessionSummary").visible, data.summary)
            compare(findChild(c, "lastSessionEmptyState").visible, data.empty)
        }

        function test_figures() {
            var c = card(game)
            compare(findChild(c, "lastSessionDuration").text, "05:09")
            compare([findChild(c, "metricValue0").text, findChild(c, "metricValue1").text,
                     findChild(c, "metricValue2").text, findChild(c, "metricValue3").text],
                    ["0 ms", "37 ms", "4 ms", "2 %"])
        }

        // [isGame, connectionId, answered, rated connection, chosen] -> [entry, faces, coloured face]
        function test_rating_area_data() {
            return [
                { tag: "not a game", isGame: false, id: "conn-1", answered: true, rated: "conn-1", chosen: 2, entry: false, faces: false },
                { tag: "game without connection", isGame: true, id: "", answered: false, rated: undefined, chosen: 0, entry: false, faces: false },
                { tag: "game to rate", isGame: true, id: "conn-1", answered: false, rated: undefined, chosen: 0, entry: true, faces: false },
                { tag: "rated this session", isGame: true, id: "conn-1", answered: true, rated: "conn-1", chosen: 2, entry: false, faces: true },
                { tag: "rated an older session", isGame: true, id: "conn-2", answered: true, rated: "conn-1", chosen: 3, entry: true, faces: false }
            ]
        }
        function test_rating_area(data) {
            game.isGame = data.isGame
            game.connectionId = data.id
            main.popOverCSAT.connectionId = data.rated
            main.popOverCSAT.answered = data.answered
            main.popOverCSAT.chosenRating = data.chosen
            var c = card(game)
            compare(findChild(c, "openPopOverCSATButton").visible, data.entry)
            compare(findChild(c, "popOverCSATVisualAnswer").visible, data.faces)
            if (data.faces) {
                verify(findChild(c, "face_regular").source.toString().indexOf("regular_selected.png") > 0)
                verify(findChild(c, "face_bad").source.toString().indexOf("bad_gray.png") > 0)
                verify(findChild(c, "face_great").source.toString().indexOf("great_gray.png") > 0)
            }
        }

        // A name a little too long for its line beside the rating entry takes the word before its
        // last one along: "Strike 2" on the second line, not a lone "2".
        function test_wrapped_name_does_not_end_on_a_lone_word() {
            game.appName = "Counter-Strike 2"
            var c = card(game)
            var name = findChild(c, "lastSessionAppName")
            var lastLine = -1
            name.lineLaidOut.connect(function (line) {
                if (line.isLast)
                    lastLine = line.implicitWidth
            })
            c.width -= name.width - (name.implicitWidth - 3)
            tryVerify(function () { return name.lineCount === 2 && lastLine > 0 })
            lastWords.font = name.font
            verify(lastLine >= lastWords.width * 0.9, "the last line holds " + lastLine + " px, \"Strike 2\" "
                   + lastWords.width)
        }

        function test_rate_entry_opens_the_pop_over_only_online() {
            var c = card(game)
            mouseClick(findChild(c, "openPopOverCSATButtonMouseArea"))
            compare(main.csatOpens, [["conn-1", "Test Game", "", true]])
            main.hasInternet = false
            mouseClick(findChild(c, "openPopOverCSATButtonMouseArea"))
            compare(main.csatOpens.length, 1)
            compare(findChild(c, "openPopOverCSATButton").opacity, 0.5)
            main.hasInternet = true
        }
    }
}
