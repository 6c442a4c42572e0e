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
        readonly property string defaultIcon: "qrc:/qt/qml/morvane/content/assets/images/default_process.png"
        // A row as the process list model gives it.
        function process(name, file, checked) {
            return { display: (name || file) + " (" + file + ")", name: name, process: file,
                     decoration: defaultIcon, checkState: checked }
        }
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
            GameRequestController.model.append(process("Shooter", "shooter.exe", false))
            var row = null
            tryVerify(() => (row = findChild(popup.contentItem, "processRow_0")) !== null)
            compare(findChild(row, "processName").text, "Shooter")
            compare(findChild(row, "processFile").text, "(shooter.exe)")
            compare(String(findChild(row, "processIcon").source), defaultIcon)
            // A click anywhere on the row, box included, ticks it in the controller's list.
            mouseClick(findChild(row, "processRowArea"))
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

        // [state, title, hint shown, options shown, process box shown]
        function test_process_section_by_state() {
            var [library, popup] = openPopup()
            const cases = [
                ["official, not installed", () => {}, "Help us identify the game/app", false, true, false],
                ["official, a process", () => mouseClick(field(popup, "identifyProcess")),
                 "Pick a running process (.exe)", false, true, true],
                ["private server", () => mouseClick(field(popup, "privateButton")),
                 "Pick a running process (.exe)", true, false, true],
                ["official again", () => mouseClick(field(popup, "officialButton")),
                 "Pick a running process (.exe)", false, true, true],
            ]
            for (const [name, step, title, hint, options, box] of cases) {
                step()
                compare(field(popup, "pickProcessTitle").text, title, name)
                compare(field(popup, "pickProcessHint").visible, hint, name)
                compare(field(popup, "identifyNotInstalled").visible, options, name)
                compare(field(popup, "identifyProcess").visible, options, name)
                compare(field(popup, "processBox").visible, box, name)
            }
            // The chosen option's disc is mint and borderless; the other an empty grey ring.
            var chosen = findChild(field(popup, "identifyProcess"), "identifyCircle")
            var other = findChild(field(popup, "identifyNotInstalled"), "identifyCircle")
            tryCompare(chosen, "color", Theme.accentMint)
            compare(chosen.border.width, 0)
            compare(other.color, Theme.clear)
            compare(other.border.width, 1)
            // A chosen type button has a face of its own.
            verify(!Qt.colorEqual(field(popup, "officialButton").background.color,
                                  field(popup, "privateButton").background.color))
            verify(field(popup, "pickProcessSection").height >= 142)
        }

        // The disabled "Request" button says what is missing.
        function test_request_tool_tip() {
            var [library, popup] = openPopup()
            var tip = findChild(field(popup, "requestButton"), "requestToolTip")
            compare(tip.title, "Fill in all required fields to continue")
            fill(popup, "tfOfficialName", "Shooter")
            fill(popup, "tfWebsite", "https://shooter.example")
            mouseClick(field(popup, "identifyProcess"))
            compare(tip.title, "Pick a running process to continue.")
            GameRequestController.numSelected = 1
            verify(field(popup, "requestButton").enabled)
        }

        function test_sending_shows_the_spinner() {
            var [library, popup] = openPopup()
            fill(popup, "tfOfficialName", "Shooter")
            fill(popup, "tfWebsite", "https://shooter.example")
            var button = field(popup, "requestButton")
            const idleWidth = button.width
            mouseClick(button)
            verify(popup.isRequestLoading)
            verify(findChild(button, "loadingRowTexts").visible)
            tryVerify(() => button.width !== idleWidth)
            verify(!field(popup, "cancelButton").enabled)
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
