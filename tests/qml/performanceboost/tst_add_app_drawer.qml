import QtQuick
import QtTest
import morvane

// The add-app drawer over the real process picker (a /proc tree of the test's own) and the fake
// optimiser: a fresh drawer per opening, the confirm rule per tab, what confirm hands on and
// says, closing, and files chosen or dropped as the URLs the desktop sends.
PerformanceBoostHarness {
    id: main
    width: 1440
    height: 810

    TestCase {
        name: "AddAppDrawer"
        when: windowShown

        property var page: null

        function openDrawer(exceptions) {
            page = main.openPage(function () {
                RamOptimizer.clear()
                RamOptimizer.available = true
                RamOptimizer.exceptions = exceptions || []
            })
            findChild(page, "performanceBoostTabBar").currentIndex = 1
            findChild(page, "ramCleanerTabContent").openDrawer()
            var loader = findChild(page, "addAppDrawer")
            tryVerify(function () { return loader.item && loader.item.opened })
            return loader.item
        }
        function closedDrawer() {
            var loader = findChild(page, "addAppDrawer")
            tryVerify(function () { return !loader.active })
            verify(!main.overlay)
            verify(!ProcessProbe.monitoring())
        }
        function processRows(drawer) {
            var list = findChild(drawer.contentItem, "processListView")
            var rows = []
            for (var i = 0; i < list.count; ++i)
                rows.push(list.itemAtIndex(i))
            return rows
        }
        function filePage(drawer) { return findChild(drawer.contentItem, "addAppFilePage") }
        function event(urls) {
            return { hasUrls: urls.length > 0, urls: urls, accepted: -1,
                     accept: function (action) { this.accepted = action } }
        }
        function init() {
            ProcessProbe.run(4101, "/opt/games/Arena.exe")
            ProcessProbe.run(4102, "/opt/tools/voice.exe")
            ProcessProbe.run(4103, "/opt/My Games/Odd #1.EXE")
        }
        function cleanup() {
            main.unload()
            for (var pid = 4101; pid <= 4104; ++pid)
                ProcessProbe.end(pid)
        }

        function test_path_forms_data() {
            return [
                { tag: "windows forward", windows: true, path: "C:/Games/game.exe", native: "C:\\Games\\game.exe", base: "game.exe" },
                { tag: "windows mixed", windows: true, path: "C:\\Games/sub\\game.exe", native: "C:\\Games\\sub\\game.exe", base: "game.exe" },
                { tag: "windows bare name", windows: true, path: "game.exe", native: "game.exe", base: "game.exe" },
                { tag: "windows folder", windows: true, path: "C:\\Games\\", native: "C:\\Games\\", base: "" },
                // Here "\" is a character of the name, and the picker's paths use "/".
                { tag: "native", windows: false, path: "/opt/games/game.exe", native: "/opt/games/game.exe", base: "game.exe" },
                { tag: "native backslash in name", windows: false, path: "/opt/a\\b.exe", native: "/opt/a\\b.exe", base: "a\\b.exe" },
                { tag: "native folder", windows: false, path: "/opt/games/", native: "/opt/games/", base: "" }
            ]
        }
        function test_path_forms(data) {
            var drawer = openDrawer()
            drawer.windowsPaths = data.windows
            compare(drawer.toBackslash(data.path), data.native)
            compare(drawer.baseName(data.path), data.base)
            compare(drawer.normalizePath("C:\\a\\\\b/c"), "C:/a//b/c")
        }

        function test_running_processes_confirm() {
            var drawer = openDrawer([{ path: "/opt/tools/voice.exe", name: "voice.exe", icon: "" }])
            verify(main.overlay)
            verify(drawer.isRunningProcessTab)
            compare(drawer.height, main.height)
            compare(drawer.x + drawer.width, findChild(page, "addAppDrawer").width)
            // What the allow list holds is not offered; a program started later is.
            tryCompare(findChild(drawer.contentItem, "processListView"), "count", 2)
            ProcessProbe.run(4104, "/opt/games/Later.exe")
            tryCompare(findChild(drawer.contentItem, "processListView"), "count", 3)
            var confirm = findChild(drawer.contentItem, "addAppConfirm")
            verify(!confirm.enabled)
            var rows = processRows(drawer)
            // Each of the row's targets toggles the same tick.
            mouseClick(findChild(rows[0], "processFileText"))
            compare(ProcessPicker.numSelected, 1)
            verify(findChild(rows[0], "processCheck").checked)
            mouseClick(findChild(rows[0], "processIcon"))
            compare(ProcessPicker.numSelected, 0)
            mouseClick(findChild(rows[0], "processCheck"))
            mouseClick(findChild(rows[1], "processFileText"))
            compare(ProcessPicker.numSelected, 2)
            verify(confirm.enabled)
            // The rule follows the tab; ticks survive the switch.
            mouseClick(findChild(drawer.contentItem, "browseFileButton"))
            verify(!confirm.enabled)
            mouseClick(findChild(drawer.contentItem, "runningProcessButton"))
            verify(confirm.enabled)
            mouseClick(confirm)
            compare(main.tracked("ram_cleaner_allow_list").map(function (c) { return c[2].selection }), ["running_process"])
            // The paths as the processes report them, so the cleaner's comparison meets them.
            compare(RamOptimizer.callsTo("addExceptions")[0][1], ["/opt/games/Arena.exe", "/opt/My Games/Odd #1.EXE"])
            compare(main.toasts.length, 1)
            compare(main.toasts[0].contentString, "Allow list updated!")
            compare(main.toasts[0].severity, "success")
            compare(main.toasts[0].auxMessage, "2 Apps added in allow list.")
            closedDrawer()
            // A new opening starts unticked.
            drawer = openDrawer()
            tryCompare(findChild(drawer.contentItem, "processListView"), "count", 4)
            compare(ProcessPicker.numSelected, 0)
        }

        function test_drops_decoded() {
            var drawer = openDrawer()
            mouseClick(findChild(drawer.contentItem, "browseFileButton"))
            var files = filePage(drawer)
            var zone = findChild(files, "addAppDropZone")
            verify(!findChild(files, "selectedFilesColumn").visible)
            var text = event(["file:///opt/readme.txt", "https://example.test/tool.exe"])
            files.dragEntered(text)
            compare(text.accepted, -1)
            compare(zone.border.color, Theme.lineHeader)
            var drag = event(["file:///opt/readme.txt", "file:///opt/My%20Games/Odd%20%231.EXE"])
            files.dragEntered(drag)
            compare(drag.accepted, Qt.CopyAction)
            compare(zone.border.color, Theme.green)
            // Encoded names arrive decoded, an executable in capitals counts, copies and the rest
            // are left out, and the highlight goes.
            var drop = event(["file:///opt/My%20Games/Odd%20%231.EXE", "file:///opt/readme.txt",
                              "https://example.test/tool.exe", "file:///opt/My%20Games/Odd%20%231.EXE",
                              "file:///opt/games/arena.exe", "file:///opt/games/Arena.exe"])
            files.dropped(drop)
            compare(drop.accepted, Qt.CopyAction)
            compare(zone.border.color, Theme.lineHeader)
            compare(drawer.selectedFilePaths, ["/opt/My Games/Odd #1.EXE", "/opt/games/arena.exe", "/opt/games/Arena.exe"])
            var row = findChild(files, "selectedFileRow0")
            compare(findChild(row, "selectedFileName").text, "Odd #1.EXE")
            var icon = String(findChild(row, "selectedFileIcon").source)
            verify(icon.indexOf("#") < 0, icon)
            compare(decodeURIComponent(icon.slice("image://icon/".length)), "/opt/My Games/Odd #1.EXE")
            // The dropped path is the one the running process of that file reports.
            var list = findChild(drawer.contentItem, "processListView")
            tryCompare(list, "count", 3)
            // (Qt.UserRole: the model's executable-path role.)
            compare(ProcessPicker.model.data(ProcessPicker.model.index(2, 0), Qt.UserRole), drawer.selectedFilePaths[0])
            mouseClick(findChild(drawer.contentItem, "addAppConfirm"))
            compare(main.tracked("ram_cleaner_allow_list")[0][2].selection, "browser_file")
            compare(RamOptimizer.callsTo("addExceptions")[0][1],
                    ["/opt/My Games/Odd #1.EXE", "/opt/games/arena.exe", "/opt/games/Arena.exe"])
            compare(main.toasts[0].auxMessage, "3 Apps added in allow list.")
            closedDrawer()
        }

        function test_chosen_files_and_removal() {
            var drawer = openDrawer()
            mouseClick(findChild(drawer.contentItem, "browseFileButton"))
            var files = filePage(drawer)
            var confirm = findChild(drawer.contentItem, "addAppConfirm")
            verify(!confirm.enabled)
            // The dialog's filter is the only check of a chosen file.
            verify(drawer.addFile("file:///opt/tools/tool.bin"))
            verify(!drawer.addFile("file:///opt/tools/tool.bin"))
            verify(drawer.addFile("file:///opt/tools/other.exe"))
            verify(confirm.enabled)
            tryCompare(findChild(files, "selectedFilesColumn"), "height", 80 * 2 + 8)
            mouseClick(findChild(findChild(files, "selectedFileRow0"), "removeFileButton"))
            compare(drawer.selectedFilePaths, ["/opt/tools/other.exe"])
            mouseClick(findChild(findChild(files, "selectedFileRow0"), "removeFileButton"))
            compare(drawer.selectedFilePaths, [])
            verify(!findChild(files, "selectedFilesColumn").visible)
            verify(!confirm.enabled)
            verify(drawer.addFile("file:///opt/tools/other.exe"))
            mouseClick(confirm)
            compare(main.toasts[0].auxMessage, "1 App added in allow list.")
            closedDrawer()
        }

        function test_long_file_list_scrolls_above_the_footer() {
            var drawer = openDrawer()
            mouseClick(findChild(drawer.contentItem, "browseFileButton"))
            var files = filePage(drawer)
            for (var i = 0; i < 8; ++i)
                drawer.addFile("file:///opt/tools/tool" + i + ".exe")
            tryVerify(function () { return files.contentHeight === 200 + 24 + 8 * 80 + 7 * 8 })
            verify(files.contentHeight > files.height)
            var footer = findChild(drawer.contentItem, "addAppCancel")
            verify(files.mapToItem(drawer.contentItem, 0, files.height).y <= footer.mapToItem(drawer.contentItem, 0, 0).y)
            files.contentY = files.contentHeight - files.height
            var last = findChild(files, "selectedFileRow7")
            tryVerify(function () { return last.mapToItem(files, 0, last.height).y <= files.height + 0.5 })
        }

        function test_closing_adds_nothing_data() {
            return [{ tag: "cancel" }, { tag: "escape" }, { tag: "press outside" }]
        }
        function test_closing_adds_nothing(data) {
            var drawer = openDrawer()
            var list = findChild(drawer.contentItem, "processListView")
            tryCompare(list, "count", 3)
            mouseClick(findChild(processRows(drawer)[0], "processCheck"))
            mouseClick(findChild(drawer.contentItem, "browseFileButton"))
            drawer.addFile("file:///opt/tools/other.exe")
            if (data.tag === "cancel")
                mouseClick(findChild(drawer.contentItem, "addAppCancel"))
            else if (data.tag === "escape")
                keyClick(Qt.Key_Escape)
            else
                mouseClick(main, 20, 20)
            closedDrawer()
            compare(RamOptimizer.callsTo("addExceptions").length, 0)
            compare(main.tracked("ram_cleaner_allow_list").length, 0)
            compare(main.toasts.length, 0)
        }
    }
}
