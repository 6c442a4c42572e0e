/*
 * Drives the in-game overlay against a pretend desktop and checks the exact sequence of signals it
 * emits. The fixture supplies the windows, monitors, foreground window, apps and pings as plain
 * members, and the overlay reads them through the installed desktop and a set of callbacks. A test
 * changes those members, lets the event loop run until the overlay's poll notices, then takes the
 * recorded signals and compares them in order. Signals pile up until they are taken, so each step
 * has to drain them before the next one.
 */
#include <gtest/gtest.h>

#include <QTest>
#include <map>

#include "games/game_overlay.h"
#include "model/app.h"
#include "model/app_info.h"
#include "tests/support/log_lines.h"

namespace {

constexpr WindowHandle GameWindow = 10;
constexpr WindowHandle HudWindow = 20;
constexpr WindowHandle OtherWindow = 30;
constexpr std::uint32_t GamePid = 100;
// Three monitors around one origin: Right starts where Primary ends and is 2560 by 1440, and Left
// has negative coordinates. The left edges 1920, 0 and -1280 are the screen x values the tests
// expect.
const ScreenRect Primary{0, 0, 1920, 1080};
const ScreenRect Right{1920, 0, 4480, 1440};
const ScreenRect Left{-1280, 0, 0, 1024};

// The app has no datacenters and starts with its overlay off; tests switch it on where they need
// it.
std::unique_ptr<App> overlayApp(std::int32_t id) {
    auto description = std::make_shared<libmorvane::AppDescription>();
    description->id = id;
    description->name = "Game " + std::to_string(id);
    description->allowed_final_servers = {1};
    return std::make_unique<App>(make_app_info(description, Datacenters()), std::make_shared<Datacenters>(),
                                 std::nullopt, nullptr);
}

class GameOverlayTest : public ::testing::Test {
protected:
    GameOverlayTest() {
        captureLogLines(lines);
        desktop->monitors = {Primary, Right, Left};
        // The game must stay first, since the tests move and resize it as windows[0]. It fills the
        // Right monitor exactly, so it counts as fullscreen from the start.
        desktop->windows = {{GameWindow, GamePid, 0, true, L"game", Right},
                            {HudWindow, 1, 0, true, L"hud", ScreenRect{1920, 5, 2100, 40}},
                            {OtherWindow, 200, 0, true, L"editor", Primary}};
        desktop->foreground = GameWindow;
        // The fixture keeps its own pointer to the same desktop, so a later change to `desktop` is
        // what the overlay sees at its next look.
        setDesktopWindows(desktop);
        for (const std::int32_t id : {1518, 1961, 36, 4121}) {
            apps[id] = overlayApp(id);
        }
        // 4121 is never an overlay app, while the other ids are as long as remoteList is true. The
        // flag is read at each call, so a test can clear it before start.
        sources.isOverlayApp = [this](std::int32_t id) { return id != 4121 && remoteList; };
        sources.findApp = [this](std::int32_t id) -> App* {
            const auto found = apps.find(id);
            return found == apps.end() ? nullptr : found->second.get();
        };
        sources.hudWindow = [] { return HudWindow; };
        // An app without an entry in `pings` has no ping at all, which is why tests that set none
        // see no ping signal.
        sources.mainConnectionPing = [this](const App& app) -> std::optional<int> {
            const auto found = pings.find(app.id());
            return found == pings.end() ? std::nullopt : std::optional(found->second);
        };
        sources.processName = [this](std::uint32_t pid) {
            // Checks before indexing, because operator[] would add an empty name for every unknown
            // process.
            return names.count(pid) ? names[pid] : std::wstring();
        };
        // The mixed case is deliberate: the log lines checked below say "tl.exe", so the name has
        // to be matched without regard to case. "editor" belongs to no tracked app.
        names[GamePid] = L"Tl.EXE";
        names[200] = L"editor";
        record();
    }
    ~GameOverlayTest() override {
        // The overlay goes first, while the desktop, apps and callbacks it polls are still in
        // place.
        overlay.reset();
        setDesktopWindows(nullptr);
        Log::resetForTesting();
    }

