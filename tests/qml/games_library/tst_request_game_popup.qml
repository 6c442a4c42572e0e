import QtQuick
import QtTest
import morvane

TestMain {
    id: main
    width: 1400
    height: 900

    TestCase {
        name: "RequestGamePopup"
        when: windowShown

        function init() {
            AppController.clear()
            GameRequestController.clear()
            GameRequestController.calls = []
            GameRequestController.numSelected = 0
            GameRequestController.model.clear()
            main.overlay = false
        }

        // The page with its pop-up open, as its header button opens it.
        function openPopup() {
            var library = main.load("qrc:/qt/qml/morvane/content/views/GamesLibrary/GamesLibrary.qml", { mainWindow: main })
            waitForRendering(library)
            library.requestGamePopup.active = true
            var popup = library.requestGamePopup.item
            tryVerify(() => popup.opened)
            return [library, popup]
        }
        function field(popup, name) { return findChild(popup.contentItem, name) }
        function fill(popup, name, text) {
            var f = field(popup, name)
            f.text = text
            f.validateNow()
        }

        function test_a_fresh_pop_up() {
            var [library, popup] = openPopup()
            verify(main.overlay)
            compare(GameRequestController.callsTo("startMonitor").length, 1)
            verify(field(popup, "officialButton").checked)
            verify(!popup.isPrivateServer)
            compare(popup.identifyOption, 0)
            verify(!popup.requestEnabled)
            verify(!field(popup, "tfAdditionalInfo").visible)
            verify(!field(popup, "tfOfficialName").error)
            // Typed name and site become valid after the field's pause, with no process picked.
            field(popup, "tfOfficialName").text = "Shooter"
            field(popup, "tfWebsite").text = "https://shooter.example"
            tryVerify(() => popup.requestEnabled, 2000)
        }

        function test_website_table() {
            var [library, popup] = openPopup()
            const cases = [
                ["https://example.com", true], ["http://example.com/path?q=1#x", true], ["HTTPS://EXAMPLE.COM", true],
                ["  https://example.com  ", true], ["https://example.com/", true],
                ["https://my-game_01.example.org", true], ["example.com", false], ["https://e.com", false],
                ["https://example.c", false], ["https://example.c0m", false], ["https://example.com/a b", false],
                ["https://example.com:8080", false], ["https://example.com?x=1", false], ["", false],
                ["ftp://example.com", false],
            ]
            for (const [site, valid] of cases) {
                fill(popup, "tfWebsite", site)
                compare(popup.websiteValid, valid, JSON.stringify(site))
                compare(field(popup, "tfWebsite").error, !valid, JSON.stringify(site))
            }
            fill(popup, "tfOfficialName", "   ")
            verify(!popup.nameValid)
            verify(field(popup, "tfOfficialName").error)
        }

        function test_type_switch_and_processes() {
            var [library, popup] = openPopup()
            fill(popup, "tfOfficialName", "Shooter")
            fill(popup, "tfWebsite", "https://shooter.example")
            verify(popup.requestEnabled)
            mouseClick(field(popup, "privateButton"))
            verify(popup.isPrivateServer)
            compare(popup.identifyOption, 1)
            verify(field(popup, "tfPrivateServerName").visible)
            compare(field(popup, "tfWebsite").labelText, "Private server website *")
            verify(!popup.requestEnabled)
            fill(popup, "tfPrivateServerName", "My server")
            verify(!popup.requestEnabled) // no process ticked yet
            GameRequestController.model.append({ display: "Shooter (shooter.exe)", checkState: false })
            var box = null
            tryVerify(() => (box = findChild(popup.contentItem, "taskCheckBox_0")) !== null)
            box.clickedImpl(true)
            compare(GameRequestController.model.get(0).checkState, true)
            GameRequestController.numSelected = 1
            verify(popup.requestEnabled)
            // Back to the official type: the process choice stays, the server name no longer counts.
            mouseClick(field(popup, "officialButton"))
            compare(popup.identifyOption, 1)
            fill(popup, "tfPrivateServerName", "")
            verify(popup.requestEnabled)
        }

        // [region box, note, value sent]
        function test_values_sent() {
            const cases = [[false, "", ""], [true, "", "true"], [true, "Japan only", "Japan only"]]
            for (const [checked, note, regional] of cases) {
                GameRequestController.calls = []
                var [library, popup] = openPopup()
                fill(popup, "tfOfficialName", " Shooter ")
                fill(popup, "tfWebsite", "https://shooter.example")
                if (checked)
                    mouseClick(findChild(popup.contentItem, "regionBlockLabel"))
                field(popup, "tfAdditionalInfo").text = note
                mouseClick(field(popup, "requestButton"))
                var sent = GameRequestController.callsTo("requestOfficialGame")
                compare(sent.length, 1, regional)
                compare(sent[0][1], " Shooter ")
                compare(sent[0][2], "https://shooter.example")
                compare(sent[0][3], regional)
                verify(popup.isRequestLoading)
                main.unload()
            }
        }

        function test_completion_or_timer_closes_it() {
            var [library, popup] = openPopup()
            fill(popup, "tfOfficialName", "Shooter")
            fill(popup, "tfWebsite", "https://shooter.example")
            mouseClick(field(popup, "requestButton"))
            var timer = findChild(popup, "toastTimer")
            compare(timer.interval, 5000)
            verify(timer.running)
            GameRequestController.requestCompleted(0, "")
            tryVerify(() => !library.requestGamePopup.active)
            verify(!timer.running)
            verify(!main.overlay)
            compare(GameRequestController.callsTo("stopMonitor").length, 1)
            compare(GameRequestController.callsTo("clear").length, 1)

            // No answer: the timer closes it.
            var [again, second] = openPopup()
            fill(second, "tfOfficialName", "Shooter")
            fill(second, "tfWebsite", "https://shooter.example")
            mouseClick(field(second, "requestButton"))
            findChild(second, "toastTimer").triggered()
            tryVerify(() => !again.requestGamePopup.active)
        }

        function test_region_block_clears_its_note() {
            var [library, popup] = openPopup()
            var label = findChild(popup.contentItem, "regionBlockLabel")
            mouseClick(label)
            verify(field(popup, "tfAdditionalInfo").visible)
            field(popup, "tfAdditionalInfo").text = "Japan only"
            mouseClick(label)
            compare(field(popup, "tfAdditionalInfo").text, "")
            verify(!field(popup, "tfAdditionalInfo").visible)
        }
    }
}
