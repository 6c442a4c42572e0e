#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "games/game_overlay.h"
#include "model/app.h"
#include "model/app_info.h"
#include "platform/win/x11_desktop_windows.h"

namespace {

bool xdotool(const QStringList& arguments) {
    return QProcess::execute(QStringLiteral("xdotool"), arguments) == 0;
}

// A helper window process whose executable is named like the game's.
class GameWindow {
public:
    explicit GameWindow(int width, int height) {
        const QString copy = dir_.filePath(QStringLiteral("TL.exe"));
        EXPECT_TRUE(QFile::copy(QStringLiteral(MORVANE_X11_WINDOW_HELPER), copy));
        QFile(copy).setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        process_.start(copy, {QString::number(width), QString::number(height)});
        EXPECT_TRUE(process_.waitForStarted());
        EXPECT_TRUE(QTest::qWaitFor([&] { return process_.canReadLine(); }, 5000));
        id_ = QString::fromLatin1(process_.readLine()).trimmed();
    }
    ~GameWindow() {
        process_.closeWriteChannel();
        if (!process_.waitForFinished(3000)) {
            process_.kill();
            process_.waitForFinished();
        }
    }
    QString id() const { return id_; }
    std::uint32_t pid() const { return static_cast<std::uint32_t>(process_.processId()); }

private:
    QTemporaryDir dir_;
    QProcess process_;
    QString id_;
};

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

    GameWindow window(screen->right - screen->left, screen->bottom - screen->top);
    ASSERT_FALSE(window.id().isEmpty());
    ASSERT_TRUE(xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window.id()}));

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
