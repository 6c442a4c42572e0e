import QtQuick
import QtTest
import QtQuick.Controls
import morvane

TestMain {
    id: main

    Component {
        id: block
        Rectangle { width: 100; height: 500 }
    }

    TestCase {
        name: "PageFrame"
        when: windowShown

        function init() { main.resizeAspectRatio = 1 }

        function page(props) {
            return main.load("qrc:/qt/qml/morvane/content/components/Morvane_Page/Morvane_Page.qml", props)
        }

        function test_header_data() {
            return [{ tag: "no title, everything else set", props: { title: "", isSubpage: true, newFeature: true,
                      subpageGameIcon: "x.png" }, header: false, reserved: 0, flick: 550 },
                    { tag: "title", props: { title: "Profile", headerImage: "Profile.png" }, header: true,
                      reserved: 112, flick: 626 }]
        }
        function test_header(data) {
            var frame = page(data.props)
            block.createObject(findChild(frame, "contentItem"))
            compare(findChild(frame, "heroLoader").active, data.header)
            compare(findChild(frame, "titleRowLoader").active, data.header)
            compare(frame.reservedHeaderHeight, data.reserved)
            tryCompare(frame.flickable, "contentHeight", data.flick)
        }

        function test_hero_follows_scale() {
            var frame = page({ title: "Profile", headerImage: "Profile.png" })
            var hero = findChild(frame, "heroImage")
            verify(hero.source.toString().indexOf("/1440x810/Profile.png") > 0)
            compare(hero.status, Image.Ready)
            main.resizeAspectRatio = 0.75
            verify(hero.source.toString().indexOf("/1080x608/Profile.png") > 0)
            compare(hero.status, Image.Ready)
        }

        function test_back_arrow_only_signals() {
            var frame = page({ title: "Game", isSubpage: true })
            var spy = createTemporaryQmlObject("import QtTest; SignalSpy { signalName: 'backButtonClicked' }", frame)
            spy.target = frame
            var arrow = findChild(frame, "backButton")
            mouseClick(arrow)
            mouseClick(arrow)
            compare(spy.count, 2)
            compare(frame.title, "Game")
        }

        function test_title_left_edges_data() {
            return [{ tag: "title only", props: { title: "T" }, titleX: 36 },
                    { tag: "icon without arrow", props: { title: "T", subpageGameIcon: "game.png" }, titleX: 36 + 24 + 40 + 16 }]
        }
        function test_title_left_edges(data) {
            var frame = page(data.props)
            var title = findChild(frame, "titleText")
            tryCompare(title.mapToItem(frame, 0, 0), "x", data.titleX)
        }

        function test_new_badge_follows_title() {
            var frame = page({ title: "Profile", newFeature: true })
            var badge = findChild(frame, "newBadgeLoader")
            var title = findChild(frame, "titleText")
            tryCompare(badge, "height", 18)
            compare(badge.x, title.x + title.width + 16)
            verify(badge.width > 16)
        }

        function test_scroll_toggle_returns_to_top() {
            var frame = page({})
            var big = block.createObject(findChild(frame, "contentItem"), { height: 3000 })
            var bar = findChild(frame, "pageScrollBar")
            verify(bar.visible)
            frame.flickable.contentY = 400
            frame.scrollEnabled = false
            compare(frame.flickable.contentY, 0)
            verify(!frame.flickable.interactive)
            verify(!bar.visible)
            frame.flickable.contentY = 300
            frame.scrollEnabled = true
            compare(frame.flickable.contentY, 0)
        }

        function test_bar_shows_when_content_fits() {
            var frame = page({})
            verify(findChild(frame, "pageScrollBar").visible)
            verify(findChild(frame, "pageScrollBar").contentItem.width >= 8)
        }

        function test_transparent() {
            compare(page({ isTransparent: true }).color, Qt.rgba(0, 0, 0, 0))
            compare(page({}).color, "#0b0c0f")
        }
    }

    TestCase {
        name: "ScrollBar"
        when: windowShown

        Component {
            id: listWithBar
            ListView {
                width: 200; height: 100
                model: 50
                delegate: Rectangle { width: 200; height: 20 }
                ScrollBar.vertical: CustomScrollBar { objectName: "bar"; policy: ScrollBar.AlwaysOn }
                ScrollBar.horizontal: CustomScrollBar { objectName: "hbar" }
            }
        }

        function test_handle_follows_the_style_data() {
            return [{ tag: "as needed, fits", policy: ScrollBar.AsNeeded, rows: 2, shown: false },
                    { tag: "always on, fits", policy: ScrollBar.AlwaysOn, rows: 2, shown: true }]
        }
        function test_handle_follows_the_style(data) {
            var view = createTemporaryObject(listWithBar, main, { model: data.rows })
            var bar = findChild(view, "bar")
            bar.policy = data.policy
            compare(bar.contentItem.opacity > 0, data.shown)
        }

        function test_thickness_and_hover() {
            var view = createTemporaryObject(listWithBar, main)
            var bar = findChild(view, "bar")
            compare(bar.width, 10)
            compare(findChild(view, "hbar").implicitHeight, 10)
            compare(bar.contentItem.color, "#191d24")
            mouseMove(bar, bar.width / 2, 5)
            mouseMove(bar, bar.width / 2, 6)
            tryCompare(bar.contentItem, "color", "#242933")
            bar.hoverColor = "#ff0000"
            tryCompare(bar.contentItem, "color", "#ff0000")
        }
    }
}