    // The connections belong to the current overlay object, so this must be called again whenever
    // a test replaces `overlay`; otherwise nothing is recorded.
    void record() {
        using O = GameOverlay;
        QObject::connect(overlay.get(), &O::appPingChanged,
                         [this](int v) { signals_.push_back("ping " + std::to_string(v)); });
        QObject::connect(overlay.get(), &O::screenXChanged,
                         [this](int v) { signals_.push_back("x " + std::to_string(v)); });
        QObject::connect(overlay.get(), &O::screenYChanged,
                         [this](int v) { signals_.push_back("y " + std::to_string(v)); });
        QObject::connect(overlay.get(), &O::appPidChanged,
                         [this](std::uint32_t v) { signals_.push_back("pid " + std::to_string(v)); });
        QObject::connect(overlay.get(), &O::enabledChanged,
                         [this](bool v) { signals_.push_back(v ? "enabled" : "disabled"); });
        QObject::connect(overlay.get(), &O::show, [this] { signals_.push_back("show"); });
        QObject::connect(overlay.get(), &O::hide, [this] { signals_.push_back("hide"); });
    }
    // What was emitted since the last call.
    std::vector<std::string> emitted() { return std::exchange(signals_, {}); }
    // Waits for the signal at the next tick or two.
    bool waitFor(const std::string& signal) {
        // Runs the event loop for up to two seconds and leaves the recorded signals in place. A
        // signal left from an earlier step would satisfy it at once, so call emitted() first.
        return QTest::qWaitFor(
            [&] { return std::find(signals_.begin(), signals_.end(), signal) != signals_.end(); }, 2000);
    }

    using Signals = std::vector<std::string>;
    std::shared_ptr<ListedDesktopWindows> desktop = std::make_shared<ListedDesktopWindows>();
    std::map<std::int32_t, std::unique_ptr<App>> apps;
    std::map<std::int32_t, int> pings;
    std::map<std::uint32_t, std::wstring> names;
    bool remoteList = true;
    GameOverlaySources sources;
    std::unique_ptr<GameOverlay> overlay = std::make_unique<GameOverlay>();
    std::vector<std::string> lines;
    Signals signals_;
};

TEST_F(GameOverlayTest, ShowsTheFullscreenGameAndHidesWhenItLeaves) {
    apps[1518]->set_enable_overlay(true);
    pings[1518] = 42;
    overlay->start(sources);
    // stop's hide first; the examination shows, and the walk of start shows once more.
    EXPECT_EQ(emitted(), (Signals{"hide", "x 1920", "pid 100", "show", "ping 42", "show", "enabled"}));
    EXPECT_TRUE(overlay->isTracked(apps[1518].get()));
    EXPECT_FALSE(overlay->isTracked(apps[4121].get())) << "not in the remote list";

    // The display's own window in front changes nothing but the ping.
    desktop->foreground = HudWindow;
    // The new ping is proof that a poll ran with the display in front. The extra wait then gives
    // later polls time to emit something they should not, such as a hide or a second "ping 43".
    pings[1518] = 43;
    ASSERT_TRUE(waitFor("ping 43"));
    QTest::qWait(600);
    EXPECT_EQ(emitted(), (Signals{"ping 43"}));

    desktop->foreground = OtherWindow;
    // "ping 0" is the last of the four signals, so waiting for it ensures that the others are
    // already recorded. The x goes to 0 because the editor is on Primary.
    ASSERT_TRUE(waitFor("ping 0"));
    EXPECT_EQ(emitted(), (Signals{"x 0", "pid 0", "hide", "ping 0"}));

    overlay->stop();
    EXPECT_EQ(emitted(), (Signals{"hide"})) << "stop always hides";
}

// The display in front still follows the game's window behind it: when that window leaves
// fullscreen the display goes, without waiting for the user to click the game.
TEST_F(GameOverlayTest, TheGameIsFollowedWhileTheDisplayIsInFront) {
    apps[1518]->set_enable_overlay(true);
    overlay->start(sources);
    emitted();
    desktop->foreground = HudWindow;
    // The window shrinks to 800 by 600 but keeps its left edge at 1920, so no x signal is
    // expected, only the process and the hide.
    desktop->windows[0].rect = ScreenRect{1920, 0, 2720, 600};
    ASSERT_TRUE(waitFor("hide"));
    EXPECT_EQ(emitted(), (Signals{"pid 0", "hide"}));

    desktop->windows[0].rect = Right;
    ASSERT_TRUE(waitFor("show"));
    EXPECT_EQ(emitted(), (Signals{"pid 100", "show"}));
}

// `x` is expected even where nothing is shown: the overlay follows the monitor the foreground
// window is on, so a window one pixel short on Right still gives 1920. With no monitors it stays
// 0.
TEST_F(GameOverlayTest, OnlyAWindowCoveringItsMonitorExactlyCounts) {
    const struct {
        const char* name;
        ScreenRect window;
        std::vector<ScreenRect> monitors;
        bool shown;
        int x;
    } cases[] = {
        {"exact", Right, {Primary, Right}, true, 1920},
        {"one pixel short on the right", {1920, 0, 4479, 1440}, {Primary, Right}, false, 1920},
        {"one pixel short at the top", {1920, 1, 4480, 1440}, {Primary, Right}, false, 1920},
        {"the work area only", {0, 0, 1920, 1040}, {Primary, Right}, false, 0},
        {"left of the primary", Left, {Primary, Left}, true, -1280},
        {"no monitors", Right, {}, false, 0},
    };
    apps[1518]->set_enable_overlay(true);
    for (const auto& c : cases) {
        desktop->windows[0].rect = c.window;
        desktop->monitors = c.monitors;
        // A new overlay for each case keeps the previous case's screen x and process from passing
        // as this one's result.
        overlay = std::make_unique<GameOverlay>();
        record();
        overlay->start(sources);
        const Signals all = emitted();
        // Only the presence of a show is tested, because start can emit it twice for one game.
        EXPECT_EQ(std::count(all.begin(), all.end(), "show") > 0, c.shown) << c.name;
        EXPECT_EQ(overlay->screenX(), c.x) << c.name;
        EXPECT_EQ(overlay->appPid(), c.shown ? GamePid : 0u) << c.name;
    }

    // A shown game that stops covering its monitor is hidden within a tick.
    desktop->windows[0].rect = Right;
    desktop->monitors = {Primary, Right};
    overlay = std::make_unique<GameOverlay>();
    record();
    overlay->start(sources);
    emitted();
    // The bottom edge is 1439 instead of 1440, so one pixel is enough to end fullscreen. The left
    // edge is unchanged and gives no x signal.
    desktop->windows[0].rect = ScreenRect{1920, 0, 4480, 1439};
    ASSERT_TRUE(waitFor("hide"));
    EXPECT_EQ(emitted(), (Signals{"pid 0", "hide"}));
}

TEST_F(GameOverlayTest, SharedExecutablesPreferTheRelayedApp) {
    apps[1518]->set_enable_overlay(true);
    apps[1961]->set_enable_overlay(true);
    pings[1961] = 7;
    // Both apps match tl.exe and both have the overlay on, so the held connection is the only
    // thing that favours 1961. Only 1961 has a ping, so a 7 cannot have come from 1518.
    apps[1961]->acquire_connection(0);
    overlay->start(sources);
    EXPECT_EQ(overlay->appPing(), 7) << "1961 is relayed, so it is shown";
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
        return line == "[Overlay] Found proxifying app #1961 (Game 1961) for process tl.exe";
    }));
    apps[1961]->release_connection();
    // The choice is checked on a fresh start, and the log is emptied so that the line found
    // belongs to it. With no connection held, 1518 is taken.
    overlay->stop();
    lines.clear();
    overlay->start(sources);
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
        return line == "[Overlay] Found non-proxifying app #1518 (Game 1518) for process tl.exe";
    }));
}

