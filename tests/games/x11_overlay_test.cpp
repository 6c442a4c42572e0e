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

TEST(X11OverlayTest, AFocusedFullscreenGameWindowShowsWithItsProcessAndASmallerOneHides) {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        GTEST_SKIP() << "runs on an X server (xvfb-run)";
    }
    auto desktop = openX11DesktopWindows();
    ASSERT_TRUE(desktop) << "the display cannot be opened";
    setDesktopWindows(desktop);
    const std::optional<ScreenRect> screen = desktop->monitorRect(0);
    ASSERT_TRUE(screen);

    auto description = std::make_shared<libmorvane::AppDescription>();
    description->id = 1518;
    description->name = "Overlay game";
    App game(make_app_info(description, Datacenters()), std::make_shared<Datacenters>(), std::nullopt,
             nullptr);
    game.set_enable_overlay(true);

    GameWindow window(QStringLiteral(MORVANE_X11_WINDOW_HELPER), screen->right - screen->left,
                      screen->bottom - screen->top);
    ASSERT_FALSE(window.id().isEmpty());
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
    ASSERT_TRUE(QTest::qWaitFor([&] { return shows > 0; }, 3000)) << "the fullscreen game is shown";
    EXPECT_EQ(overlay.appPid(), window.pid());
    EXPECT_EQ(overlay.screenX(), screen->left);

    const int hidesBefore = hides;
    ASSERT_TRUE(xdotool({QStringLiteral("windowsize"), QStringLiteral("--sync"), window.id(),
                         QStringLiteral("800"), QStringLiteral("600")}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return hides > hidesBefore; }, 3000)) << "a smaller window hides it";
    EXPECT_EQ(overlay.appPid(), 0u);
    overlay.stop();
    setDesktopWindows(nullptr);
}

}  // namespace
