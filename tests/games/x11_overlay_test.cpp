/*
 * Runs the overlay and the fullscreen check against a real X server, with game windows that live
 * in a separate helper process. The fixture opens the X desktop, installs it process-wide and
 * measures the screen; the tests size their windows from that measure. One test follows the
 * overlay from shown to hidden as the focused window shrinks, the other checks
 * isFullscreenOnMonitor directly.
 */
#include <gtest/gtest.h>

#include <QTest>

#include "games/game_overlay.h"
#include "model/app.h"
#include "model/app_info.h"
#include "platform/win/x11_desktop_windows.h"
#include "tests/games/x11_game_window.h"

namespace {

using games_testing::GameWindow;
using games_testing::xdotool;

// The X server's desktop as the process-wide one, and its screen.
class X11OverlayTest : public ::testing::Test {
protected:
    // Both the skip and a failed ASSERT leave SetUp early, and the test body then does not run, so
    // the tests may use desktop and screen unchecked. TearDown still runs.
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("DISPLAY")) {
            GTEST_SKIP() << "runs on an X server (xvfb-run)";
        }
        desktop = openX11DesktopWindows();
        ASSERT_TRUE(desktop) << "the display cannot be opened";
        setDesktopWindows(desktop);
        screen = desktop->monitorRect(0);
        ASSERT_TRUE(screen);
    }
    void TearDown() override { setDesktopWindows(nullptr); }

    std::shared_ptr<DesktopWindows> desktop;
    std::optional<ScreenRect> screen;
};

TEST_F(X11OverlayTest, AFocusedFullscreenGameWindowShowsWithItsProcessAndASmallerOneHides) {
    auto description = std::make_shared<libmorvane::AppDescription>();
    description->id = 1518;
    description->name = "Overlay game";
    App game(make_app_info(description, Datacenters()), std::make_shared<Datacenters>(), std::nullopt,
             nullptr);
    game.set_enable_overlay(true);

    GameWindow window(QStringLiteral(MORVANE_X11_WINDOW_HELPER), screen->right - screen->left,
                      screen->bottom - screen->top);
    ASSERT_FALSE(window.id().isEmpty());
    // The overlay follows the focused window, so the focus must be settled before it starts.
    ASSERT_TRUE(window.focus());

    GameOverlay overlay;
    int shows = 0;
    int hides = 0;
    QObject::connect(&overlay, &GameOverlay::show, [&] { ++shows; });
    QObject::connect(&overlay, &GameOverlay::hide, [&] { ++hides; });
    GameOverlaySources sources;
    sources.isOverlayApp = [](std::int32_t id) { return id == 1518; };
    sources.findApp = [&](std::int32_t id) { return id == 1518 ? &game : nullptr; };
    overlay.start(sources);
    // qWaitFor keeps the event loop turning while it waits, which lets the overlay do its work and
    // emit its signals.
    ASSERT_TRUE(QTest::qWaitFor([&] { return shows > 0; }, 3000)) << "the fullscreen game is shown";
    EXPECT_EQ(overlay.appPid(), window.pid());
    EXPECT_EQ(overlay.screenX(), screen->left);

    // Hides may have been counted already while the game was being detected, so only an increase
    // after the resize proves anything.
    const int hidesBefore = hides;
    ASSERT_TRUE(xdotool({QStringLiteral("windowsize"), QStringLiteral("--sync"), window.id(),
                         QStringLiteral("800"), QStringLiteral("600")}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return hides > hidesBefore; }, 3000)) << "a smaller window hides it";
    // With the overlay hidden no game process is attached, and the pid falls back to 0.
    EXPECT_EQ(overlay.appPid(), 0u);
    overlay.stop();
}

// The frame counts, X border included: a window whose border makes it exactly the screen's size
// is fullscreen, one with the screen's size inside its border is not.
TEST_F(X11OverlayTest, TheBorderIsPartOfTheWindow) {
    const int width = screen->right - screen->left;
    const int height = screen->bottom - screen->top;
    // The border adds one pixel on each side. On a screen 1920 wide, an inner width of 1918 gives
    // 1920 and counts as fullscreen; an inner width of 1920 gives 1922 and does not.
    const struct {
        const char* name;
        int inner;  // less than the screen on each axis
        bool fullscreen;
    } cases[] = {{"the border makes up the screen", 2, true}, {"the screen inside the border", 0, false}};
    for (const auto& c : cases) {
        GameWindow window(QStringLiteral(MORVANE_X11_WINDOW_HELPER), width - c.inner, height - c.inner,
                          QStringLiteral("border"));
        ASSERT_FALSE(window.id().isEmpty()) << c.name;
        const auto handle = static_cast<WindowHandle>(window.id().toULong());
        // Starting from -1 shows that the position is written even when the answer is false.
        int x = -1;
        int y = -1;
        EXPECT_EQ(isFullscreenOnMonitor(handle, x, y), c.fullscreen) << c.name;
        EXPECT_EQ(x, screen->left) << c.name;
    }
}

}  // namespace
