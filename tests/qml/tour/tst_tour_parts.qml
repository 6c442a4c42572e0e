import QtQuick
import QtQuick.Controls
import QtTest
import morvane

// The tour's parts on their own: the content renderer's looks, the offer's three outcomes over
// the real onboarding controller, and the tile's progress.
TestMain {
    id: main
    width: 1280
    height: 800

    Item {
        id: carousel
        property int rebuilds: 0
        function updateModel() { rebuilds++ }
    }
    Loader {
        id: offer
        active: false
        sourceComponent: FTUEStartModal {}
        onLoaded: {
            item.mainWindow = main
            item.holder = offer
            item.carousel = carousel
        }
    }
    Component {
        id: rendererComponent
        Item {
            width: 300
            property alias renderer: renderer
            FTUETextRenderer { id: renderer }
        }
    }
    Component {
        id: tileComponent
        FTUETooltip {}
    }

    TestCase {
        name: "TourParts"
        when: windowShown

        function init() {
            OnBoardingController.reset()
            main.tutorialStarts = 0
            main.isTutorialRunning = false
            carousel.rebuilds = 0
            AppController.proxyRunning = false
            AppController.clear()
        }
        function record() { return JSON.parse(TourProbe.storedOnboarding() || "{}") }

        function test_renderer_looks_data() {
            return [
                { tag: "paragraph", block: { type: "paragraph", text: "a" }, size: 14, weight: Font.Normal,
                  line: 1.25, color: "#ebeced" },
                { tag: "title", block: { type: "title", text: "a" }, size: 14, weight: Font.DemiBold, line: 1.2,
                  color: "#ebeced" },
                { tag: "small", block: { type: "small", text: "a" }, size: 12, weight: Font.Normal, line: 1.2,
                  color: "#6e7683" },
                { tag: "false-like fields take defaults",
                  block: { type: "small", text: "a", pixelSize: 0, lineHeight: 0, fontWeight: 0, color: "" },
                  size: 12, weight: Font.Normal, line: 1.2, color: "#6e7683" },
                { tag: "fields used", block: { type: "paragraph", text: "a", pixelSize: 20, fontWeight: 700,
                  color: "#ff0000", lineHeight: 2 }, size: 20, weight: 700, line: 2, color: "#ff0000" },
                { tag: "emphasis keeps colour and weight", block: { type: "paragraphEmphasis", text: "a",
                  color: "#ff0000", fontWeight: 700, pixelSize: 18 }, size: 18, weight: Font.Normal, line: 1.25,
                  color: "#ebeced" },
                { tag: "another case reads as a paragraph", block: { type: "Title", text: "a" }, size: 14,
                  weight: Font.Normal, line: 1.25, color: "#ebeced" },
                { tag: "no type", block: { text: "a" }, size: 14, weight: Font.Normal, line: 1.25,
                  color: "#ebeced" },
                { tag: "null block", block: null, size: 14, weight: Font.Normal, line: 1.25, color: "#ebeced",
                  text: "" },
            ]
        }
        function test_renderer_looks(data) {
            var holder = createTemporaryObject(rendererComponent, main)
            holder.renderer.blocks = [data.block]
            var row = holder.renderer.children[0]
            tryVerify(function () { return row.item !== null })
            var text = row.item
            compare(text.font.pixelSize, data.size)
            compare(text.font.weight, data.weight)
            compare(text.lineHeight, data.line)
            compare(String(text.color), data.color)
            compare(text.width, 300)
            compare(text.text, data.text !== undefined ? data.text : "a")
        }

        function test_renderer_rhythm() {
            var holder = createTemporaryObject(rendererComponent, main)
            holder.renderer.blocks = [{ type: "paragraph", text: "a" }, { type: "spacer", height: 6 },
                                      { type: "paragraph", text: "b" }, { type: "spacer", height: 0 }]
            waitForRendering(holder)
            var rows = holder.renderer.children
            tryVerify(function () { return rows[2].y - (rows[0].y + rows[0].height) === 22 }, 2000,
                      "a 6-pixel spacer leaves 22 pixels between two paragraphs")
            compare(rows[3].height, 8, "a spacer of height 0 takes the default")
            holder.renderer.blocks = null
            tryCompare(holder.renderer, "implicitHeight", 0)
        }

        function test_renderer_inline_title() {
            var holder = createTemporaryObject(rendererComponent, main)
            holder.renderer.blocks = [{ type: "inlineTitleParagraph", title: "Manual:", text: " body" }]
            var row = holder.renderer.children[0]
            tryVerify(function () { return row.item !== null })
            compare(row.item.textFormat, Text.RichText)
            compare(row.item.text, "<span style='color:#ebeced;'>Manual:</span> <span style='color:#878d97;'> body</span>")
        }

        function test_offer_outcomes_data() {
            return [
                { tag: "start", button: "tourStartButton", starts: 1, completed: false, rebuilds: 0, proxy: 0 },
                { tag: "skip", button: "tourSkipButton", starts: 0, completed: true, rebuilds: 1, proxy: 1 },
                { tag: "skip while the relay runs", button: "tourSkipButton", starts: 0, completed: true,
                  rebuilds: 1, proxy: 0, running: true },
                { tag: "close glyph erases the record", button: "ftueStartClose", starts: 0, completed: false,
                  rebuilds: 0, proxy: 0, before: true },
            ]
        }
        function test_offer_outcomes(data) {
            if (data.before)
                OnBoardingController.isOnboardingCompleted = true
            AppController.proxyRunning = !!data.running
            offer.active = true
            tryVerify(function () { return offer.item && offer.item.opened })
            waitForRendering(offer.item.contentItem)
            keyClick(Qt.Key_Escape)
            verify(offer.item.opened, "Escape leaves the offer open")
            mouseClick(findChild(offer.item.contentItem, data.button))
            tryCompare(offer, "active", false)
            compare(main.tutorialStarts, data.starts)
            compare(OnBoardingController.isOnboardingCompleted, data.completed)
            compare(carousel.rebuilds, data.rebuilds)
            compare(AppController.callsTo("startProxy").length, data.proxy)
            if (data.tag === "close glyph erases the record")
                compare(TourProbe.storedOnboarding(), "")
            if (data.completed) {
                compare(record().onboardingCompleted, true)
                compare(record().onboardingInProgress, false)
            }
        }

        // Mend: the tile counts the tour's six steps, as the dialog does, and fills on the last.
        function test_tile_progress_data() {
            return [
                { tag: "first step", step: 0, value: 1 / 6 },
                { tag: "third step", step: 2, value: 3 / 6 },
                { tag: "last step", step: 5, value: 1 },
            ]
        }
        function test_tile_progress(data) {
            OnBoardingController.isOnboardingInProgress = true
            main.isTutorialStarted = true
            var tile = createTemporaryObject(tileComponent, main, { mainWindow: main })
            OnBoardingController.step = data.step
            var bar = findChild(tile, "ftueTooltipProgressBar")
            verify(findChild(tile, "ftueTooltipProgress").visible)
            fuzzyCompare(bar.value, data.value, 1e-9)
            main.isTutorialStarted = false
        }

        function test_tile_link_starts_or_asks_data() {
            return [
                { tag: "no pending routes", pending: false, starts: 1 },
                { tag: "pending routes ask first", pending: true, starts: 0 },
            ]
        }
        function test_tile_link_starts_or_asks(data) {
            main.isTutorialStarted = false
            main.resetRouteSettings = data.pending
            var tile = createTemporaryObject(tileComponent, main, { mainWindow: main })
            mouseClick(findChild(tile, "ftueTooltipToggle"), 5, 40)
            tryCompare(findChild(tile, "ftueTooltipTile"), "width", 324)
            mouseClick(findChild(tile, "ftueTooltipStartLink"))
            compare(main.tutorialStarts, data.starts)
            compare(findChild(tile, "ftueTooltipConfirmation").active, data.pending)
            if (!data.pending)
                tryCompare(findChild(tile, "ftueTooltipTile"), "width", 28)
            main.resetRouteSettings = false
        }
    }
}