TEST_F(GameOverlayTest, SwitchingTheOverlayOnAndOffActsAtOnce) {
    overlay->start(sources);
    // The screen x is already published while the overlay is off, but the process is held back
    // until it is switched on.
    EXPECT_EQ(emitted(), (Signals{"hide", "x 1920"})) << "tracked, not listening, nothing shown";
    EXPECT_FALSE(overlay->enabled());

    // The last examination found the game in front: it shows without waiting for a tick.
    apps[1518]->set_enable_overlay(true);
    EXPECT_EQ(emitted(), (Signals{"enabled", "pid 100", "show"}));

    apps[1518]->set_enable_overlay(false);
    EXPECT_EQ(emitted(), (Signals{"disabled", "hide"}));
    EXPECT_EQ(overlay->appPid(), GamePid) << "the switch keeps the process";

    apps[1518]->set_enable_overlay(true);
    // No "pid 100" this time: the process was kept through the switch-off, and only a changed
    // value is signalled.
    EXPECT_EQ(emitted(), (Signals{"enabled", "show"}));

    // The poll the switch started goes on: the game leaving the front hides it.
    desktop->foreground = OtherWindow;
    ASSERT_TRUE(waitFor("hide"));
    EXPECT_EQ(emitted(), (Signals{"x 0", "pid 0", "hide"}));
}

TEST_F(GameOverlayTest, NothingTrackedStartsNothing) {
    // The app's own switch is on, so the empty remote list alone must be what keeps the overlay
    // idle.
    remoteList = false;
    apps[1518]->set_enable_overlay(true);
    overlay->start(sources);
    EXPECT_EQ(emitted(), (Signals{"hide"}));
    EXPECT_TRUE(std::find(lines.begin(), lines.end(), "[Overlay] No apps supported") != lines.end());
    // Gives a poll time to show itself: if start had begun one, the fullscreen game would have
    // produced signals by now.
    QTest::qWait(600);
    EXPECT_TRUE(emitted().empty());
}

}  // namespace
